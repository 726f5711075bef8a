/*
 * Fills the About box with memory, coprocessor and disk texts and listens for the access code that
 * opens the credits. OnInitDialog creates an edit control, puts CreditsKeyProc in front of its
 * window procedure and gives it the focus. The procedure feeds characters typed with Ctrl held to
 * the tracker in g_credits, and forwards every message to the procedure it replaced. That state is
 * shared by the whole program, so it serves one About box at a time.
 */
#include "about_box.h"

#include <string>

#include "access_code.h"
#include "modal.h"
#include "resource.h"
#include "window_helpers.h"

namespace {

// Lives from one About box to the next within a run; reset whenever one opens.
struct CreditsState {
  AccessCodeTracker code{"vorblek"};
  bool open = false;
  HWND edit = nullptr;
  WNDPROC previous = nullptr;
};
CreditsState g_credits;

// In client pixels: the x position puts the field far to the right of the dialog's visible area.
// It still has WS_VISIBLE, which it needs to take the focus.
const int kEditX = 25000, kEditY = 12, kEditWidth = 50000, kEditHeight = 150;

// The string's "%lu" takes a 32-bit number here: the count goes in as 64 bits.
CString KilobytesText(UINT formatId, unsigned long long bytes) {
  std::string format = LoadedString(formatId).str();
  size_t at = format.find("%lu");
  if (at != std::string::npos) format.replace(at, 3, "%llu");
  CString text;
  // Whole kilobytes, rounded down: 1,050,000 bytes give 1025.
  text.Format(format.c_str(), bytes / 1024);
  return text;
}

}  // namespace

bool CreditsOpen() { return g_credits.open; }

LRESULT CALLBACK CreditsKeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Copied before the credits run their own message loop, so the final call does not depend on
  // what g_credits holds by then.
  WNDPROC previous = g_credits.previous;
  // A negative key state means Ctrl is down now. Feed stands last, so characters typed without
  // Ctrl, or while the credits are open, never reach the tracker.
  if (message == WM_CHAR && ::GetAsyncKeyState(VK_CONTROL) < 0 && !g_credits.open && g_credits.code.Feed(wParam)) {
    g_credits.open = true;
    CDialog credits("CREDITS", CWnd::FromHandle(::GetParent(window)));
    credits.DoModal();
    g_credits.open = false;
  }
  return ::CallWindowProcA(previous, window, message, wParam, lParam);
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUT) {}

// Win32 reports memory and disk sizes beyond 32 bits: both are taken with 64-bit arithmetic.
BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  logo_.Attach(this, IDC_LOGO_BUTTON);
  MEMORYSTATUSEX memory = {};
  // GlobalMemoryStatusEx fails unless the size is set first.
  memory.dwLength = sizeof memory;
  ::GlobalMemoryStatusEx(&memory);
  SetDlgItemText(IDC_ABOUT_MEMORY, KilobytesText(IDS_MEMORY_FREE, memory.ullAvailPhys));
  BOOL coprocessor = ::IsProcessorFeaturePresent(PF_FLOATING_POINT_EMULATED) == 0;
  SetDlgItemText(IDC_ABOUT_COPROCESSOR, LoadedString(coprocessor ? IDS_COPROCESSOR : IDS_NO_COPROCESSOR));
  ULARGE_INTEGER available = {};
  // A null path asks about the disk of the current directory; the figure is what the calling user
  // may still use.
  if (::GetDiskFreeSpaceExA(nullptr, &available, nullptr, nullptr))
    SetDlgItemText(IDC_ABOUT_DISK, KilobytesText(IDS_DISK_FREE, available.QuadPart));
  else
    SetDlgItemText(IDC_ABOUT_DISK, LoadedString(IDS_DISK_UNAVAILABLE));

  // A code half typed in an earlier About box must not count in this one.
  g_credits.code.Reset();
  g_credits.open = false;
  g_credits.edit = ::CreateWindowExA(
      0, "edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL, kEditX, kEditY,
      kEditWidth, kEditHeight, m_hWnd, reinterpret_cast<HMENU>(IDC_ACCESS_CODE_EDIT), AfxGetInstanceHandle(), nullptr);
  // The old procedure has to be stored before SetFocus, which sends the control messages through
  // CreditsKeyProc at once.
  g_credits.previous = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(g_credits.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CreditsKeyProc)));
  ::SetFocus(g_credits.edit);
  return FALSE;  // the focus was set
}
