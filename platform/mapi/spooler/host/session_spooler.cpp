#include "session_spooler.h"

#include "mapi_memory.h"

namespace spoolerhost {

uint64_t SystemClock::Milliseconds() { return GetTickCount64(); }

int64_t SystemClock::MailTime() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const int64_t kFrom1601To1970 = 116444736000000000LL;
  return ((static_cast<int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime) - kFrom1601To1970;
}

SessionSpooler::SessionSpooler(LPMDB store, spooler::SpoolerEvents* events) : store_(store) {
  spooler::SpoolerSetup setup;
  setup.clock = &clock_;
  setup.store = &store_;
  setup.events = events;
  setup.freeBuffer = mapicom::Memory().free;
  setup.pump = PumpWaitingMessages;
  setup.unload = [this] { host_.Unload(); };
  spooler_ = std::make_unique<spooler::Spooler>(setup);
}

std::unique_ptr<SessionSpooler> SessionSpooler::Start(LPMDB store, const TransportLogonInfo& info,
                                                      spooler::SpoolerEvents* events, UINT timerMs,
                                                      mapiproviders::ProviderError& error) {
  std::unique_ptr<SessionSpooler> s(new SessionSpooler(store, events));
  if (MapiFailed(s->host_.LogonAll(*s->spooler_, info, error))) return nullptr;
  if (timerMs) s->timer_ = std::make_unique<SpoolerTimer>(*s->spooler_, timerMs);
  return s;
}

void SessionSpooler::PollNow() {
  spooler_->RequestPoll();
  if (timer_) timer_->StepSoon();
}

SessionSpooler::~SessionSpooler() {
  timer_.reset();
  spooler_->Logoff();
}

}  // namespace spoolerhost
