// One POP3 mailbox session over a network object: login and count, then each waiting message retrieved into
// a file and, once the caller saved it, remembered as received and deleted on the server unless mail stays.
#pragma once
#include <cstdio>
#include <deque>
#include <optional>
#include <string>

#include "received_uids.h"
#include "session_host.h"

enum class PassProtocol { kNormal = 0, kRpop = 1, kApop = 2 };

struct Pop3Login {
  std::string name;
  std::string password;
  PassProtocol protocol = PassProtocol::kNormal;
  bool leaveMail = true;
};

class Pop3Session {
 public:
  Pop3Session(CNetworkBase* network, SessionHost* host) : network_(network), host_(host) {}

  // Connects and logs in; the count of waiting messages, -1 on failure (a login that cannot be sent fails
  // before connecting). With messages waiting the session stays open. `received` keeps the ids of the messages
  // received whenever the server lists ids (UIDL): those are not retrieved again, and without mail left on the
  // server they are deleted at once. It may be null.
  int Open(const Pop3Login& login, ReceivedUids* received);
  bool connected() const { return connected_; }
  int left() const;

  // Retrieves the next waiting message into `file`, without the dot-stuffing. 0 when the whole message is in
  // the file; otherwise the status for the caller's Disconnect.
  SCODE Retrieve(FILE* file, const volatile bool& cancel);
  // After the retrieved message was saved: its id is remembered (when the server gave ids), then DELE unless
  // mail stays. Quits after the last message. 0, or the status for Disconnect; *remembered says whether the
  // message counts as received all the same (a later session deletes it).
  SCODE Saved(bool* remembered = nullptr);
  // The retrieved message could not be saved: it stays on the server. Quits after the last message.
  void Skip();
  // The receipt the store keeps with the retrieved message until the session has recorded its id (the file of
  // the received ids, a tab, the line); nothing without ids.
  std::optional<std::string> Receipt() const;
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
  // The status of a message whose command had the outcome: 0, a network error, or a refusal.
  static SCODE StatusOf(Outcome outcome);
  // Ends a failed Open: QUIT after a refusal (shown to the user), not after a network failure.
  int FailOpen(Outcome outcome, const std::string& reply);
  // Queues the listed messages after `last` that were not received yet and deletes (unless mail stays) those
  // that were; nothing queued or deleted when the server refuses UIDL or lists a line that is no id
  // (*listed false).
  Outcome QueueByUidl(ReceivedUids* received, long last, bool* listed, std::string* reply);
  Outcome Delete(long number, std::string* reply);
  void Quit();

  CNetworkBase* network_;
  SessionHost* host_;
  bool connected_ = false;
  bool leaveMail_ = true;
  ReceivedUids* received_ = nullptr;  // set while the server's ids are known
  // Waiting messages: the listed ones, or (without ids) the numbers from next_ to last_.
  std::deque<Pending> listed_;
  long next_ = 1, last_ = 0;
  std::optional<Pending> current_;
};
