// POSTDESK.EXE: the mail client's application object and the parts of the client it is made of.
#include "frame_view.h"
#include "mail_app.h"
#include "option_commands.h"
#include "view_services.h"

// Page setup.
#include "page_setup.h"

// The compose window and sending.
#include "compose_parts.h"
// The store window, the message lists and the local character mapping.
#include "mailbox_parts.h"

// The signature and form windows.
#include "form_frame.h"
#include "local_mapping.h"
#include "message_window_parts.h"

// The address book dialog.
#include "address_book_command.h"

// The read windows' attachments.
#include "attachment_read_parts.h"

// The read window.
#include "read_parts.h"
// The text view's Set Tab Stops dialog.
#include "tab_stops_dialog.h"

namespace {

ClientParts PostdeskParts() {
  ClientParts parts;
  AddSettingsParts(parts);
  // Page setup.
  AddPageSetupPart(parts);
  // The message text view's client-wide settings, and each printed page's header and footer from the page setup.
  parts.loadSettings.push_back(&CFrameView::LoadSettings);
  parts.saveSettings.push_back(&CFrameView::SaveSettings);
  ViewServices.formatHeader = [](CString& text, int page, const char* name, time_t at, const CHeaderFields& fields) {
    ThePageSetup.FormatHeader(text, page, name, at, fields);
  };
  ViewServices.formatFooter = [](CString& text, int page, const char* name, time_t at, const CHeaderFields& fields) {
    ThePageSetup.FormatFooter(text, page, name, at, fields);
  };
  // The compose window and sending.
  AddComposeParts(parts);
  // The store window, the message lists and the local character mapping.
  AddMailboxParts(parts);
  // The signature and form windows; the form header maps the local character set.
  AddSignatureAndFormParts(parts);
  TheFormHeaderMapping.toLocal = [](CString& text) { ToLocalCharset(text); };
  TheFormHeaderMapping.fromLocal = [](CString& text) { FromLocalCharset(text); };
  // The address book dialog.
  AddAddressBookPart(parts);
  // The read window.
  AddReadParts(parts);
  // The text view's Set Tab Stops dialog.
  ViewServices.askTabStops = AskTabStops;
  // Replies and forwards.
  AddReplyParts(parts);
  // The read windows' attachments.
  AddReadWindowAttachments();
  return parts;
}

CMailApp theApp(PostdeskParts());

}  // namespace
