// The transport setup dialog: which network, delivery and reception module the transport uses, each
// module's own setup, and the user's real name, mail address and PC name.
#pragma once
#include <string>

#include "xport_contract.h"

class CTransportSetupDlg : public CDialog {
 public:
  CTransportSetupDlg(const char* userName, const char* section, const char* profileFile, CXportDLL* app, CWnd* parent);

  // Writes the name and address and hands the login values to the reception module's SetDetails and
  // `deliveryValue` to the delivery module's, without showing anything.
  void ApplyDetails(const char* realName, const char* mailAddress, const char* loginName, const char* password,
                    const char* hostName, DWORD_PTR deliveryValue);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnNetSetup();
  void OnSendSetup();
  void OnRecvSetup();
  void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  // One of the three module lists of the profile.
  struct ModuleList {
    ModuleList(const char* kind, const char* currentKey, const char* noChoice, int listId, int buttonId)
        : kind(kind), currentKey(currentKey), noChoice(noChoice), listId(listId), buttonId(buttonId) {}
    const char* kind;        // "Net", "Send", "Recv": entry names and the list section's suffix
    const char* currentKey;  // CurrentNet, ...
    const char* noChoice;    // the current key's default
    int listId;
    int buttonId;
    std::string section;
    int count = 0;
    bool setUp = false;
  };

  std::string Read(const std::string& section, const char* key, const char* defaultValue) const;
  void Write(const char* key, const std::string& value) const;
  void FillList(ModuleList& list);
  void RunModuleSetup(ModuleList& list);
  // The module section of the list's selected item; empty without a selection.
  std::string ChosenModule(const ModuleList& list);
  bool FocusInField() const;
  // "It is best if you enter the full domain for your <what> ... re-enter your <again> ?"
  bool AskToReenter(const char* what, const char* examples, const char* again);
  // The library of the module that `currentKey` names, loaded; null when there is none.
  HINSTANCE LoadCurrentModule(const char* currentKey, std::string* module);

  std::string userName_, profileFile_, section_;
  CXportDLL* app_;
  CWnd* parent_;
  ModuleList nets_, recvs_, sends_;
  std::string pollTime_;
  int newSetup_ = 1;
  CString mailAddress_, pcName_, realName_;
};
