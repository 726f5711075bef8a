/*
 * Connects the read windows with the attachment list and the viewer through two function pointers.
 * AddReadWindowAttachments sets both: one makes the object that loads and serves a window's list,
 * the other lets the viewer open an attached message in a new read window.
 */
#include "attachment_read_parts.h"

#include "attachment_list.h"
#include "attachment_view_dialog.h"
#include "mail_app.h"
#include "read_frame.h"

namespace {

class CReadWindowAttachments : public CReadAttachments {
 public:
  void MessageShown(CReadFrame& frame, LPMESSAGE message) override { list_.Load(frame.AttachmentList(), message); }
  void Selected(CReadFrame& frame) override { list_.OnSelect(frame.AttachmentList(), &frame, frame.Message()); }

 private:
  CAttachmentList list_;
};

// Goes from the document to its first view and that view's parent frame; a missing step or a frame
// of another type gives null, and the caller then opens nothing.
CReadFrame* ReadFrameOf(CDocument* doc) {
  POSITION at = doc ? doc->GetFirstViewPosition() : nullptr;
  CView* view = at ? doc->GetNextView(at) : nullptr;
  return view ? dynamic_cast<CReadFrame*>(view->GetParentFrame()) : nullptr;
}

}  // namespace

void OpenAttachedMessage(LPMESSAGE message, ULONG idLength, LPENTRYID id, const char* subject) {
  auto* app = static_cast<CMailApp*>(AfxGetApp());
  CDocument* doc = app ? app->NewReadWindow() : nullptr;
  CReadFrame* frame = ReadFrameOf(doc);
  if (!frame) return;
  doc->SetTitle(subject);
  frame->ApplyFixedFont();
  // No list window and no reader value: the window stands on its own.
  CMessageRef reference;
  reference.subject = subject;
  reference.flag3 = 1;
  frame->SetMessage(message, reinterpret_cast<const BYTE*>(id), idLength, reference);
  frame->LoadMessage();
}

void AddReadWindowAttachments() {
  NewReadAttachments = [](CReadFrame&) -> CReadAttachments* { return new CReadWindowAttachments; };
  AttachmentViewer.openAttachedMessage = OpenAttachedMessage;
}
