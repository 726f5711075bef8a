// CSignatureFrame: the window that writes and edits a signature file (NAME.sig in the mail directory): a
// band with OK and Cancel above the text view. OK stores each line the view shows; Cancel and the close
// box discard the text without a question.
#pragma once

#include "framework.h"
#include "message_file_save.h"
#include "message_frame.h"

const int kNewFileMode = 27;
const int kEditFileMode = 25;

class CSignatureButton : public CBandButton {};

class CSignatureFrame : public CMessageFrame {
  DECLARE_DYNCREATE(CSignatureFrame)
 public:
  static constexpr int kOk = 40;
  static constexpr int kCancel = 41;
  static constexpr int kView = 42;
  static constexpr int kBand = 35;

  CSignatureFrame() : CMessageFrame(kOk, kView) {}

  static void LoadShowCmd() { showState_.Load(); }
  static void SaveShowCmd() { showState_.Save(); }
  static SharedShowState& ShowState() { return showState_; }

  int Mode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }

  void ActivateFrame(int cmdShow = -1) override;
  void MoveFocus(int direction) override;

  int OnCreate(LPCREATESTRUCTA cs);
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  void OnClose() { DestroyWindow(); }
  void SaveSignature();
  void OnCancel() { DestroyWindow(); }

 private:
  CEditView* View() const { return PaneView(this); }
  void PlaceView() { PlaceViewBelowBand(this, kBand); }

  static SharedShowState showState_;
  CSignatureButton ok_, cancel_;
  int mode_ = kNewFileMode;
  DECLARE_MESSAGE_MAP()
};

// Gives the signature window of a document the chooser opened its mode: new (kNewFileMode) or edit
// (kEditFileMode).
void StartSignatureWindow(CDocument* signature, int mode);
