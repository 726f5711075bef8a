// A DLL with an application object of its own, as the suite's providers and modules have: its title,
// dialog colours and resources are its own, whoever calls it.
#include "dll_ids.h"
#include "framework.h"

namespace {

class CDllApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    ++initCount;
    SetDialogBkColor(RGB(255, 255, 255), RGB(128, 0, 0));
    return TRUE;
  }
  int initCount = 0;
};
CDllApp theDllApp;

class CNumberDialog : public CDialog {
 public:
  CNumberDialog() : CDialog(IDD_DLL_DATA) {}
  BOOL OnInitDialog() override {
    HDC dc = ::GetDC(m_hWnd);
    SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_hWnd));
    textColour = ::GetTextColor(dc);
    ::ReleaseDC(m_hWnd, dc);
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_NUMBER, number); }
  int number = 0;
  COLORREF textColour = 0;
};

}  // namespace

extern "C" const char* DllAppTitle() { return AfxGetApp()->m_pszAppName; }

extern "C" int DllInitCount() { return theDllApp.initCount; }

extern "C" INT_PTR RunDllDialog(int* number, COLORREF* textColour) {
  CNumberDialog dialog;
  INT_PTR result = dialog.DoModal();
  *number = dialog.number;
  *textColour = dialog.textColour;
  return result;
}
