// The MDI frame with its MDI client window, and the MDI child frames inside it.
#pragma once
#include "fx_frame.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)
 public:
  // The client window; the Window menu is the frame menu's next-to-last popup.
  BOOL CreateClient(LPCREATESTRUCTA cs, CMenu* windowMenu);
  CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
  void MDIActivate(CWnd* child) {
    ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
  }
  void MDICascade() { ::SendMessageA(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }
  void MDITile(int how = MDITILE_HORIZONTAL) { ::SendMessageA(m_hWndMDIClient, WM_MDITILE, how, 0); }
  void MDIIconArrange() { ::SendMessageA(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }
  void MDINext() { ::SendMessageA(m_hWndMDIClient, WM_MDINEXT, 0, 0); }
  void MDIMaximize(CWnd* child) {
    ::SendMessageA(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
  }
  void MDIRestore(CWnd* child) {
    ::SendMessageA(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
  }
  CMenu* MDISetMenu(CMenu* frameMenu, CMenu* windowMenu);
  HMENU GetWindowMenuPopup(HMENU menuBar) const;

  CFrameWnd* GetActiveFrame() override;
  CDocument* GetActiveDocument() override;
  // Commands go to the active child's route first.
  BOOL OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnUpdateFrameTitle(BOOL addToTitle) override;

  void OnSize(UINT type, int cx, int cy);
  void OnWindowCommand(UINT id);

  HWND m_hWndMDIClient = nullptr;
  HMENU m_hMenuDefault = nullptr;  // the frame's own menu, shown when no child brings one

 protected:
  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) override;

  DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)
 public:
  BOOL Create(const char* className, const char* title,
              DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
              const RECT& rect = rectDefault, CMDIFrameWnd* parent = nullptr, CCreateContext* context = nullptr);
  // The child from resource `id`: title string, icon, accelerators, and the menu the frame shows while
  // the child is active.
  BOOL LoadFrame(UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* parent = nullptr, CCreateContext* context = nullptr) override;
  CMDIFrameWnd* GetMDIFrame() const;
  void MDIDestroy();
  void MDIActivate();
  void MDIMaximize();
  void MDIRestore();
  void ActivateFrame(int cmdShow = -1) override;
  BOOL DestroyWindow() override;
  BOOL OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) override;  // its route, then the MDI frame's
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnUpdateFrameTitle(BOOL addToTitle) override;

  int OnCreate(LPCREATESTRUCTA cs);
  void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated);

  ~CMDIChildWnd() override;

  HMENU m_hMenuShared = nullptr;

 private:
  bool ownsMenu_ = false;  // loaded by LoadFrame rather than shared from a document template

  DECLARE_MESSAGE_MAP()
};
