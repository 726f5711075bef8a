// POSTDESK.EXE: the mail client's application object and the parts of the client it is made of.
#include "mail_app.h"
#include "mailbox_parts.h"

namespace {

ClientParts PostdeskParts() {
  ClientParts parts;
  AddMailboxParts(parts);
  return parts;
}

CMailApp theApp(PostdeskParts());

}  // namespace
