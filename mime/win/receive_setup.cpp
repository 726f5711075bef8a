#include "receive_setup.h"

#include "dos_path.h"
#include "mime_settings.h"
#include "modal.h"
#include "receive_setup_ids.h"

#include <cstdio>

namespace mime {

namespace {

constexpr UINT kHelpContext = 944;

const char* const kNameProblems[] = {"",
                                     "No name given",
                                     "Invalid Extension",
                                     "Name too long",
                                     "No extension allowed",
                                     "Invalid character in name",
                                     "Invalid drive"};

std::string FullPath(const std::string& name) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(name.c_str(), sizeof full, full, nullptr);
  return length > 0 && length < sizeof full ? std::string(full) : name;
}

bool Readable(const std::string& name) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// The directory of the module's help file and "RECV.PRF"; empty without a help file.
std::string DefaultSystemFile() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || app->m_pszHelpFilePath == nullptr) return std::string();
  std::string help = app->m_pszHelpFilePath;
  size_t slash = help.find_last_of("\\:");
  if (slash == std::string::npos) return std::string();
  return help.substr(0, help[slash] == '\\' ? slash : slash + 1) + "\\RECV.PRF";
}

}  // namespace

BEGIN_MESSAGE_MAP(CMimeReceiveSetupDlg, CDialog)
ON_BN_CLICKED(IDC_MIME_HELP, OnHelpButton)
END_MESSAGE_MAP()

CMimeReceiveSetupDlg::CMimeReceiveSetupDlg(std::string profileFile, std::string section, CWnd* parent)
    : CDialog(IDD_MIME_RECEIVE_SETUP, parent), profileFile_(std::move(profileFile)), section_(std::move(section)) {}

std::string CMimeReceiveSetupDlg::Get(const char* key, const char* defaultValue) const {
  char value[512];
  GetPrivateProfileStringA(section_.c_str(), key, defaultValue, value, sizeof value, profileFile_.c_str());
  return value;
}

void CMimeReceiveSetupDlg::Put(const char* key, const std::string& value) const {
  WritePrivateProfileStringA(section_.c_str(), key, value.c_str(), profileFile_.c_str());
}

INT_PTR CMimeReceiveSetupDlg::DoModal() {
  warningFlags_ = ProfileInteger(Get("MIME_WarningFlags", "-1"), -1);
  nonConformityOff = (warningFlags_ & 0x01) != 0 ? 1 : 0;
  alternativeOrder = ProfileBoolean(Get("MIME_ChooseAlternsUsingTableOrder", "no")) ? 0 : 1;
  userFile = Get("MIME_UserDefaultsFile", "").c_str();
  std::string defaultSystem = DefaultSystemFile();
  systemFile = Get("MIME_SystemDefaultsFile", defaultSystem.c_str()).c_str();
  if (ProfileInteger(Get("MIME_NewSetup", "1"), 1) == 1) {
    Put("MIME_NewSetup", "0");
    Put("MIME_SystemDefaultsFile", defaultSystem);
  }
  return CDialog::DoModal();
}

BOOL CMimeReceiveSetupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (systemFile.IsEmpty() && userFile.IsEmpty()) return TRUE;
  GotoDlgCtrl(GetDlgItem(IDCANCEL));
  return FALSE;
}

void CMimeReceiveSetupDlg::CheckFileName(CDataExchange* dx, int id, const CString& name) {
  if (!dx->m_bSaveAndValidate || name.IsEmpty()) return;
  const char* problem = nullptr;
  if (name.GetLength() > 255) {
    problem = "Name too long";
  } else {
    std::string path = FullPath(static_cast<const char*>(name));
    int result = ValidateDosPath(path, kDosExtensionAllowed);
    if (result >= 1 && result <= 6) problem = kNameProblems[result];
  }
  if (problem == nullptr) return;
  dx->PrepareEditCtrl(id);
  modal::ShowMessageBox(m_hWnd, problem, "MIME Receive Setup", MB_OK | MB_ICONEXCLAMATION);
  dx->Fail();
}

void CMimeReceiveSetupDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_MIME_SYSTEM_FILE, systemFile);
  CheckFileName(dx, IDC_MIME_SYSTEM_FILE, systemFile);
  DDX_Text(dx, IDC_MIME_USER_FILE, userFile);
  CheckFileName(dx, IDC_MIME_USER_FILE, userFile);
  DDX_Radio(dx, IDC_MIME_TABLE_ORDER, alternativeOrder);
  DDX_Check(dx, IDC_MIME_NONCONFORMITY, nonConformityOff);
}

void CMimeReceiveSetupDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  bool systemReadable = true, userReadable = true;
  struct {
    const CString& name;
    const char* key;
    bool* readable;
  } files[] = {{systemFile, "MIME_SystemDefaultsFile", &systemReadable},
               {userFile, "MIME_UserDefaultsFile", &userReadable}};
  for (const auto& file : files) {
    std::string path;
    if (!file.name.IsEmpty()) {
      path = FullPath(static_cast<const char*>(file.name));
      *file.readable = Readable(path);
    }
    Put(file.key, path);
  }
  Put("MIME_ChooseAlternsUsingTableOrder", alternativeOrder == 0 ? "yes" : "no");
  unsigned flags = nonConformityOff ? unsigned(warningFlags_) | 0x01u : unsigned(warningFlags_) & ~0x01u;
  char text[16];
  std::snprintf(text, sizeof text, "0x%0x", flags & 0xFFFF);
  Put("MIME_WarningFlags", text);
  if (!systemReadable || !userReadable) {
    std::string which = !systemReadable && !userReadable ? "system and user " : !systemReadable ? "system " : "user ";
    bool both = !systemReadable && !userReadable;
    std::string warning = "The specified " + which + "configuration file" +
                          (both ? "s do not exist, or you do not have sufficient read access to them."
                                : " does not exist, or you do not have sufficient read access to it.");
    modal::ShowMessageBox(m_hWnd, warning.c_str(), "Warning", MB_OK);
  }
  EndDialog(IDOK);
}

void CMimeReceiveSetupDlg::OnHelpButton() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(kHelpContext);
}

int RunMimeReceiveSetup(const std::string& profileFile, const std::string& section, CWnd* parent) {
  CMimeReceiveSetupDlg dialog(profileFile, section, parent);
  return dialog.DoModal() == IDOK ? 1 : 0;
}

}  // namespace mime
