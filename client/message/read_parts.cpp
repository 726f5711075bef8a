/*
 * Adds the read window's document, frame and view classes and its show-command load and save to
 * ClientParts.
 */
#include "read_parts.h"

#include "frame_view.h"
#include "message_doc.h"
#include "read_frame.h"

void AddReadParts(ClientParts& parts) {
  parts.read = {RUNTIME_CLASS(CDoc), RUNTIME_CLASS(CReadFrame), RUNTIME_CLASS(CFrameView)};
  parts.loadShowCommands.push_back(&CReadFrame::LoadShowCmd);
  parts.saveSettings.push_back(&CReadFrame::SaveShowCmd);
}
