// CFrameWnd: a top-level or MDI child frame with a menu, accelerators, control bars and a view pane.
#pragma once
#include <windows.h>

#include "fx_collections.h"
#include "fx_wnd.h"

class CControlBar;
class CDocTemplate;
class CDocument;
class CView;

// What a frame needs to make its view: passed through creation as the create parameter.
struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

// Frame styles beyond the window's own.
const DWORD FWS_ADDTOTITLE = 0x00008000;  // the title shows the active document's name

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
 public:
  static const CRect rectDefault;

  BOOL Create(const char* className, const char* title, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
              const RECT& rect = rectDefault, CWnd* parent = nullptr, const char* menuName = nullptr, DWORD exStyle = 0,
              CCreateContext* context = nullptr);
  // The frame from resource `id`: its menu, accelerators, icon and title string (up to the first '\n').
  virtual BOOL LoadFrame(UINT id, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  virtual void ActivateFrame(int cmdShow = -1);
  void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
  virtual void OnUpdateFrameTitle(BOOL addToTitle);

  // The client area: control bars along the edges, the pane (id AFX_IDW_PANE_FIRST) in the rest.
  virtual void RecalcLayout(BOOL notify = TRUE);
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  void AddControlBar(CControlBar* bar) { controlBars_.AddTail(bar); }
  void RemoveControlBar(CControlBar* bar);
  void SetMessageText(const char* text);  // the first pane of the status bar
  void SetMessageText(UINT id);
  CString GetMessageText() const;  // the first pane's text

  virtual CFrameWnd* GetActiveFrame() { return this; }
  CView* GetActiveView() const { return activeView_; }
  void SetActiveView(CView* view, BOOL notify = TRUE);
  virtual CDocument* GetActiveDocument();

  // Commands go to the active view, this frame, the view's document, then the application.
  BOOL OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) override;
  // The part of the route inside this frame: the active view, the frame, the view's document.
  BOOL RouteWithinFrame(UINT id, int code, void* extra, BOOL* probe);
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  void PostNcDestroy() override { delete this; }

  int OnCreate(LPCREATESTRUCTA cs);
  void OnSize(UINT type, int cx, int cy);
  void OnClose();
  void OnDestroy();
  void OnSetFocus(CWnd* old);
  void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
  void OnUpdateKeyIndicator(CCmdUI* cmdUI);
  void OnUpdateControlBarMenu(CCmdUI* cmdUI);
  void OnBarCheck(UINT id);
  // Menu prompts: while a menu is open the first pane shows the selected command's prompt (its string, up
  // to the first '\n'); when the menu closes the text from before comes back.
  LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam);
  LRESULT OnExitMenuLoop(WPARAM wParam, LPARAM lParam);

  HACCEL m_hAccelTable = nullptr;
  UINT m_nIDHelp = 0;
  CString m_strTitle;
  BOOL m_bAutoMenuEnable = TRUE;  // menu items without a handler are grayed

 protected:
  int OnCreateHelper(LPCREATESTRUCTA cs, CCreateContext* context);
  virtual BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context);
  CWnd* CreateView(CCreateContext* context, UINT id = 0xE900);
  void UpdateFrameTitleForDocument(const char* docName);
  BOOL LoadFrameResources(UINT id);  // title, accelerators and icon; the menu is the caller's
  HICON frameIcon_ = nullptr;

 private:
  void EndMenuPrompt();
  CView* activeView_ = nullptr;
  CPtrList controlBars_;
  bool prompting_ = false;
  CString textBeforeMenu_;

  DECLARE_MESSAGE_MAP()
};
