#include "compose_options_dialog.h"

#include "client_state.h"
#include "folder_lists.h"
#include "folder_select_dialog.h"
#include "resource.h"
#include "settings_file.h"
#include "typed_text.h"

BEGIN_MESSAGE_MAP(CComposeOptionsDlg, CPlacedDialog)
ON_BN_CLICKED(IDC_USE_WORDWRAP, OnWordWrapClicked)
ON_BN_CLICKED(IDC_AUTO_SAVE, OnAutoSaveClicked)
END_MESSAGE_MAP()

namespace {

const char kDefaultSection[] = "default_compose_options";
const char kTempSection[] = "temp_compose_options";
const int kFieldLimit = 99;
const int kWidthLimit = 3;
const int kChooserOffsetX = 10, kChooserOffsetY = 140;

// In the order they are written; compress_message has no control and is written as "0".
const FlagControl kComposeFlags[] = {
    {IDC_DELIVERY_RECEIPT, "delivery_receipt", 0},     {IDC_READ_RECEIPT, "read_receipt", 0},
    {IDC_COMPRESS_MESSAGE, "compress_message", 0},     {IDC_USE_WORDWRAP, "use_wordwrap", 1},
    {IDC_FORCE_HARD_RETURNS, "force_hard_returns", 1}, {IDC_HIGH_PRIORITY, "high_priority", 0},
    {IDC_MEDIUM_PRIORITY, "medium_priority", 1},       {IDC_LOW_PRIORITY, "low_priority", 0},
    {IDC_CLOSE_ON_SEND, "close_on_send", 1},           {IDC_AUTO_SAVE, "auto_save", 1},
    {IDC_RESIZE_WARNINGS, "resize_warnings", 1},
};
const size_t kComposeFlagCount = sizeof kComposeFlags / sizeof kComposeFlags[0];

std::string WithoutLeadingBackslash(const CString& name) {
  std::string text = name.str();
  return !text.empty() && text[0] == '\\' ? text.substr(1) : text;
}

void TellDisabled(CWnd* field) { field->SendMessage(WM_ENABLE, FALSE); }

}  // namespace

CComposeOptionsDlg::CComposeOptionsDlg(int mode, CWnd* parent)
    : CPlacedDialog("COMPOSE_DEFAULTS", 822, parent), mode_(mode) {}

BOOL CComposeOptionsDlg::OnInitDialog() {
  CPlacedDialog::OnInitDialog();
  bcc_.SubclassDlgItem(IDC_BCC_FIELD, this);
  bcc_.controlId_ = IDC_BCC_FIELD;
  replyTo_.SubclassDlgItem(IDC_REPLY_TO_FIELD, this);
  replyTo_.controlId_ = IDC_REPLY_TO_FIELD;
  section_ = kDefaultSection;
  if (mode_ == kPerMessage) {
    CString caption;
    caption.LoadString(IDS_LOCAL_COMPOSE_OPTIONS);
    SetWindowText(caption);
    GetDlgItem(IDC_USE_WORDWRAP)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_DEFAULT_WIDTH)->EnableWindow(FALSE);
    if (perMessageChoice_ != 1) section_ = kTempSection;
  }
  ShowFlags(this, section_, kComposeFlags, kComposeFlagCount);
  bool wrap = ReadSettingInt(section_, "use_wordwrap", 1) == 1;
  GetDlgItem(IDC_FORCE_HARD_RETURNS)
      ->EnableWindow(mode_ == kPerMessage ? hardReturnsSwitch_ : wrap && mode_ == kGlobal);
  if (!IsDlgButtonChecked(IDC_AUTO_SAVE)) TellDisabled(GetDlgItem(IDC_SAVE_FOLDER_NAME));

  CEntryID fallback = DefaultSaveFolder();
  CString name = ReadSettingString(section_, "folder_name_to_save_to", "");
  if (!name.IsEmpty()) {
    if (ChooseFolder(name, saveFolder_) == MAPI_E_NOT_FOUND) saveFolder_ = fallback;
  } else {
    ReadEntryIDSetting(saveFolder_, section_, "folder_id_to_save_to", fallback.Length(), fallback.Bytes());
  }
  CString shown;
  if (MapiFailed(GetEntryDisplayName(saveFolder_.Length(), saveFolder_.Bytes(), shown))) {
    saveFolder_ = fallback;
    shown.Empty();
    GetEntryDisplayName(saveFolder_.Length(), saveFolder_.Bytes(), shown);
  }
  SetDlgItemText(IDC_SAVE_FOLDER_NAME, WithoutLeadingBackslash(shown).c_str());

  SetDlgItemText(IDC_BCC_FIELD, ReadSettingString(section_, "bcc_field", ""));
  SetDlgItemText(IDC_REPLY_TO_FIELD, ReadSettingString(section_, "reply_to_field", ""));
  SetDlgItemText(IDC_DEFAULT_WIDTH, ReadSettingString(section_, "max_columns", "70"));
  for (int id : {IDC_BCC_FIELD, IDC_REPLY_TO_FIELD, IDC_SAVE_FOLDER_NAME}) GetDlgItem(id)->SetFont(&FixedFont);
  return TRUE;
}

void CComposeOptionsDlg::OnWordWrapClicked() {
  CWnd* hardReturns = GetDlgItem(IDC_FORCE_HARD_RETURNS);
  if (IsDlgButtonChecked(IDC_USE_WORDWRAP)) {
    hardReturns->EnableWindow(TRUE);
  } else {
    CheckDlgButton(IDC_FORCE_HARD_RETURNS, 0);
    hardReturns->EnableWindow(FALSE);
  }
}

void CComposeOptionsDlg::OnAutoSaveClicked() {
  if (!IsDlgButtonChecked(IDC_AUTO_SAVE)) {
    TellDisabled(GetDlgItem(IDC_SAVE_FOLDER_NAME));
    return;
  }
  CRect rect;
  GetWindowRect(rect);
  CFolderSelectDlg chooser(CFolderSelectDlg::kSaveFolderOption, this);
  chooser.x_ = rect.left + kChooserOffsetX;
  chooser.y_ = rect.top + kChooserOffsetY;
  if (chooser.DoModal() != 1) return;
  saveFolder_ = chooser.chosenId_;
  ShowSaveFolder();
}

void CComposeOptionsDlg::ShowSaveFolder() {
  CString shown;
  GetEntryDisplayName(saveFolder_.Length(), saveFolder_.Bytes(), shown);
  SetDlgItemText(IDC_SAVE_FOLDER_NAME, WithoutLeadingBackslash(shown).c_str());
}

bool CComposeOptionsDlg::WidthAccepted() {
  switch (CheckDefaultWidth(ControlText(this, IDC_DEFAULT_WIDTH, kWidthLimit).str())) {
    case WidthVerdict::kNotANumber:
      AfxMessageBox("Please enter a number for the Default Width.", MB_ICONEXCLAMATION);
      return false;
    case WidthVerdict::kTooSmall:
      AfxMessageBox("Please enter a number larger than 25 for the Default Width.", MB_ICONEXCLAMATION);
      return false;
    case WidthVerdict::kAskWide:
      return AfxMessageBox(
                 "Using a value of larger than 70 for the Default Width may cause display problems if "
                 "message recipients do not have a MIME mail application.",
                 MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    case WidthVerdict::kFine:
      break;
  }
  return true;
}

void CComposeOptionsDlg::OnOK() {
  if (!WidthAccepted()) return;
  const char* section = mode_ == kPerMessage ? kTempSection : kDefaultSection;
  WriteSettingString(section, "max_columns", ControlText(this, IDC_DEFAULT_WIDTH, kWidthLimit));
  WriteFlags(this, section, kComposeFlags, kComposeFlagCount);
  DeleteSetting(section, "folder_name_to_save_to");
  WriteEntryIDSetting(section, "folder_id_to_save_to", saveFolder_.Length(), saveFolder_.Bytes());
  WriteSettingString(section, "bcc_field", ControlText(this, IDC_BCC_FIELD, kFieldLimit));
  WriteSettingString(section, "reply_to_field", ControlText(this, IDC_REPLY_TO_FIELD, kFieldLimit));
  EndDialog(1);
}
