// The spooler: polls the transports, hands each waiting message a new message of the receive folder, gives
// each submitted message to a transport, and retries failed submissions later. It runs on the thread of the
// process that logged on, from that thread's message loop (Step), single-threaded.
//
// A transport may yield in the middle of a call (SpoolerYield pumps the process's messages, so Step, Cancel
// or Logoff can arrive from inside it): no poll, start or submission of a transport begins while a call of
// that transport runs. A logoff that arrives during a call asks the transport to stop and is completed once
// the call has returned.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mapi_spi.h"
#include "spool_ports.h"

namespace spooler {

// Seconds before a failed submission is tried again when the transport names no time of its own.
constexpr uint32_t kDefaultRetrySeconds = 300;

struct SpoolerSetup {
  Clock* clock = nullptr;
  SpoolStore* store = nullptr;
  SpoolerEvents* events = nullptr;
  LPFREEBUFFER freeBuffer = nullptr;  // frees what a message's GetProps hands back
  std::function<void()> pump;         // lets the process's messages run (SpoolerYield)
  std::function<void()> unload;       // frees the transport libraries, after the last deinitialisation
};

class Spooler {
 public:
  explicit Spooler(SpoolerSetup setup);
  Spooler(const Spooler&) = delete;
  Spooler& operator=(const Spooler&) = delete;

  // A transport joins in two steps, so that it can yield during its own logon: Reserve before
  // _TransportLogon, then Attach with what the logon gave, or Drop when it failed.
  int Reserve(const std::string& name);
  void Attach(int id, const XPProviderTable* table, LPXPLOGON session, ULONG logonFlags, uint32_t pollMinutes);
  void Drop(int id);

  // One round of work: due polls with their receptions, submissions whose time has come, idle calls.
  void Step();
  // Polls every transport at the next step (a new-mail registration asks for this).
  void RequestPoll();
  // Cancels the messages that transports are working on now.
  void CancelRunning();
  // Logs every transport off and deinitialises them; true when done. During a transport call it asks the
  // transport to stop and returns false: the logoff ends when the call has returned, and LoggedOff is
  // reported then. The owner keeps the spooler until LoggedOff.
  bool Logoff();
  bool LoggedOff() const { return state_ == State::LoggedOff; }

  // The transport support object's SpoolerYield: pumps, then non-zero when the transport must stop
  // (MAPI_W_CANCEL_MESSAGE: drop the message being received).
  SCODE SpoolerYield(int id);

 private:
  enum class State { Running, LoggingOff, LoggedOff };

  struct Transport {
    std::string name;
    const XPProviderTable* table = nullptr;
    LPXPLOGON session = nullptr;
    ULONG logonFlags = 0;
    uint64_t pollIntervalMs = 0;  // 0: polled on request only
    uint64_t nextPollAt = 0;
    bool attached = false;
    bool busy = false;  // a call of this transport is running
    bool pollRequested = false;
    bool cancel = false;       // the running message is to be dropped
    ULONG_PTR messageRef = 0;  // the reference of the running message
  };

  Transport* Find(int id);
  bool PollDue(const Transport& t, uint64_t now) const;
  void Receive(Transport& t);
  // One message: received, failed (the transport goes on with the next one), or the end of the round (the
  // transport has nothing more, or the store takes nothing).
  enum class Reception { kReceived, kFailed, kEnded };
  Reception ReceiveOne(Transport& t);
  void SubmitQueued();
  bool SubmitOne(Transport& t, const std::string& entryId);
  void FinishSent(const std::string& entryId, LPMESSAGE message);
  void Notify(Transport& t, ULONG flags);
  void CompleteLogoff();
  bool Running() const { return state_ == State::Running; }

  SpoolerSetup setup_;
  std::map<int, Transport> transports_;
  int nextId_ = 1;
  State state_ = State::Running;
  int depth_ = 0;                   // nesting of Step through yields
  std::set<std::string> inFlight_;  // submissions being worked on
  std::set<std::string> sent_;      // never sent twice, whatever the store still lists
  std::map<std::string, uint64_t> retryAt_;
};

}  // namespace spooler
