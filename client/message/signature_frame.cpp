/*
 * Lets the user edit a signature below a band with OK and Cancel, and writes it to a file.
 * ActivateFrame and OnSize share one static show state and both place the view again. OK runs
 * SaveSignature, which picks the path by the mode, writes, destroys the window and then announces
 * the change. StartSignatureWindow sets the mode once the window exists; until then it is a new
 * file.
 */
#include "signature_frame.h"

#include "boxes.h"
#include "frame_view.h"
#include "main_window.h"
#include "resource.h"
#include "signature_file.h"
#include "window_helpers.h"

IMPLEMENT_DYNCREATE(CSignatureFrame, CMessageFrame)

BEGIN_MESSAGE_MAP(CSignatureFrame, CMessageFrame)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_COMMAND(CSignatureFrame::kOk, SaveSignature)
ON_COMMAND(CSignatureFrame::kCancel, OnCancel)
END_MESSAGE_MAP()

SharedShowState CSignatureFrame::showState_;

int CSignatureFrame::OnCreate(LPCREATESTRUCTA cs) {
  if (CMessageFrame::OnCreate(cs) == -1) return -1;
  CreateBandButtons(this, ok_, cancel_, 7, kOk);
  focusId_ = kView;
  return 0;
}

void CSignatureFrame::ActivateFrame(int cmdShow) {
  CMessageFrame::ActivateFrame(showState_.ShowCommand(cmdShow));
  if (auto* view = dynamic_cast<CFrameView*>(View())) view->SetFrameKind(kSignatureKind);
  PlaceView();
}

void CSignatureFrame::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  Draw3DFrame(&dc, client, kBand);
}

void CSignatureFrame::OnSize(UINT type, int cx, int cy) {
  CMessageFrame::OnSize(type, cx, cy);
  showState_.Follow(this, type);
  PlaceView();
}

void CSignatureFrame::MoveFocus(int direction) {
  focusId_ = NextFocusId(focusId_, direction, kOk, kView);
  // The view is the default target; only the ids of the two buttons replace it.
  CWnd* control = View();
  if (focusId_ == kOk) control = &ok_;
  if (focusId_ == kCancel) control = &cancel_;
  if (control) control->SetFocus();
}

// A write that fails leaves the window open with its text.
void CSignatureFrame::SaveSignature() {
  CEditView* view = View();
  // With an empty view OK does nothing, and the window stays open.
  if (!view || EditIsEmpty(view->GetEditCtrl())) return;
  CString path;
  if (mode_ == kNewFileMode) {
    if (!AskNewFilePath(this, 816, IDS_MODULE_SIGNATURE, ".sig", path)) return;
  } else {
    // An edited file goes back to its document's path; without a document the path is empty and
    // ends in the error box.
    path = GetActiveDocument() ? GetActiveDocument()->GetPathName() : CString();
  }
  if (path.IsEmpty() || !ReplaceFileWith(path, SignatureFileBytes(EditLines(view->GetEditCtrl())))) {
    ErrorBox(IDS_CANT_OPEN_FILE, IDS_MODULE_SIGNATURE, 2);
    return;
  }
  // Fetched before DestroyWindow, because the frame deletes itself there and can't be asked
  // afterwards.
  CWnd* main = GetMDIFrame();
  DestroyWindow();
  if (main) BroadcastSignaturesChanged(main);
}

void StartSignatureWindow(CDocument* signature, int mode) {
  if (!signature) return;
  POSITION pos = signature->GetFirstViewPosition();
  CView* view = pos ? signature->GetNextView(pos) : nullptr;
  // A document whose view sits in another kind of frame is left alone.
  if (auto* frame = view ? dynamic_cast<CSignatureFrame*>(view->GetParentFrame()) : nullptr) frame->SetMode(mode);
}
