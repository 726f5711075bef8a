#include "option_dialogs.h"

#include "client_state.h"
#include "mail_app.h"
#include "resource.h"
#include "settings_file.h"

namespace {

const int kTextLimit = 99;

const FlagControl kReadFlags[] = {{IDC_SHOW_AS_FIELDS, "show_as_fields", 0},
                                  {IDC_SHOW_AS_EDITBOX, "show_as_editbox", 0},
                                  {IDC_SHOW_WHOLE_HEADER, "show_whole_header", 1},
                                  {IDC_USE_WORDWRAP, "use_wordwrap", 0}};

const FlagControl kReplyKinds[] = {{IDC_REPLY_SENDER, "sender", 0},
                                   {IDC_REPLY_SENDER_INCLUDE, "senderinc", 0},
                                   {IDC_REPLY_ALL, "all", 0},
                                   {IDC_REPLY_ALL_INCLUDE, "allinc", 0}};

const struct {
  int id;
  const char* key;
} kIncludedTexts[] = {
    {IDC_BEGIN_INCLUDED, "begin_included_text"},
    {IDC_END_INCLUDED, "end_included_text"},
    {IDC_INCLUDE_MARKER, "include_marker"},
};

const FlagControl kEnvironmentFlags[] = {
    {IDC_CONFIRM_DRAG, "confirm_drag_operations", 1}, {IDC_DRAG_MOVE, "drag_default_move", 1},
    {IDC_DRAG_COPY, "drag_default_copy", 0},          {IDC_STOP_AT_END, "stop_at_end_of_list", 0},
    {IDC_DELETION_PROMPT, "deletion_prompt", 1},      {IDC_SAVE_WITH_HEADER, "save_with_header", 0},
    {IDC_ANIMATE_NEW_MAIL, "animate_new_mail", 1},    {IDC_ANIMATE_SENT, "animate_sent", 1},
    {IDC_PRINT_WITH_HEADER, "print_with_header", 0},  {IDC_USE_FIXED_FONT, "use_fixed_font", 1},
    {IDC_USE_LOCAL_MAPPING, "use_local_mapping", 0},  {IDC_SAVE_DESKTOP, "save_desktop", 0},
};

template <typename T, size_t N>
constexpr size_t Count(const T (&)[N]) {
  return N;
}

}  // namespace

CReadOptionsDlg::CReadOptionsDlg() : CPlacedDialog("READ_DEFAULTS", 824) {}

BOOL CReadOptionsDlg::OnInitDialog() {
  CPlacedDialog::OnInitDialog();
  ShowFlags(this, "read_defaults", kReadFlags, Count(kReadFlags));
  return TRUE;
}

void CReadOptionsDlg::OnOK() {
  WriteFlags(this, "read_defaults", kReadFlags, Count(kReadFlags));
  EndDialog(IDOK);
}

CIncludedTextDlg::CIncludedTextDlg(const char* templateName, long helpContext, const char* section)
    : CPlacedDialog(templateName, helpContext), section_(section) {}

BOOL CIncludedTextDlg::OnInitDialog() {
  CPlacedDialog::OnInitDialog();
  for (const auto& text : kIncludedTexts)
    SetDlgItemText(text.id, ReadSettingString(section_, text.key, "").str().substr(0, kTextLimit).c_str());
  return TRUE;
}

void CIncludedTextDlg::OnOK() {
  for (const auto& text : kIncludedTexts)
    WriteSettingString(section_, text.key, ControlText(this, text.id, kTextLimit));
  EndDialog(IDOK);
}

CReplyOptionsDlg::CReplyOptionsDlg() : CIncludedTextDlg("REPLY_DEFAULTS", 825, "reply_defaults") {}

BOOL CReplyOptionsDlg::OnInitDialog() {
  CIncludedTextDlg::OnInitDialog();
  int checked = IDC_REPLY_SENDER;
  for (const FlagControl& kind : kReplyKinds) {
    if (ReadSettingInt(section_, kind.key, 0) != 0) {
      checked = kind.id;
      break;
    }
  }
  CheckRadioButton(IDC_REPLY_SENDER, IDC_REPLY_ALL_INCLUDE, checked);
  return TRUE;
}

void CReplyOptionsDlg::OnOK() {
  WriteFlags(this, section_, kReplyKinds, Count(kReplyKinds));
  CIncludedTextDlg::OnOK();
}

CForwardOptionsDlg::CForwardOptionsDlg() : CIncludedTextDlg("FORWARD_DEFAULTS", 826, "forward_defaults") {}

CEnvironmentDlg::CEnvironmentDlg() : CPlacedDialog("ENVIRONMENT_DEFAULTS", 823) {}

BOOL CEnvironmentDlg::OnInitDialog() {
  CPlacedDialog::OnInitDialog();
  ShowFlags(this, "environment", kEnvironmentFlags, Count(kEnvironmentFlags));
  return TRUE;
}

void CEnvironmentDlg::OnOK() {
  WriteFlags(this, "environment", kEnvironmentFlags, Count(kEnvironmentFlags));
  LocalMappingOn = ReadSettingInt("environment", "use_local_mapping", 0) == 1;
  auto* app = dynamic_cast<CMailApp*>(AfxGetApp());
  if (LocalMappingOn && app && app->Parts().loadLocalMapping) app->Parts().loadLocalMapping();
  EndDialog(IDOK);
}
