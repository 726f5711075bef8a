// A small MDI program of the framework's own: the tests drive it and the demonstration shows it.
// Commands ID_CMD_VIEW to ID_CMD_APP are handled along the whole route, each class taking the ids from
// ID_CMD_VIEW up to its own, so the first to see a command shows where the route starts.
#pragma once
#include <string>

#include "framework.h"
#include "test_ids.h"

std::string& RouteLog();  // "who:id;" for every routed command handled

class CMainFrame : public CMDIFrameWnd {
  DECLARE_DYNCREATE(CMainFrame)
 public:
  int OnCreate(LPCREATESTRUCTA cs);
  void OnRouted(UINT id);
  void OnUpdateToggled(CCmdUI* cmdUI) { cmdUI->Enable(toggledEnabled); }
  void OnData();

  CToolBar toolBar;
  CStatusBar statusBar;
  BOOL toggledEnabled = TRUE;

  DECLARE_MESSAGE_MAP()
};

class CChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(CChildFrame)
 public:
  void OnRouted(UINT id);
  DECLARE_MESSAGE_MAP()
};

// The text of its first view, raw.
class CNoteDoc : public CDocument {
  DECLARE_DYNCREATE(CNoteDoc)
 public:
  void Serialize(CArchive& ar) override;
  void OnRouted(UINT id);
  DECLARE_MESSAGE_MAP()
};

class CNoteView : public CEditView {
  DECLARE_DYNCREATE(CNoteView)
 public:
  void OnRouted(UINT id);
  DECLARE_MESSAGE_MAP()
};

// The application's part of the route, for a CWinApp class of the program's choice.
void LogRouted(const char* who, UINT id);
