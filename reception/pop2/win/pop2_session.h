// One POP2 mailbox session over a network object: HELO gives the count of messages; each message is selected
// (READ for the first only), retrieved with RETR into a file of exactly its announced length and acknowledged
// with ACKS or ACKD, whose reply announces the length of the next one.
#pragma once
#include <cstdio>
#include <string>

#include "session_host.h"

// Not an error: a cancel stopped the download and nothing was received.
constexpr SCODE kStatusCancelled = 1;

class Pop2Session {
 public:
  Pop2Session(CNetworkBase* network, SessionHost* host) : network_(network), host_(host) {}

  // Connects and logs in: the count of messages, -1 on failure (a login that cannot be sent fails before
  // connecting). With messages waiting the session stays open; with none it quits.
  int Open(const std::string& loginName, const std::string& password);
  bool connected() const { return connected_; }
  // Messages still to be received.
  int count() const { return count_; }

  // Takes the next message, with READ when its length is not known yet. 0, or the status for the caller's
  // Disconnect (kStatusNothingReceived when the server has no such message).
  SCODE Select();
  // RETR, and exactly the announced length into `file`. 0 when the message is whole, kStatusCancelled when
  // `cancel` was set meanwhile, else the status for Disconnect.
  SCODE Download(FILE* file, const volatile bool& cancel);
  enum class Acknowledgement { kDone, kNotSent, kNoNextLength };
  // ACKS (`keep`) or ACKD; the reply is the next message's length. Quits after the last message.
  Acknowledgement Acknowledge(bool keep);
  // Ends an open session: QUIT unless the network failed, then Close.
  void Disconnect(SCODE status);

 private:
  void Quit();

  CNetworkBase* network_;
  SessionHost* host_;
  bool connected_ = false;
  int count_ = 0;
  long pendingLength_ = -1;  // -1 until READ or an acknowledgement tells it
};
