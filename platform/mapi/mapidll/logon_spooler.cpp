#include "logon_spooler.h"

#include "boundary.h"

namespace mapidll {

namespace {

// Steps often enough for submissions to leave soon; polls come at the transports' own intervals, or at
// once on a new-mail registration.
constexpr UINT kStepIntervalMs = 2000;

}  // namespace

class LogonSpooler::NewMailPoll : public mapicom::ComObject<mapicom::INewMailPoll> {
 public:
  void STDMETHODCALLTYPE PollNow() override try {
    if (spooler_) spooler_->PollNow();
  } catch (...) {
    boundary::CaughtOutOfMemory();  // the poll is skipped; the next one comes by the timer
  }
  void Attach(spoolerhost::SessionSpooler* spooler) { spooler_ = spooler; }

 private:
  spoolerhost::SessionSpooler* spooler_ = nullptr;
};

LogonSpooler::LogonSpooler() : poll_(new NewMailPoll) {}

LogonSpooler::~LogonSpooler() {
  poll_->Attach(nullptr);  // stores may outlive the session
  poll_->Release();
}

mapicom::INewMailPoll* LogonSpooler::poll() const { return poll_; }

std::unique_ptr<LogonSpooler> LogonSpooler::Start(LPMDB store, const spoolerhost::TransportLogonInfo& info,
                                                  mapiproviders::ProviderError& error) {
  std::unique_ptr<LogonSpooler> s(new LogonSpooler);
  s->spooler_ = spoolerhost::SessionSpooler::Start(store, info, s.get(), kStepIntervalMs, error);
  if (!s->spooler_) return nullptr;
  s->poll_->Attach(s->spooler_.get());
  return s;
}

void LogonSpooler::Logoff(std::function<void()> whenOff) {
  poll_->Attach(nullptr);
  if (!spooler_->spooler().Logoff()) {
    whenOff_ = std::move(whenOff);  // LoggedOff comes when the running call has returned
    return;
  }
  whenOff();
}

// Reported from the end of the spooler's step: the spooler is still on the stack, so the owner is told
// from the message loop.
void LogonSpooler::LoggedOff() {
  std::function<void()> work;
  work.swap(whenOff_);
  if (work) spoolerhost::RunSoon(std::move(work));
}

}  // namespace mapidll
