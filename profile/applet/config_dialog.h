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

  std::string m_login, m_logonPassword, m_profilePath;
  short m_openDialogs = 0;
  short m_defaultIndex = 0;
  bool m_newProfile;
  ProviderKind m_stores, m_books, m_transports;
  CString m_notAvailable, m_caption;
  CString m_password;  // the password edit
};
