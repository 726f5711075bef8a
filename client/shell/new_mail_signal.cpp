// The main window's new-mail signal: the toolbar bitmap, the icon, the caption flashing, the beep and the
// small van that drives across the bottom of the screen.
#include "client_state.h"
#include "main_window.h"
#include "new_mail_schedule.h"
#include "resource.h"
#include "settings_file.h"

namespace {

const UINT_PTR kAnimationTimer = 1;
const UINT kTickMilliseconds = 30;
const int kVanSize = 26;
const int kVanMargin = 30;
const int kVanStartX = 100;
const int kVanEndX = 10;
const DWORD kVanStyle = 0x80000003;  // WS_POPUP | SS_ICON

HICON IndicatorIcon() {
  return ::LoadIconA(AfxGetResourceHandle(), MailIndicatorState == 1 ? "LOGO" : "CLOSED_ENVELOPE");
}

}  // namespace

void CMainWindow::LoadToolbarBitmap(UINT id) {
  if (!toolBar_.LoadBitmap(id)) return;
  toolbarBitmap_ = id;
  toolBar_.Invalidate();
  toolBar_.UpdateWindow();
}

// Win32 shows a window's icon in its caption and the task bar rather than painting the iconic window.
void CMainWindow::ShowIndicatorIcon() {
  HICON icon = IndicatorIcon();
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void CMainWindow::RepaintIcon() {
  Invalidate();
  UpdateWindow();
}

void CMainWindow::SetMailIndicator(int state) {
  if (state == MailIndicatorState) return;
  LoadToolbarBitmap(state == 1 ? IDR_MAINFRAME : IDB_TOOLBAR_NEW_MAIL);
  MailIndicatorState = state;
  ShowIndicatorIcon();
  if (IsIconic()) RepaintIcon();
}

LRESULT CMainWindow::OnNewMail(WPARAM, LPARAM) {
  if (MailIndicatorState == 1) {
    LoadToolbarBitmap(IDB_TOOLBAR_NEW_MAIL);
    MailIndicatorState = 0;
    ShowIndicatorIcon();
    if (IsIconic()) RepaintIcon();
  }
  StartNewMailAnimation(ReadSettingInt("environment", "animate_new_mail", 1) != 0);
  return 0;
}

void CMainWindow::StartNewMailAnimation(BOOL van) {
  if (animationRunning_) return;
  if (van) {
    screenWidth_ = ::GetSystemMetrics(SM_CXSCREEN);
    screenHeight_ = ::GetSystemMetrics(SM_CYSCREEN);
    step_ = VanStep(screenWidth_);
    // A tool window, so that the van has no button of its own in the task bar.
    vanWindow_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, "static", "Van", kVanStyle, screenWidth_ - kVanMargin,
                                   screenHeight_ - kVanMargin, kVanSize, kVanSize, nullptr, nullptr,
                                   AfxGetInstanceHandle(), nullptr);
    if (vanWindow_) ::ShowWindow(vanWindow_, SW_SHOWNOACTIVATE);
    vanX_ = kVanStartX;
    animationRunning_ = TRUE;
  } else {
    vanWindow_ = nullptr;
  }
  tickCounter_ = 1;
  SetTimer(kAnimationTimer, kTickMilliseconds);
}

void CMainWindow::PaintVan() {
  HDC dc = ::GetDC(vanWindow_);
  RECT all = {0, 0, kVanSize, kVanSize};
  ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_BACKGROUND));
  ::DrawIcon(dc, 0, 0, ::LoadIconA(AfxGetResourceHandle(), "Van"));
  ::ReleaseDC(vanWindow_, dc);
}

void CMainWindow::EndAnimation() {
  if (vanWindow_) ::DestroyWindow(vanWindow_);
  vanWindow_ = nullptr;
  animationRunning_ = FALSE;
  if (m_hWnd) KillTimer(kAnimationTimer);
}

void CMainWindow::OnTimer(UINT_PTR) {
  ++tickCounter_;
  if (vanWindow_ && vanX_ > kVanEndX && animationRunning_) {
    vanX_ = VanPosition(screenWidth_, tickCounter_, step_);
    ::SetWindowPos(vanWindow_, nullptr, vanX_, screenHeight_ - kVanMargin, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
    PaintVan();
  }
  NewMailTickActions actions = NewMailTick(tickCounter_);
  if (actions.readSwitches) {
    flashOn_ = ReadSettingInt("environment", "flash_new_mail", 1) != 0;
    beepOn_ = ReadSettingInt("environment", "beep_new_mail", 1) != 0;
  }
  if (actions.flash && flashOn_) FlashWindow(TRUE);
  if (actions.beep && beepOn_) ::MessageBeep(0xFFFFFFFF);
  if (actions.flashOff && flashOn_) FlashWindow(FALSE);
  if (actions.endWithoutVan && !vanWindow_) EndAnimation();
  if (vanWindow_ && vanX_ <= kVanEndX) EndAnimation();
}

HCURSOR CMainWindow::OnQueryDragIcon() { return static_cast<HCURSOR>(IndicatorIcon()); }

void CMainWindow::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  CRect client;
  GetClientRect(client);
  client.left = client.top = 2;
  ::FillRect(dc.m_hDC, client, ::GetSysColorBrush(COLOR_BACKGROUND));
  dc.DrawIcon(2, 2, IndicatorIcon());
}
