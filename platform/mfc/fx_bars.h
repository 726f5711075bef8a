// Control bars along a frame's edges: the toolbar (buttons drawn from one bitmap strip) and the status bar
// (text panes). Their items take their state from the frame's update handlers at idle time.
#pragma once
#include <vector>

#include "fx_frame.h"
#include "fx_ids.h"

// Bar styles, kept in the bar window's style as well.
const DWORD CBRS_BORDER_TOP = 0x0200;
const DWORD CBRS_BORDER_BOTTOM = 0x0800;
const DWORD CBRS_ALIGN_TOP = 0x2000;
const DWORD CBRS_ALIGN_BOTTOM = 0x8000;
const DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
const DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)
 public:
  virtual int CalcFixedHeight() const = 0;
  virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;

  int OnCreate(LPCREATESTRUCTA cs);
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC* dc);
  LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM);

  DWORD m_dwStyle = 0;

 protected:
  BOOL CreateBar(CWnd* parent, DWORD style, UINT id);
  CFrameWnd* frame_ = nullptr;

  DECLARE_MESSAGE_MAP()
};

// Button styles and states.
const UINT TBBS_BUTTON = 0x0000;
const UINT TBBS_SEPARATOR = 0x0001;
const UINT TBBS_CHECKBOX = 0x0002;
const UINT TBBS_CHECKED = 0x0100;
const UINT TBBS_INDETERMINATE = 0x0200;
const UINT TBBS_DISABLED = 0x0400;
const UINT TBBS_PRESSED = 0x0800;

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)
 public:
  ~CToolBar() override;
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
  void SetSizes(SIZE button, SIZE image);
  BOOL LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCEA(id)); }
  // May be called again to swap the images. The images' light grey, dark grey and white take the system's
  // button face, shadow and highlight colours, so that the buttons look like the system's own.
  BOOL LoadBitmap(const char* name);
  HBITMAP GetBitmap() const { return bitmap_; }
  // ID_SEPARATOR entries are gaps; the others take the strip's images in order.
  BOOL SetButtons(const UINT* ids, int count);

  int GetCount() const { return static_cast<int>(buttons_.size()); }
  UINT GetItemID(int index) const { return buttons_[index].id; }
  int CommandToIndex(UINT id) const;
  void GetItemRect(int index, LPRECT rect) const;
  UINT GetButtonStyle(int index) const { return buttons_[index].style; }
  void SetButtonStyle(int index, UINT style);
  void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
  void SetButtonInfo(int index, UINT id, UINT style, int image);

  int CalcFixedHeight() const override { return buttonSize_.cy + 6; }
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);

 private:
  struct Button {
    UINT id;
    UINT style;
    int image;
  };
  int HitTest(CPoint point) const;
  void DrawButton(HDC dc, HDC images, const Button& button, const RECT& rect, bool pushed) const;

  std::vector<Button> buttons_;
  CSize buttonSize_{24, 22};
  CSize imageSize_{16, 15};
  HBITMAP bitmap_ = nullptr;
  int tracking_ = -1;  // the button the mouse went down on
  bool trackingIn_ = false;

  DECLARE_MESSAGE_MAP()
};

// Pane styles.
const UINT SBPS_NORMAL = 0x0000;
const UINT SBPS_NOBORDERS = 0x0100;
const UINT SBPS_DISABLED = 0x0400;  // the text is not shown
const UINT SBPS_STRETCH = 0x0800;   // takes the width the other panes leave

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)
 public:
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
  // ID_SEPARATOR makes a text pane (the first one stretches); other ids are indicators whose text is
  // their string resource, or the framework's own for CAP, NUM and SCRL.
  BOOL SetIndicators(const UINT* ids, int count);

  int GetCount() const { return static_cast<int>(panes_.size()); }
  UINT GetItemID(int index) const { return panes_[index].id; }
  int CommandToIndex(UINT id) const;
  void GetItemRect(int index, LPRECT rect) const;
  // Shown at once: the pane is repainted before this returns when `update` is set.
  BOOL SetPaneText(int index, const char* text, BOOL update = TRUE);
  CString GetPaneText(int index) const { return panes_[index].text; }
  void GetPaneText(int index, CString& text) const { text = panes_[index].text; }
  void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
  void SetPaneInfo(int index, UINT id, UINT style, int width);

  int CalcFixedHeight() const override;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

  void OnPaint();
  void OnSize(UINT type, int cx, int cy);

 private:
  struct Pane {
    UINT id;
    UINT style;
    int width;
    CString text;
  };
  HFONT Font() const;
  std::vector<Pane> panes_;

  DECLARE_MESSAGE_MAP()
};
