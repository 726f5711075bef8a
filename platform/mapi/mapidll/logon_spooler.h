// The spooler a logon starts in its own process: the profile's transports on the session's default store,
// stepped by a thread timer of the process's message loop, single-threaded. A logoff that arrives while a
// transport call runs (from inside its yield) is finished once that call has returned.
#pragma once

#include <functional>
#include <memory>

#include "com_object.h"
#include "session_spooler.h"
#include "store_provider.h"

namespace mapidll {

class LogonSpooler : private spooler::SpoolerEvents {
 public:
  static std::unique_ptr<LogonSpooler> Start(LPMDB store, const spoolerhost::TransportLogonInfo& info,
                                             mapiproviders::ProviderError& error);
  ~LogonSpooler();
  LogonSpooler(const LogonSpooler&) = delete;
  LogonSpooler& operator=(const LogonSpooler&) = delete;

  // For the stores the session opens; asks this spooler until Logoff.
  mapicom::INewMailPoll* poll() const;

  // Logs the transports off. `whenOff` runs once they are: before Logoff returns, or from the message loop
  // after the running transport call has returned. It may destroy this object.
  void Logoff(std::function<void()> whenOff);

 private:
  class NewMailPoll;
  LogonSpooler();

  void Received(const std::string&, LPMESSAGE) override {}
  void ReceiveFailed(const std::string&, SCODE) override {}
  void Sent(const std::string&, LPMESSAGE) override {}
  void SendFailed(const std::string&, LPMESSAGE, SCODE, uint32_t) override {}
  void LoggedOff() override;

  std::unique_ptr<spoolerhost::SessionSpooler> spooler_;
  NewMailPoll* poll_;
  std::function<void()> whenOff_;
};

}  // namespace mapidll
