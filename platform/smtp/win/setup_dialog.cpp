/*
 * Edits the HostName value of one profile section. The constructor loads it into hostName_,
 * DoDataExchange moves it between that member and the edit field, and OnOK checks it before
 * WriteHost stores it. WriteHost needs just the section and file names, so it also works on a
 * dialog object that was never shown.
 */
#include "setup_dialog.h"

#include "smtp_address.h"
#include "smtp_app.h"
#include "smtp_resource.h"

#include "modal.h"

namespace {

constexpr DWORD kHelpContext = 964;

}  // namespace

BEGIN_MESSAGE_MAP(CSMTPSetupDlg, CDialog)
ON_BN_CLICKED(IDC_SMTP_HELP, OnHelpButton)
END_MESSAGE_MAP()

CSMTPSetupDlg::CSMTPSetupDlg(const char* section, const char* profileFile, CWnd* parent)
    : CDialog(IDD_SMTP_SETUP, parent), profileFile_(profileFile ? profileFile : ""), section_(section ? section : "") {
  char value[256] = "";
  // A missing key yields kDefaultHostName; a value longer than 255 characters is cut to fit.
  GetPrivateProfileStringA(section_.c_str(), "HostName", kDefaultHostName, value, sizeof value, profileFile_.c_str());
  hostName_ = value;
}

void CSMTPSetupDlg::WriteHost(const char* hostName) const {
  WritePrivateProfileStringA(section_.c_str(), "HostName", hostName, profileFile_.c_str());
}

void CSMTPSetupDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_SMTP_HOST, hostName_);
}

void CSMTPSetupDlg::OnHelpButton() { ShowModuleHelp(kHelpContext); }

void CSMTPSetupDlg::OnCancel() {
  ShowModuleHelp(0, HELP_QUIT);
  EndDialog(IDCANCEL);
}

void CSMTPSetupDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  std::string host = static_cast<const char*>(hostName_);
  // A host name is one word: it goes into the network library's lookup as it stands.
  if (!SmtpPath(host) || host.find_first_of("@<>") != std::string::npos) {
    modal::ShowMessageBox(m_hWnd, "Please enter the name or address of the mail server.", "SMTP Setup",
                          MB_OK | MB_ICONEXCLAMATION);
    // Returning without EndDialog keeps the dialog open, with the typed text still in the field.
    GetDlgItem(IDC_SMTP_HOST)->SetFocus();
    return;
  }
  WriteHost(host.c_str());
  ShowModuleHelp(0, HELP_QUIT);
  EndDialog(IDOK);
}
