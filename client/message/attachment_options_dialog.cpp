/*
 * Shows how one attachment is to be sent and keeps the choice in method_ as 3 for included, 4 for
 * name only and 2 for automatic. The button handlers change method_ at once, so the caller may use
 * it only after IDOK, not after a cancel.
 */
#include "attachment_options_dialog.h"

#include "resource.h"

BEGIN_MESSAGE_MAP(CAttachmentOptionsDlg, CDialog)
ON_BN_CLICKED(IDC_ATTACH_INCLUDE, OnInclude)
ON_BN_CLICKED(IDC_ATTACH_NAME_ONLY, OnNameOnly)
ON_BN_CLICKED(IDC_ATTACH_AUTOMATIC, OnAutomatic)
ON_BN_CLICKED(IDC_ATTACH_DELETE, OnDelete)
ON_BN_CLICKED(IDC_ATTACH_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

const DWORD kHelpContext = 832;

}  // namespace

CAttachmentOptionsDlg::CAttachmentOptionsDlg(const char* fileName, LONG method, CWnd* parent)
    : CDialog(IDD_ATTACHMENT_OPTIONS, parent), method_(method), fileName_(fileName) {}

void CAttachmentOptionsDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_ATTACH_FILE, fileName_); }

BOOL CAttachmentOptionsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // A method other than 3 or 4 shows as automatic, and OK then turns it into 2: a method of 1
  // comes back as 2.
  int checked = method_ == 3 ? IDC_ATTACH_INCLUDE : method_ == 4 ? IDC_ATTACH_NAME_ONLY : IDC_ATTACH_AUTOMATIC;
  CheckRadioButton(IDC_ATTACH_INCLUDE, IDC_ATTACH_AUTOMATIC, checked);
  return TRUE;
}

void CAttachmentOptionsDlg::OnOK() {
  // The checked button holds, however it came to be checked.
  if (IsDlgButtonChecked(IDC_ATTACH_INCLUDE)) method_ = 3;
  if (IsDlgButtonChecked(IDC_ATTACH_NAME_ONLY)) method_ = 4;
  if (IsDlgButtonChecked(IDC_ATTACH_AUTOMATIC)) method_ = 2;
  EndDialog(IDOK);
}

void CAttachmentOptionsDlg::OnCancel() { EndDialog(IDCANCEL); }

void CAttachmentOptionsDlg::OnHelp() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(kHelpContext, HELP_CONTEXT);
}
