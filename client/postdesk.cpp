// POSTDESK.EXE: the mail client's application object and the parts of the client it is made of.
#include "mail_app.h"
#include "option_commands.h"

// Page setup.
#include "page_setup.h"

// The store window, the message lists and the local character mapping.
#include "mailbox_parts.h"

namespace {

ClientParts PostdeskParts() {
  ClientParts parts;
  AddSettingsParts(parts);
  // Page setup.
  AddPageSetupPart(parts);
  // The store window, the message lists and the local character mapping.
  AddMailboxParts(parts);
  return parts;
}

CMailApp theApp(PostdeskParts());

}  // namespace
