// What the spooler needs around it: a clock, the message store it delivers into and takes submissions from,
// and someone to tell what happened. Kept abstract so that the scheduling can be driven by tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mapi_early.h"

namespace spooler {

class Clock {
 public:
  virtual uint64_t Milliseconds() = 0;  // monotonic; schedules polls and retries
  virtual int64_t MailTime() = 0;       // now, in 100-nanosecond units since 1 January 1970
};

enum class SentAction { Keep, Delete, MoveTo };

class SpoolStore {
 public:
  // A new message in the receive folder that nobody sees until it is delivered; whatever the transport
  // saves into it stays hidden, and a crash before delivery leaves nothing.
  virtual SCODE CreateInbound(LPMESSAGE* message) = 0;
  // Makes the message visible in the receive folder and fires the store's new-mail notification.
  virtual SCODE DeliverInbound(LPMESSAGE message) = 0;
  // Removes whatever the message left behind. The caller still releases it.
  virtual void DiscardInbound(LPMESSAGE message) = 0;

  // Entry identifiers of the submitted messages, in the order of submission.
  virtual std::vector<std::string> Submitted() = 0;
  virtual SCODE OpenSubmitted(const std::string& entryId, LPMESSAGE* message) = 0;
  // The message was sent: it leaves the queue, and is deleted, moved to `folder` or kept where it is.
  virtual SCODE FinishSubmitted(const std::string& entryId, SentAction action, const std::string& folder) = 0;
};

class SpoolerEvents {
 public:
  virtual void Received(const std::string& transport, LPMESSAGE message) = 0;
  virtual void ReceiveFailed(const std::string& transport, SCODE status) = 0;
  virtual void Sent(const std::string& transport, LPMESSAGE message) = 0;
  virtual void SendFailed(const std::string& transport, LPMESSAGE message, SCODE status, uint32_t retrySeconds) = 0;
  virtual void LoggedOff() = 0;
};

}  // namespace spooler
