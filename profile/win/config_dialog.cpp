#include "config_dialog.h"

#include <cstdio>

#include "config_app.h"
#include "password_validation_dialog.h"
#include "profcpl_resource.h"
#include "profile_password.h"
#include "profile_paths.h"
#include "profile_strings.h"
#include "provider_setup.h"

namespace {

constexpr DWORD kConfigureHelpContext = 896;
constexpr char kMessageStores[] = "MessageStores";

std::string Formatted(const char* format, const std::string& name) {
  char text[400];
  std::snprintf(text, sizeof text, format, name.c_str());
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSubsystemConfigDlg, CDialog)
ON_BN_CLICKED(IDC_STORE_SETUP, OnStoreSetup)
ON_BN_CLICKED(IDC_BOOK_SETUP, OnBookSetup)
ON_BN_CLICKED(IDC_TRANSPORT_SETUP, OnTransportSetup)
ON_LBN_DBLCLK(IDC_STORE_LIST, OnStoreSetup)
ON_LBN_DBLCLK(IDC_BOOK_LIST, OnBookSetup)
ON_LBN_DBLCLK(IDC_TRANSPORT_LIST, OnTransportSetup)
ON_BN_CLICKED(IDC_SET_DEFAULT, OnSetDefault)
ON_BN_CLICKED(IDC_STORE_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_BOOK_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_TRANSPORT_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_ADD, OnAdd)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
END_MESSAGE_MAP()

CSubsystemConfigDlg::CSubsystemConfigDlg(const std::string& login, const std::string& password,
                                         const std::string& profilePath, bool newProfile, CWnd* parent)
    : CDialog(IDD_CONFIGURE, parent),
      login_(login),
      logonPassword_(password),
      profilePath_(profilePath),
      newProfile_(newProfile),
      stores_{kMessageStores, "NumberOfMessageStores", "MessageStore", IDC_STORE_LIST, IDC_STORE_SETUP, false},
      books_{"AddressBooks", "NumberOfAddressBooks", "AddressBook", IDC_BOOK_LIST, IDC_BOOK_SETUP, false},
      transports_{"Transports", "NumberOfTransports", "Transport", IDC_TRANSPORT_LIST, IDC_TRANSPORT_SETUP, false},
      notAvailable_(AppletText(IDS_NOT_AVAILABLE)),
      caption_(AppletText(IDS_CAPTION)),
      password_(password.c_str()) {}

int CSubsystemConfigDlg::Box(const std::string& text, UINT type, const char* caption) {
  return AppletBox(this, text, type, caption);
}

void CSubsystemConfigDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_PASSWORD, password_);
}

BOOL CSubsystemConfigDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (ProviderKind* kind : {&stores_, &books_, &transports_}) FillList(*kind);
  for (int id : {IDC_STORE_REMOVE, IDC_BOOK_REMOVE, IDC_TRANSPORT_REMOVE, IDC_ADD}) GetDlgItem(id)->EnableWindow(FALSE);
  return TRUE;
}

void CSubsystemConfigDlg::FillList(ProviderKind& kind) {
  if (profile::ReadProfileInt(profilePath_, kind.listSection, kind.countKey, 0) <= 0) return;
  CListBox* list = static_cast<CListBox*>(GetDlgItem(kind.listId));
  list->ResetContent();
  std::string defaultStore =
      &kind == &stores_ ? profile::ReadProfileString(profilePath_, kMessageStores, "Default", "") : std::string();
  for (const profile::ListedSection& listed :
       profile::ListedSections(profilePath_, kind.listSection, kind.countKey, kind.prefix)) {
    std::string name =
        profile::ReadProfileString(profilePath_, listed.section.c_str(), "DisplayName", listed.section.c_str());
    int item = list->AddString(name.c_str());
    if (item < 0) {
      Box("Error Filling in ListBox", MB_OK, "DEBUG");
      continue;
    }
    list->SetItemData(item, static_cast<DWORD_PTR>(listed.number - 1));
    if (&kind == &stores_ && listed.section == defaultStore) {
      defaultIndex_ = static_cast<short>(listed.number - 1);
      SetDlgItemText(IDC_DEFAULT_STORE, name.c_str());
    }
  }
  list->SetCurSel(0);
}

void CSubsystemConfigDlg::RunProviderSetup(ProviderKind& kind) {
  HWND focus = ::GetFocus();
  CWnd* button = GetDlgItem(kind.setupId);
  CListBox* list = static_cast<CListBox*>(GetDlgItem(kind.listId));
  button->EnableWindow(FALSE);
  list->EnableWindow(FALSE);
  ++openDialogs_;

  int number = static_cast<int>(list->GetItemData(list->GetCurSel())) + 1;
  std::string section =
      profile::ReadProfileString(profilePath_, kind.listSection, profile::ListKey(kind.prefix, number).c_str(), "");
  std::string library;
  switch (profile::RunProviderSetup(TheConfigApp().ProgramDirectory(), profilePath_, section, login_, this, &library)) {
    case profile::SetupResult::kNotLoaded:
      Box(Formatted("Unable to Load Module \"%s\"", library), MB_OK, "Error");
      break;
    case profile::SetupResult::kNoSetup:
      Box(Formatted("Unable to Find Setup Function in Module \"%s\"", library), MB_OK, "Error");
      break;
    case profile::SetupResult::kConfigured:
      kind.configured = true;
      break;
    case profile::SetupResult::kNotConfigured:
      break;
  }

  button->EnableWindow(TRUE);
  list->EnableWindow(TRUE);
  --openDialogs_;
  if (focus && ::IsWindow(focus)) ::SetFocus(focus);
}

void CSubsystemConfigDlg::OnStoreSetup() { RunProviderSetup(stores_); }
void CSubsystemConfigDlg::OnBookSetup() { RunProviderSetup(books_); }
void CSubsystemConfigDlg::OnTransportSetup() { RunProviderSetup(transports_); }

void CSubsystemConfigDlg::OnSetDefault() {
  CListBox* list = static_cast<CListBox*>(GetDlgItem(IDC_STORE_LIST));
  int item = list->GetCurSel();
  if (item < 0) return;
  CString name;
  list->GetText(item, name);
  SetDlgItemText(IDC_DEFAULT_STORE, name);
  defaultIndex_ = static_cast<short>(list->GetItemData(item));
}

void CSubsystemConfigDlg::OnRemove() {
  ++openDialogs_;
  Box(static_cast<const char*>(notAvailable_), MB_OK);
  --openDialogs_;
}

void CSubsystemConfigDlg::OnAdd() {
  CWnd* add = GetDlgItem(IDC_ADD);
  add->EnableWindow(FALSE);
  ++openDialogs_;
  Box(static_cast<const char*>(notAvailable_), MB_OK);
  --openDialogs_;
  add->EnableWindow(TRUE);
}

void CSubsystemConfigDlg::OnHelp() { WinHelp(kConfigureHelpContext); }

bool CSubsystemConfigDlg::SetupStillOpen() {
  if (openDialogs_ <= 0) return false;
  Box("You still have some other setup dialogs open.", MB_OK | MB_ICONINFORMATION);
  return true;
}

void CSubsystemConfigDlg::WriteDigest(const CString& password) {
  profile::PasswordFailure failure;
  if (profile::SetProfilePassword(profilePath_, static_cast<const char*>(password), failure)) return;
  AppletBox(nullptr, failure.text, MB_OK | MB_ICONEXCLAMATION, failure.caption.c_str());
  Box("Unable to Set Profile Password", MB_OK | MB_ICONEXCLAMATION, "Warning");
}

void CSubsystemConfigDlg::OnOK() {
  if (::GetFocus() != GetDlgItem(IDOK)->m_hWnd) {
    // Enter anywhere but on OK moves on to the next control.
    NextDlgCtrl();
    return;
  }
  if (SetupStillOpen()) return;
  if (newProfile_) {
    const char* missing = !stores_.configured       ? "The Message Store has not been configured."
                          : !transports_.configured ? "The Transport has not been configured."
                          : !books_.configured      ? "The Address Book has not been configured."
                                                    : nullptr;
    if (missing) {
      Box(missing, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  if (!UpdateData(TRUE)) return;
  if (password_ != logonPassword_.c_str()) {
    CPasswordValidationDlg validation(password_, this);
    if (validation.DoModal() != IDOK) return;
  }
  std::string defaultKey = profile::ListKey("MessageStore", defaultIndex_ + 1);
  std::string defaultStore = profile::ReadProfileString(profilePath_, kMessageStores, defaultKey.c_str(), "");
  profile::WriteProfileString(profilePath_, kMessageStores, "Default", defaultStore.c_str());
  profile::FlushProfile(profilePath_);
  WriteDigest(password_);
  WinHelp(0, HELP_QUIT);
  EndDialog(IDOK);
}

void CSubsystemConfigDlg::OnCancel() {
  if (SetupStillOpen()) return;
  // A provider's Setup may have changed the profile: the digest is always made again.
  profile::FlushProfile(profilePath_);
  WriteDigest(logonPassword_.c_str());
  WinHelp(0, HELP_QUIT);
  EndDialog(IDCANCEL);
}
