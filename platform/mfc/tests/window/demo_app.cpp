// The sample program on its own: an MDI frame with a toolbar, a status bar, a note in a child window and
// the data dialog open over it. "/close SECONDS" ends it after that time.
#include <cstdlib>
#include <cstring>

#include "sample_windows.h"

namespace {

void CALLBACK EndProgram(HWND, UINT, UINT_PTR, DWORD) { ::PostQuitMessage(0); }

class CDemoApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    SetDialogBkColor();
    AddDocTemplate(
        new CMultiDocTemplate(IDR_NOTE, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CNoteView)));
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAIN)) return FALSE;
    m_pMainWnd = frame;
    frame->MoveWindow(20, 20, 760, 540);
    frame->ShowWindow(m_nCmdShow);
    CDocument* note = OpenDocumentFile(nullptr);
    if (!note) return FALSE;
    POSITION pos = note->GetFirstViewPosition();
    note->GetNextView(pos)->SetWindowText(
        "A note in an MDI child window.\r\nThe toolbar and status bar belong to the frame.");
    frame->SetMessageText("Ready");
    if (const char* close = std::strstr(m_lpCmdLine, "/close "))
      ::SetTimer(nullptr, 0, std::atoi(close + 7) * 1000, EndProgram);
    frame->PostMessage(WM_COMMAND, ID_CMD_DATA);
    return TRUE;
  }
};
CDemoApp theApp;

}  // namespace
