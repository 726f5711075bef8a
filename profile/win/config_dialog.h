// The configuration dialog: the message stores, address books and transports of a profile, each
// provider's Setup, the default message store and the profile password.
#pragma once

#include <string>

#include "framework.h"

class CSubsystemConfigDlg : public CDialog {
 public:
  CSubsystemConfigDlg(const std::string& login, const std::string& password, const std::string& profilePath,
                      bool newProfile, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnStoreSetup();
  void OnBookSetup();
  void OnTransportSetup();
  void OnSetDefault();
  void OnRemove();
  void OnAdd();
  void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  // The providers of one kind: their list section in the profile, their list and Setup button.
  struct ProviderKind {
    const char* listSection;  // "MessageStores"
    const char* countKey;     // "NumberOfMessageStores"
    const char* prefix;       // "MessageStore": the keys MessageStore1, MessageStore2, ...
    int listId;
    int setupId;
    bool configured;  // a Setup in this dialog said so
  };

  void FillList(ProviderKind& kind);
  void RunProviderSetup(ProviderKind& kind);
  // Writes the digest with `password`; a failure is reported, and the dialog goes on.
  void WriteDigest(const CString& password);
  // True (after a box) when a provider's Setup is still running.
  bool SetupStillOpen();
  int Box(const std::string& text, UINT type, const char* caption = nullptr);

  std::string login_, logonPassword_, profilePath_;
  short openDialogs_ = 0;
  short defaultIndex_ = 0;
  bool newProfile_;
  ProviderKind stores_, books_, transports_;
  CString notAvailable_, caption_;
  CString password_;  // the password edit
};
