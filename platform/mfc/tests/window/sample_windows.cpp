/*
 * Gives the sample MDI windows their message maps and handlers. Each routed class takes a range of
 * commands that begins at ID_CMD_VIEW and ends at its own, so several could handle the same id and
 * the log names the one that was reached first. The main frame also builds its bars on creation
 * and runs the data dialog.
 */
#include "sample_windows.h"

#include "data_dialog.h"

// The log is made on the first call, so it is ready whenever somebody writes to it.
std::string& RouteLog() {
  static std::string log;
  return log;
}

void LogRouted(const char* who, UINT id) { RouteLog() += std::string(who) + ":" + std::to_string(id) + ";"; }

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_COMMAND_RANGE(ID_CMD_VIEW, ID_CMD_MAIN, OnRouted)
ON_UPDATE_COMMAND_UI(ID_CMD_TOGGLED, OnUpdateToggled)
ON_COMMAND(ID_CMD_DATA, OnData)
END_MESSAGE_MAP()

int CMainFrame::OnCreate(LPCREATESTRUCTA cs) {
  if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
  static const UINT buttons[] = {ID_CMD_TOGGLED, ID_SEPARATOR, ID_CMD_NOBODY, ID_CMD_MAIN, ID_CMD_DATA};
  static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
  // The count must match the array, separator included. Any step that fails returns -1, which ends
  // the creation of the frame.
  if (!toolBar.Create(this) || !toolBar.LoadBitmap(IDB_TOOLS) || !toolBar.SetButtons(buttons, 5)) return -1;
  if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, 4)) return -1;
  RecalcLayout();
  return 0;
}

void CMainFrame::OnRouted(UINT id) { LogRouted("main", id); }

void CMainFrame::OnData() {
  CDataDialog dialog(this);
  // The name is read after the dialog has closed, from the object that outlives its window. Cancel
  // leaves the status text alone.
  if (dialog.DoModal() == IDOK) SetMessageText(dialog.name);
}

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
ON_COMMAND_RANGE(ID_CMD_VIEW, ID_CMD_CHILD, OnRouted)
END_MESSAGE_MAP()
void CChildFrame::OnRouted(UINT id) { LogRouted("child", id); }

IMPLEMENT_DYNCREATE(CNoteDoc, CDocument)
BEGIN_MESSAGE_MAP(CNoteDoc, CDocument)
ON_COMMAND_RANGE(ID_CMD_VIEW, ID_CMD_DOC, OnRouted)
END_MESSAGE_MAP()
void CNoteDoc::OnRouted(UINT id) { LogRouted("doc", id); }

// The text lives in the view's edit control, so loading and saving both go through the first view.
// Without a view nothing is read or written.
void CNoteDoc::Serialize(CArchive& ar) {
  POSITION pos = GetFirstViewPosition();
  if (pos) static_cast<CEditView*>(GetNextView(pos))->SerializeRaw(ar);
}

IMPLEMENT_DYNCREATE(CNoteView, CEditView)
BEGIN_MESSAGE_MAP(CNoteView, CEditView)
ON_COMMAND_RANGE(ID_CMD_VIEW, ID_CMD_VIEW, OnRouted)
END_MESSAGE_MAP()
void CNoteView::OnRouted(UINT id) { LogRouted("view", id); }
