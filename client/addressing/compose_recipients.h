// CComposeRecipients: a compose window's recipient list and the resolution of its To, Cc and Bcc texts
// against the session's address book. The compose window derives from it; a reply or forward fills the same
// list with AddRecipientEntry.
#pragma once

#include <string>

#include "framework.h"
#include "mapi_early.h"

// One recipient's values as the list holds them; a text that is not there is held as none.
struct RecipientValues {
  bool hasAddrType = false;
  std::string addrType;
  ULONG type = 0;
  std::string id;
  bool hasName = false;
  std::string name;
  bool hasAddress = false;
  std::string address;
};

class CComposeRecipients {
 public:
  CComposeRecipients() = default;
  CComposeRecipients(const CComposeRecipients&) = delete;
  CComposeRecipients& operator=(const CComposeRecipients&) = delete;
  virtual ~CComposeRecipients();

  // Resolves the three resolution texts into a new list that replaces the old one; TRUE when every name
  // resolved. A failed name stays in the list without an identifier.
  BOOL ResolveRecipients();
  BOOL ResolveNameList(const CString& field, ULONG type, LPADRLISTCOMP* out);
  static void NormalizeAddressText(CString& text);
  // The entry of the current list whose display name is `name` exactly; none when there is none.
  LPADRENTRY FindResolvedName(const char* name);
  // 0 with the new entry's identifier (a MAPI buffer the caller frees), 1 on every failure.
  int AddToAddressBook(const char* name, const char* address, ULONG* idLength, LPENTRYID* id);
  void RebuildAddressFields();
  BOOL AddRecipientEntry(const char* name, ULONG idLength, LPENTRYID id, ULONG type, LPADRLISTCOMP* list);
  void FreeAdrList();

  LPADRLIST RecipientList() const { return recipientList_; }
  LPADRLIST* RecipientListSlot() { return &recipientList_; }

  CString resolveTo_, resolveCc_, resolveBcc_;

 protected:
  // The window the address book's questions and the boxes belong to.
  virtual HWND ResolutionOwner() const = 0;

 private:
  bool ResolvePart(const std::string& part, ULONG type, ADRENTRY* entry);
  bool ResolveKnownPart(const std::string& part, ULONG type, ADRENTRY* entry);
  bool ResolveNewPart(const std::string& part, ULONG type, ADRENTRY* entry);
  bool AskBook(const std::string& part, ULONG type, bool skipQuestion, const char* caption, RecipientValues values,
               ADRENTRY* entry);
  // Runs "Name not found in Address Book" for the part: the name to use, its identifier (Add Name) or its
  // address (Use it). False on Cancel or when the book could not take the name.
  bool AskUnknownName(const std::string& part, std::string& name, std::string& id, std::string& address);
  bool ConfirmMatch(const std::string& part, const char* found, const char* caption);

  LPADRLIST recipientList_ = nullptr;
};
