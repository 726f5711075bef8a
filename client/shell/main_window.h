// CMainWindow: the client's MDI frame. Its creation loads MAPI, logs on, opens the address book and the
// profile section, finds the user's directory and settings file, and builds the toolbar and status bar. It
// carries the global commands, opens the store window, keeps the status text every window uses, and
// signals new mail. Closing saves its placement and bars; its destruction logs off.
#pragma once

#include <memory>

#include "framework.h"
#include "store_window_base.h"

class CMainWindow : public CMDIFrameWnd {
  DECLARE_DYNAMIC(CMainWindow)
 public:
  CMainWindow();
  ~CMainWindow() override;

  // Status texts: shown in the first pane at once.
  void SetStatusText(UINT textId);
  void SetStatusString(const char* text);
  void PushStatusText(UINT textId, CString& saved);
  void ShowStatusString(const char* text, CString& saved);
  const CString& StatusText() const { return statusText_; }

  void SetMailIndicator(int state);
  void EnableToolbar(BOOL enable);

  void RestorePlacement(int showCmd);
  void OpenStoreAtStartup();
  void OpenDefaultMessageStore();
  void OpenMessageStore(const char* name);
  void SelectMessageStore();
  void StartNewMailAnimation(BOOL van);

  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  BOOL OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) override;

  int OnCreate(LPCREATESTRUCTA cs);
  void OnClose();
  void OnTimer(UINT_PTR id);
  void OnSysCommand(UINT id, LPARAM lParam);
  HCURSOR OnQueryDragIcon();
  void OnPaint();
  LRESULT OnNewMail(WPARAM, LPARAM);
  void OnNewMessage();
  void OnUpdateNewMessage(CCmdUI* cmdUI);
  void OnCheckNewMail();

  // What the window shows and holds.
  CToolBar& ToolBar() { return toolBar_; }
  CStatusBar& StatusBar() { return statusBar_; }
  UINT ToolbarBitmap() const { return toolbarBitmap_; }
  BOOL IsUsable() const { return usable_; }
  BOOL AnimationRunning() const { return animationRunning_; }
  int AnimationTicks() const { return tickCounter_; }
  HWND VanWindow() const { return vanWindow_; }
  const CString& StoreName() const { return storeName_; }
  CStoreWindowBase* StoreWindow() const { return storeWindow_.get(); }
  const char* CommandLineProfile() const { return profile_.empty() ? nullptr : profile_.c_str(); }
  const char* CommandLinePassword() const { return password_.empty() ? nullptr : password_.c_str(); }

 private:
  BOOL LogOn();
  BOOL ReadProfileInformation(LPPROFSECT section);
  BOOL CreateBars();
  void ShowIndicatorIcon();
  void LoadToolbarBitmap(UINT id);
  void RepaintIcon();
  BOOL CreateStoreWindow(const CString& name, UINT classStyle, const CRect& rect, bool loadPlacement);
  void PaintVan();
  void EndAnimation();

  // The new-mail animation.
  int tickCounter_ = 0;
  int vanX_ = 0;
  int screenHeight_ = 0;
  int screenWidth_ = 0;
  int step_ = 0;
  BOOL animationRunning_ = FALSE;
  BOOL flashOn_ = TRUE;
  BOOL beepOn_ = TRUE;
  HWND vanWindow_ = nullptr;

  BOOL openingAtStartup_ = FALSE;
  BOOL usable_ = FALSE;
  CString statusText_;
  CString storeName_;
  std::unique_ptr<CStoreWindowBase> storeWindow_;
  std::string profile_, password_;  // from the command line; empty for none
  CToolBar toolBar_;
  CStatusBar statusBar_;
  UINT toolbarBitmap_ = 0;

  DECLARE_MESSAGE_MAP()
};

// The first MDI child of the frame whose title matches (the match modes and actions of the main window's
// window search); 0 when none does.
HWND FindMDIChild(CWnd* frame, int matchMode, CWnd* target, int action, const char* title);
