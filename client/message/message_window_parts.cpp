/*
 * Registers the signature and form windows with the program: the classes of each template, the
 * hooks for their show states and the functions that start them. Both use CFrameView as their
 * view.
 */
#include "message_window_parts.h"

#include "form_frame.h"
#include "frame_view.h"
#include "message_doc.h"
#include "signature_frame.h"

void AddSignatureAndFormParts(ClientParts& parts) {
  parts.signature = {RUNTIME_CLASS(CDocNoSave), RUNTIME_CLASS(CSignatureFrame), RUNTIME_CLASS(CFrameView)};
  parts.form = {RUNTIME_CLASS(CDoc), RUNTIME_CLASS(CFormFrame), RUNTIME_CLASS(CFrameView)};
  // The hooks are appended, so entries already in the lists stay.
  parts.loadShowCommands.push_back(&CSignatureFrame::LoadShowCmd);
  parts.loadShowCommands.push_back(&CFormFrame::LoadShowCmd);
  parts.saveSettings.push_back(&CSignatureFrame::SaveShowCmd);
  parts.saveSettings.push_back(&CFormFrame::SaveShowCmd);
  parts.startSignature = StartSignatureWindow;
  parts.startForm = StartFormWindow;
}
