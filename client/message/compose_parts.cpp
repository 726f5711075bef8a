#include "compose_parts.h"

#include "compose_frame.h"
#include "message_doc.h"

void AddComposeParts(ClientParts& parts) {
  parts.compose = {RUNTIME_CLASS(CDoc), RUNTIME_CLASS(CComposeFrame), RUNTIME_CLASS(CFrameView)};
  parts.startNewMessage = [](CDocument* compose) {
    POSITION at = compose->GetFirstViewPosition();
    CView* view = compose->GetNextView(at);
    if (auto* frame = view ? dynamic_cast<CComposeFrame*>(view->GetParentFrame()) : nullptr)
      frame->SetInitialFocus(FALSE);
  };
  parts.loadShowCommands.push_back(&CComposeFrame::LoadShowCmd);
  parts.saveSettings.push_back(&CComposeFrame::SaveShowCmd);
}
