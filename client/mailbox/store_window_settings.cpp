// The store window's settings: its placement and show state, and the tree font with its dialog.
#include "client_state.h"
#include "mailbox_state.h"
#include "settings_file.h"
#include "store_window.h"

namespace {

void SaveMStoreFont(const char* section, int itemHeight) {
  SaveFontSettings(section, MStoreFont);
  WriteSettingInt(section, "mstore_font_height", itemHeight);
  WriteSettingInt(section, "mstore_font_width", TreeAverageWidth);
  WriteSettingInt(section, "mstore_font_leading", TreeExternalLeading);
}

}  // namespace

void CMStoreWindow::LoadWindowSettings() {
  showState_ = savedShowState_ = ReadSettingInt("Settings", "ShowCmd", SW_SHOWNORMAL);
  WINDOWPLACEMENT placement = {};
  if (!ReadWindowPlacement("Settings", "MStoreWinSize", &placement)) {
    ShowWindow(showState_);
    return;
  }
  if (showState_ != SW_SHOWNORMAL) placement.showCmd = showState_;
  ::SetWindowPlacement(m_hWnd, &placement);
  ShowWindow(placement.showCmd);
}

void CMStoreWindow::SaveWindowSettings() {
  if (showState_ != savedShowState_) {
    WriteSettingInt("Settings", "ShowCmd", showState_);
    savedShowState_ = showState_;
  }
  SaveMStoreFont("MStoreFont", itemHeight_);
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  if (!m_hWnd || !::GetWindowPlacement(m_hWnd, &placement)) return;
  if (IsZoomed()) placement.flags |= WPF_RESTORETOMAXIMIZED;
  WriteWindowPlacement("Settings", "MStoreWinSize", placement);
}

void CMStoreWindow::OnSetFont() {
  LOGFONTA current = {};
  HGDIOBJ font = treeFont_.m_hObject ? treeFont_.m_hObject : ::GetStockObject(SYSTEM_FONT);
  ::GetObjectA(font, sizeof current, &current);
  CFontDialog dialog(&current, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, nullptr, this);
  if (dialog.DoModal() == IDOK) {
    LOGFONTA chosen;
    dialog.GetCurrentFont(&chosen);
    CFont created;
    if (created.CreateFontIndirect(&chosen)) {
      BeginWaitCursor();
      treeFont_.DeleteObject();
      treeFont_.Attach(created.Detach());
      ApplyTreeFont(treeFont_);
      if (ReadSettingInt("environment", "use_fixed_font", 1) == 0) selector_.SetFont(&treeFont_);
      MStoreFont = chosen;
      EndWaitCursor();
    }
  }
  Invalidate();
  tree_.Invalidate();
  SaveMStoreFont("MStoreFont", itemHeight_);
}
