// POSTDESK.EXE: the mail client's application object and the parts of the client it is made of.
#include "frame_view.h"
#include "mail_app.h"

namespace {

ClientParts PostdeskParts() {
  ClientParts parts;
  // The message text view's client-wide settings.
  parts.loadSettings.push_back(&CFrameView::LoadSettings);
  parts.saveSettings.push_back(&CFrameView::SaveSettings);
  return parts;
}

CMailApp theApp(PostdeskParts());

}  // namespace
