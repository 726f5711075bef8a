/*
 * Fills a ClientParts table with the compose window's classes and callbacks, so a new message,
 * form or reply can be started from just a CDocument. Each start callback reaches the frame
 * through the document's first view and does nothing when it finds none.
 */
#include "compose_parts.h"

#include "compose_frame.h"
#include "message_doc.h"
#include "resource.h"

namespace {

// Null for a null document, one without views, or a view whose parent frame is of another class.
CComposeFrame* ComposeFrameOf(CDocument* compose) {
  POSITION at = compose ? compose->GetFirstViewPosition() : nullptr;
  CView* view = at ? compose->GetNextView(at) : nullptr;
  return view ? dynamic_cast<CComposeFrame*>(view->GetParentFrame()) : nullptr;
}

}  // namespace

void AddComposeParts(ClientParts& parts) {
  parts.compose = {RUNTIME_CLASS(CDoc), RUNTIME_CLASS(CComposeFrame), RUNTIME_CLASS(CFrameView)};
  parts.startNewMessage = [](CDocument* compose) {
    if (CComposeFrame* frame = ComposeFrameOf(compose)) frame->SetInitialFocus(FALSE);
  };
  // A message from a form: the form's text is the document's, its header file fills the fields.
  parts.startFromForm = [](CDocument* compose, const char* formPath) {
    if (CComposeFrame* frame = ComposeFrameOf(compose)) {
      frame->LoadFormHeader(formPath);
      frame->SetInitialFocus(FALSE);
    }
  };
  // These lists are appended to, so a second call would register both functions twice.
  parts.loadShowCommands.push_back(&CComposeFrame::LoadShowCmd);
  parts.saveSettings.push_back(&CComposeFrame::SaveShowCmd);
}

void AddReplyParts(ClientParts& parts) {
  parts.startReply = [](CDocument* compose, LPMESSAGE original, UINT mode) {
    CComposeFrame* frame = ComposeFrameOf(compose);
    if (!frame || !original) return;
    // InitReplyForward releases one reference; this one is taken for it, leaving the caller's own
    // intact.
    original->AddRef();
    frame->InitReplyForward(compose->GetTitle(), mode, original);
    if (mode != ID_FORWARD) frame->SetInitialFocus(TRUE);
  };
}
