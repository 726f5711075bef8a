// POSTDESK.EXE: the mail client's application object and the parts of the client it is made of.
#include "mail_app.h"

namespace {

ClientParts PostdeskParts() { return ClientParts(); }

CMailApp theApp(PostdeskParts());

}  // namespace
