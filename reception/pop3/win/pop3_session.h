// One POP3 mailbox session over a network object: login and count, then each waiting message retrieved into
// a file and, once the caller saved it, deleted on the server or remembered as received.
#pragma once
#include <cstdio>
#include <deque>
#include <optional>
#include <string>

#include "received_uids.h"
#include "xport_contract.h"

// Not an error: nothing was received, or the server refused a command.
constexpr SCODE kStatusNothingReceived = 2;

// Consecutive empty reads after which the user is asked whether to wait on.
constexpr long kEmptyReadLimit = 100000;

enum class PassProtocol { kNormal = 0, kRpop = 1, kApop = 2 };

struct Pop3Login {
  std::string name;
  std::string password;
  PassProtocol protocol = PassProtocol::kNormal;
  bool leaveMail = true;
};

// What the session needs from the module around it.
class Pop3Host {
 public:
  virtual SCODE YieldToSpooler() = 0;
  virtual void UnexpectedGreeting(const std::string& greeting) = 0;
  virtual void CommandRefused(const std::string& reply) = 0;
  virtual bool RetryAfterTimeout() = 0;

 protected:
  ~Pop3Host() = default;
};

class Pop3Session {
 public:
  Pop3Session(CNetworkBase* network, Pop3Host* host) : network_(network), host_(host) {}

  // Connects and logs in; the count of waiting messages, -1 on failure. With messages waiting the session
  // stays open. `received` keeps the ids of messages taken from a server that refuses LAST while mail stays
  // on it; it may be null.
  int Open(const Pop3Login& login, ReceivedUids* received);
  bool connected() const { return connected_; }
  int left() const { return static_cast<int>(pending_.size()); }

  // Retrieves the next waiting message into `file`, without the dot-stuffing. 0 when the whole message is in
  // the file; otherwise the status for the caller's Disconnect.
  SCODE Retrieve(FILE* file, const volatile bool& cancel);
  // After the retrieved message was saved: DELE unless mail stays, else the id is remembered. Quits after the
  // last message. 0, or the status for Disconnect.
  SCODE Saved();
  // Ends an open session: QUIT unless the network failed, then Close.
  void Disconnect(SCODE status);

 private:
  struct Pending {
    long number;
    std::string uid;
  };
  enum class Outcome { kPositive, kRefused, kFailed };

  // One reply line; a longer line is read to its end and the rest dropped. Nothing when the read failed.
  std::optional<std::string> ReadReply();
  // Sends the command and reads its reply into `reply`; an empty reply counts as failed.
  Outcome Command(const std::string& command, std::string* reply);
  // Ends a failed Open: QUIT after a refusal (shown to the user), not after a network failure.
  int FailOpen(Outcome outcome, const std::string& reply);
  void QueueByLast(long count, long last);
  Outcome QueueByUidl(ReceivedUids* received, std::string* reply);
  void Quit();

  CNetworkBase* network_;
  Pop3Host* host_;
  bool connected_ = false;
  bool leaveMail_ = true;
  ReceivedUids* received_ = nullptr;
  std::deque<Pending> pending_;
  std::optional<Pending> current_;
};
