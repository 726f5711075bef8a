// CAddressBookDlg: the client's dialog over the personal address book provider's root container, reached
// through the session's address book. New, edited and deleted mail users wait in two pending lists until OK.
#pragma once

#include <string>

#include "entry_chains.h"
#include "framework.h"

// Opens the address book provider's root container (the first hierarchy row of the session's address book
// root that takes recipients). Each failing step shows its message and returns its status.
SCODE OpenAddressBookProviderRoot(CWnd* owner, LPADRBOOK book, LPABCONT* out);

class CAddressBookDlg : public CDialog {
 public:
  static constexpr int kOffsetX = 280, kOffsetY = 22;

  CAddressBookDlg(LPADRBOOK book, CWnd* parent);
  ~CAddressBookDlg() override;

  // False when the provider's container or its contents could not be opened (the box was shown).
  bool Opened() const { return contents_ != nullptr; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnNew();
  void OnEdit();
  void OnDelete();
  void OnSearch();
  void OnHelp();
  void ShowCurrentAddress();

  int x_ = 0, y_ = 0;
  LPSPropValue templateProps_ = nullptr;
  CListBox list_;
  CWnd addressEdit_;
  LPADRBOOK book_;
  LPABCONT container_ = nullptr;
  LPMAPITABLE contents_ = nullptr;
  int deleteCount_ = 0;
  CChainNode* deleted_ = nullptr;
  int pendingCount_ = 0;
  CChainNode* pending_ = nullptr;

 private:
  CPendingUserNode* FindEntry(const std::string& name, const std::string& address);
  // The values of the given columns of the contents table's row for the name and address (the caller
  // frees them), or null after the box.
  LPSPropValue FindEntryId(const std::string& name, const std::string& address, LPSPropTagArray columns);
  bool SetUserProps(IMailUser* user, const std::string& name, const std::string& address);
  int FindItemExactly(const std::string& text);
  void SelectOnly(int index);
  void DropPending(CPendingUserNode* node);
  bool CommitDeletions();
  bool CommitUsers();
  bool RunDetails(CString& name, CString& address, bool edit);
  int Box(const char* text, UINT type, const char* caption = nullptr);
  DECLARE_MESSAGE_MAP()
};
