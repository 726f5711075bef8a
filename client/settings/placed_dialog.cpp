#include "placed_dialog.h"

#include "client_state.h"
#include "dialog_position.h"
#include "main_window.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

BEGIN_MESSAGE_MAP(CPlacedDialog, CDialog)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
END_MESSAGE_MAP()

CPlacedDialog::CPlacedDialog(const char* templateName, long helpContext, CWnd* parent)
    : CDialog(templateName, parent), helpContext_(helpContext) {}

BOOL CPlacedDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  MoveDialogTo(this, x_, y_);
  return TRUE;
}

void CPlacedDialog::OnHelp() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(static_cast<DWORD_PTR>(helpContext_), HELP_CONTEXT);
}

int RunBesideMainWindow(CPlacedDialog& dialog, int offsetX, int offsetY) {
  if (TheMainWindow) {
    CRect frame = WindowRectOf(TheMainWindow);
    dialog.x_ = frame.left + offsetX;
    dialog.y_ = frame.top + offsetY;
  }
  return static_cast<int>(dialog.DoModal());
}

void ShowFlags(CWnd* dialog, const char* section, const FlagControl* flags, size_t count) {
  for (size_t i = 0; i < count; ++i)
    dialog->CheckDlgButton(flags[i].id, ReadSettingInt(section, flags[i].key, flags[i].defaultValue) == 1);
}

void WriteFlag(const char* section, const char* key, bool set) { WriteSettingString(section, key, set ? "1" : "0"); }

void WriteFlags(CWnd* dialog, const char* section, const FlagControl* flags, size_t count) {
  for (size_t i = 0; i < count; ++i) WriteFlag(section, flags[i].key, dialog->IsDlgButtonChecked(flags[i].id) == 1);
}

CString ControlText(CWnd* dialog, int id, int limit) {
  std::string text(static_cast<size_t>(limit) + 1, '\0');
  int length = dialog->GetDlgItemText(id, &text[0], limit + 1);
  text.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return CString(text.c_str());
}
