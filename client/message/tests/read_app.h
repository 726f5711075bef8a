// The read window's test program: the client with the mailbox family, the compose window and the read
// window, and a reply seam that records what it was asked to start.
#pragma once

#include <string>
#include <vector>

#include "framework.h"

struct StartedReply {
  CString title;        // of the compose window's document
  std::string subject;  // of the original message, as the store holds it
  UINT mode = 0;
};

std::vector<StartedReply>& StartedReplies();
