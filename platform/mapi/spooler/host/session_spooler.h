// The spooler of one logon, put together: the transports of the profile logged on, the message store
// that receives and sends, and (in a process with a message loop) the timer that runs its steps.
#pragma once

#include <memory>

#include "spooler_loop.h"
#include "store_spool.h"
#include "transport_host.h"

namespace spoolerhost {

class SystemClock : public spooler::Clock {
 public:
  uint64_t Milliseconds() override;
  int64_t MailTime() override;
};

class SessionSpooler {
 public:
  // Logs the transports on; null with `error` set when one cannot be. `timerMs` 0: the owner calls Step.
  static std::unique_ptr<SessionSpooler> Start(LPMDB store, const TransportLogonInfo& info,
                                               spooler::SpoolerEvents* events, UINT timerMs,
                                               mapiproviders::ProviderError& error);
  // Logs off. Not to be destroyed from inside a transport call (use spooler().Logoff() there).
  ~SessionSpooler();
  SessionSpooler(const SessionSpooler&) = delete;
  SessionSpooler& operator=(const SessionSpooler&) = delete;

  spooler::Spooler& spooler() { return *spooler_; }
  // Every transport polls at the next step, which comes as soon as the message loop runs.
  void PollNow();

 private:
  SessionSpooler(LPMDB store, spooler::SpoolerEvents* events);

  SystemClock clock_;
  StoreSpool store_;
  TransportHost host_;
  std::unique_ptr<spooler::Spooler> spooler_;
  std::unique_ptr<SpoolerTimer> timer_;
};

}  // namespace spoolerhost
