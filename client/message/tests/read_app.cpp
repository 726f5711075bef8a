/*
 * Builds the mailbox application from the mailbox, compose and read parts but swaps in a recorder
 * for starting replies, so tests can see in StartedReplies() which replies were requested.
 */
#include "read_app.h"

#include "compose_parts.h"
#include "mailbox_app.h"
#include "mailbox_parts.h"
#include "mapi_loader.h"
#include "read_parts.h"

namespace {

void RecordReply(CDocument* compose, LPMESSAGE original, UINT mode) {
  StartedReply started;
  started.title = compose->GetTitle();
  started.mode = mode;
  SizedSPropTagArray<1> subject = {1, {PR_SUBJECT}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  if (original && original->GetProps(subject.get(), &count, &values) == S_OK && values[0].ulPropTag == PR_SUBJECT)
    started.subject = values[0].Value.lpszA;
  if (values) Mapi.freeBuffer(values);
  StartedReplies().push_back(started);
}

ClientParts ReadTestParts() {
  ClientParts parts;
  AddMailboxParts(parts);
  AddComposeParts(parts);
  AddReadParts(parts);
  // Set after the Add calls so that none of them can overwrite it.
  parts.startReply = RecordReply;
  return parts;
}

CMailboxApp theApp(ReadTestParts());

}  // namespace

std::vector<StartedReply>& StartedReplies() {
  static std::vector<StartedReply> replies;
  return replies;
}
