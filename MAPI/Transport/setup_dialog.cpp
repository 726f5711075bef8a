#include "setup_dialog.h"

#include "setup_resource.h"

namespace {

constexpr DWORD kProfileBuffer = 256;
constexpr DWORD kSetupHelpContext = 976;

bool IsEditOf(HWND dialog, HWND window) {
  char className[16] = "";
  GetClassNameA(window, className, sizeof className);
  return window && GetParent(window) == dialog && lstrcmpiA(className, "Edit") == 0;
}

bool HasDomainAfterAt(const CString& address) {
  const char* at = strchr(address, '@');
  return at && strchr(at, '.');
}

bool HasTwoDots(const CString& name) {
  const char* first = strchr(name, '.');
  return first && first != strrchr(name, '.');
}

}  // namespace

BEGIN_MESSAGE_MAP(CTransportSetupDlg, CDialog)
ON_BN_CLICKED(IDC_NET_SETUP, OnNetSetup)
ON_BN_CLICKED(IDC_SEND_SETUP, OnSendSetup)
ON_BN_CLICKED(IDC_RECV_SETUP, OnRecvSetup)
ON_BN_CLICKED(IDC_SETUP_HELP, OnHelp)
END_MESSAGE_MAP()

CTransportSetupDlg::CTransportSetupDlg(const char* userName, const char* section, const char* profileFile,
                                       CXportDLL* app, CWnd* parent)
    : CDialog(IDD_TRANSPORT_SETUP, parent),
      userName_(userName ? userName : ""),
      profileFile_(profileFile ? profileFile : ""),
      section_(section ? section : ""),
      app_(app),
      parent_(parent),
      nets_("Net", "CurrentNet", "No Net", IDC_NET_LIST, IDC_NET_SETUP),
      recvs_("Recv", "CurrentRecv", "No Recv", IDC_RECV_LIST, IDC_RECV_SETUP),
      sends_("Send", "CurrentSend", "No Sends", IDC_SEND_LIST, IDC_SEND_SETUP) {
  pollTime_ = Read(section_, "PollTime", "0");
  mailAddress_ = Read(section_, "MailAddress", userName_.c_str()).c_str();
  pcName_ = Read(section_, "HostName", "").c_str();
  realName_ = Read(section_, "RealName", "").c_str();
}

std::string CTransportSetupDlg::Read(const std::string& section, const char* key, const char* defaultValue) const {
  char value[kProfileBuffer];
  GetPrivateProfileStringA(section.c_str(), key, defaultValue, value, kProfileBuffer, profileFile_.c_str());
  return value;
}

void CTransportSetupDlg::Write(const char* key, const std::string& value) const {
  WritePrivateProfileStringA(section_.c_str(), key, value.c_str(), profileFile_.c_str());
}

BOOL CTransportSetupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (ModuleList* list : {&nets_, &recvs_, &sends_}) {
    list->section = section_ + list->kind + "s";
    std::string countKey = std::string("NumberOf") + list->kind + "s";
    list->count =
        static_cast<int>(GetPrivateProfileIntA(list->section.c_str(), countKey.c_str(), 0, profileFile_.c_str()));
    list->setUp = list->count <= 0;
  }
  newSetup_ = static_cast<int>(GetPrivateProfileIntA(section_.c_str(), "NewSetup", 1, profileFile_.c_str()));
  for (ModuleList* list : {&nets_, &recvs_, &sends_}) {
    if (list->count > 0) FillList(*list);
  }
  return TRUE;
}

void CTransportSetupDlg::FillList(ModuleList& list) {
  CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(list.listId));
  combo->ResetContent();
  std::string current = Read(section_, list.currentKey, list.noChoice);
  std::string currentName = Read(current, "DisplayName", current.c_str());
  for (int i = 0; i < list.count; ++i) {
    std::string entry = Read(list.section, (list.kind + std::to_string(i)).c_str(), "");
    if (entry.empty()) continue;
    int item = combo->AddString(Read(entry, "DisplayName", entry.c_str()).c_str());
    if (item < 0) {
      MessageBox("Error Filling in ComboBox", "Program Error", MB_OK | MB_ICONSTOP);
      continue;
    }
    combo->SetItemData(item, static_cast<DWORD_PTR>(i));
  }
  int chosen = combo->FindStringExact(-1, currentName.c_str());
  if (chosen >= 0) combo->SetCurSel(chosen);
}

void CTransportSetupDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_REAL_NAME, realName_);
  DDX_Text(pDX, IDC_MAIL_ADDRESS, mailAddress_);
  DDX_Text(pDX, IDC_PC_NAME, pcName_);
}

std::string CTransportSetupDlg::ChosenModule(const ModuleList& list) {
  CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(list.listId));
  int item = combo->GetCurSel();
  if (item < 0) return std::string();
  std::string entry = list.kind + std::to_string(combo->GetItemData(item));
  return Read(list.section, entry.c_str(), "");
}

void CTransportSetupDlg::RunModuleSetup(ModuleList& list) {
  CWnd* button = GetDlgItem(list.buttonId);
  button->EnableWindow(FALSE);
  std::string module = ChosenModule(list);
  std::string library = Read(module, "DLLName", "");
  HINSTANCE handle = app_->LoadLibrary(library.c_str());
  if (!handle) {
    MessageBox("Unable to Load Module for Setup", "Error", MB_OK);
    button->EnableWindow(TRUE);
    return;
  }
  auto setup = ExportAs<ModuleSetupProc>(GetProcAddress(handle, "Setup"));
  if (!setup) {
    MessageBox("Unable to Find Setup Function in Module", "Error", MB_OK);
    FreeLibrary(handle);
    button->EnableWindow(TRUE);
    return;
  }
  setup(userName_.c_str(), module.c_str(), profileFile_.c_str(), app_, this);
  FreeLibrary(handle);
  button->EnableWindow(TRUE);
  list.setUp = true;
  if (&list == &recvs_) pollTime_ = Read(module, "PollTime", "0");
}

void CTransportSetupDlg::OnNetSetup() { RunModuleSetup(nets_); }
void CTransportSetupDlg::OnSendSetup() { RunModuleSetup(sends_); }
void CTransportSetupDlg::OnRecvSetup() { RunModuleSetup(recvs_); }

void CTransportSetupDlg::OnHelp() { WinHelp(kSetupHelpContext); }

bool CTransportSetupDlg::AskToReenter(const char* what, const char* examples, const char* again) {
  std::string text = std::string("It is best if you enter the full domain\nfor your ") + what + ".\ne.g.\n" + examples +
                     "\n\nWould you like to re-enter your " + again + " ?";
  return MessageBox(text.c_str(), "Warning", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool CTransportSetupDlg::FocusInField() const { return IsEditOf(m_hWnd, ::GetFocus()); }

void CTransportSetupDlg::OnOK() {
  if (FocusInField()) {
    // Enter in a field moves on instead of closing the dialog.
    NextDlgCtrl();
    return;
  }
  if (!UpdateData(TRUE)) return;
  if (newSetup_ == 1) {
    if (!sends_.setUp) {
      MessageBox("Please check (and change, if necessary)\nthe Send setup before continuing", "Check setup",
                 MB_OK | MB_ICONINFORMATION);
      return;
    }
    if (!recvs_.setUp) {
      MessageBox("Please check (and change, if necessary)\nthe Receive setup before continuing", "Check setup",
                 MB_OK | MB_ICONINFORMATION);
      return;
    }
  }
  if (!HasDomainAfterAt(mailAddress_) &&
      AskToReenter("email address", "ann@mail.example.com\nor\nann.smith@example.org", "address")) {
    GotoDlgCtrl(GetDlgItem(IDC_MAIL_ADDRESS));
    return;
  }
  if (!HasTwoDots(pcName_) && AskToReenter("PC name", "pc1.example.com\nor\nann-pc.office.example.org", "PC name")) {
    GotoDlgCtrl(GetDlgItem(IDC_PC_NAME));
    return;
  }
  for (ModuleList* list : {&nets_, &recvs_, &sends_}) {
    if (static_cast<CComboBox*>(GetDlgItem(list->listId))->GetCurSel() >= 0) {
      Write(list->currentKey, ChosenModule(*list));
    }
  }
  Write("MailAddress", static_cast<const char*>(mailAddress_));
  Write("HostName", static_cast<const char*>(pcName_));
  Write("RealName", static_cast<const char*>(realName_));
  Write("PollTime", pollTime_);
  WinHelp(0, HELP_QUIT);
  EndDialog(IDOK);
  if (newSetup_ == 1) Write("NewSetup", "0");
}

void CTransportSetupDlg::OnCancel() {
  WinHelp(0, HELP_QUIT);
  CDialog::OnCancel();
}

HINSTANCE CTransportSetupDlg::LoadCurrentModule(const char* currentKey, std::string* module) {
  *module = Read(section_, currentKey, "");
  if (module->empty()) return nullptr;
  std::string library = Read(*module, "DLLName", "");
  return library.empty() ? nullptr : app_->LoadLibrary(library.c_str());
}

void CTransportSetupDlg::ApplyDetails(const char* realName, const char* mailAddress, const char* loginName,
                                      const char* password, const char* hostName, DWORD_PTR deliveryValue) {
  Write("MailAddress", mailAddress ? mailAddress : "");
  Write("RealName", realName ? realName : "");
  std::string module;
  if (HINSTANCE library = LoadCurrentModule("CurrentRecv", &module)) {
    if (auto setDetails = ExportAs<ReceptionSetDetailsProc>(GetProcAddress(library, "SetDetails"))) {
      setDetails(userName_.c_str(), module.c_str(), profileFile_.c_str(), app_, this, loginName, password, hostName);
    }
    FreeLibrary(library);
  }
  if (HINSTANCE library = LoadCurrentModule("CurrentSend", &module)) {
    if (auto setDetails = ExportAs<DeliverySetDetailsProc>(GetProcAddress(library, "SetDetails"))) {
      setDetails(userName_.c_str(), module.c_str(), profileFile_.c_str(), app_, this, deliveryValue);
    }
    FreeLibrary(library);
  }
}
