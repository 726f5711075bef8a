// CFormFrame: the window that writes and edits a form, a reusable message kept as NAME.frm (the body) and
// NAME.fhr (its To, Subject and Cc lines) in the mail directory: a band with OK, Cancel and the three header
// fields above the text view.
#pragma once

#include "framework.h"
#include "message_file_save.h"
#include "message_frame.h"

// The local character mapping of the form header: the file's texts to the screen's and back. While a
// routine is missing its texts stay as they are.
struct FormHeaderMapping {
  void (*toLocal)(CString& text) = nullptr;
  void (*fromLocal)(CString& text) = nullptr;
};
extern FormHeaderMapping TheFormHeaderMapping;

class CFormFrame;

class CFormHeaderEdit : public CEdit {
 public:
  void OnChar(UINT ch, UINT repeat, UINT flags);
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  int id_ = 0;
  DECLARE_MESSAGE_MAP()
};

class CFormButton : public CBandButton {
 public:
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  DECLARE_MESSAGE_MAP()
};

class CFormFrame : public CMessageFrame {
  DECLARE_DYNCREATE(CFormFrame)
 public:
  static constexpr int kOk = 20;
  static constexpr int kCancel = 21;
  static constexpr int kTo = 22;
  static constexpr int kSubject = 23;
  static constexpr int kCc = 24;
  static constexpr int kView = 25;
  static constexpr int kBand = 115;

  CFormFrame() : CMessageFrame(kTo, kView) {}

  static void LoadShowCmd() { showState_.Load(); }
  static void SaveShowCmd() { showState_.Save(); }
  static SharedShowState& ShowState() { return showState_; }

  int Mode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  void SetPathName(const char* path) { pathName_ = path; }
  // Fills To, Subject and Cc from the header file beside the body file `path`.
  void LoadFormHeader(const char* path);
  void SetDefaultFont();
  void FitWidthToColumns(int columns);

  void ActivateFrame(int cmdShow = -1) override;
  void MoveFocus(int direction) override;
  void ApplyViewFont(CFont* font) override;

  int OnCreate(LPCREATESTRUCTA cs);
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  void OnClose() { DestroyWindow(); }
  void SaveForm();
  void OnCancel() { DestroyWindow(); }

 private:
  CEditView* View() const { return PaneView(this); }
  CWnd* Control(int id);
  void PlaceView() { PlaceViewBelowBand(this, kBand); }
  void StoreHeaderRecord();

  static SharedShowState showState_;
  CFormHeaderEdit fields_[3];  // To, Subject, Cc
  CFormButton ok_, cancel_;
  int mode_ = 27;
  CString pathName_;
  BOOL firstPaint_ = TRUE;
  DECLARE_MESSAGE_MAP()
};

// Opens a form window of the chooser in new or edit mode: its path, its header file when editing, its font.
void StartFormWindow(CDocument* form, int mode);
