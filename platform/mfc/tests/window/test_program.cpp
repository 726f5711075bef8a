/*
 * Starts one shared CTestApp on first use and gives each MdiProgram test a new main frame and an
 * empty route log. NewNote opens documents through the application's note template. TearDown
 * closes the documents before the frame goes, then dispatches what is still queued, so that the
 * next test starts with a drained queue.
 */
#include "test_program.h"

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND_RANGE(ID_CMD_VIEW, ID_CMD_APP, OnRouted)
END_MESSAGE_MAP()

namespace {
CTestApp theApp;
}  // namespace

CTestApp& TestApp() {
  // The instance handle serves as the started flag.
  if (!theApp.m_hInstance) {
    theApp.InitModule(::GetModuleHandleA(nullptr), "", SW_SHOWNORMAL);
    theApp.noteTemplate =
        new CMultiDocTemplate(IDR_NOTE, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CNoteView));
    theApp.AddDocTemplate(theApp.noteTemplate);
  }
  return theApp;
}

void PumpPending() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

void MdiProgram::SetUp() {
  RouteLog().clear();
  CTestApp& app = TestApp();
  frame = new CMainFrame;
  ASSERT_TRUE(frame->LoadFrame(IDR_MAIN));
  app.m_pMainWnd = frame;
  frame->ShowWindow(SW_SHOWNORMAL);
  frame->UpdateWindow();
}

void MdiProgram::TearDown() {
  CTestApp& app = TestApp();
  app.CloseAllDocuments(FALSE);
  app.m_pMainWnd = nullptr;  // no quit message for the tests that follow
  if (frame && frame->m_hWnd) frame->DestroyWindow();
  PumpPending();
}

CNoteDoc* MdiProgram::NewNote() {
  CDocument* doc = TestApp().noteTemplate->OpenDocumentFile(nullptr);
  PumpPending();
  // A failed open and a document of another class both come back as null.
  return doc && doc->IsKindOf(RUNTIME_CLASS(CNoteDoc)) ? static_cast<CNoteDoc*>(doc) : nullptr;
}
