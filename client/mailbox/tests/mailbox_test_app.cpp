// The mailbox test program's application object: the mailbox family alone.
#include "mailbox_app.h"

namespace {

CMailboxApp theApp;

}  // namespace
