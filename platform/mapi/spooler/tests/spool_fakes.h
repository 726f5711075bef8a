// The spooler's surroundings for tests: a clock the test moves, a store of fake messages, a tally of events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_message.h"
#include "spooler.h"

namespace spooltest {

using spooler::SentAction;

// Supplies the three interfaces a Spooler works against, with state that a test can set and read
// directly. Time moves only when a test advances it. The store owns its messages through
// unique_ptr and hands out raw pointers, so a message can still be examined after the spooler has
// released it, and messages taken out of the queue move to retired instead of being destroyed.
// FakeSetup joins the pieces by address, so clock, store and events must outlive the spooler built
// from them.
struct TestClock : spooler::Clock {
  uint64_t ms = 1000;
  uint64_t Milliseconds() override { return ms; }
  // A fixed value whose two halves differ, so that swapped or repeated halves show up in a
  // delivery time.
  int64_t MailTime() override { return 0x0123456789ABCDEFLL; }
  void AdvanceSeconds(uint64_t s) { ms += s * 1000; }
};

// Inbound messages are kept apart until delivered; submissions are a queue of the test's messages.
struct TestStore : spooler::SpoolStore {
  std::vector<std::unique_ptr<FakeMessage>> inbound;
  std::vector<FakeMessage*> delivered, discarded;
  std::vector<std::unique_ptr<FakeMessage>> queue;
  struct Finished {
    std::string id;
    SentAction action;
    std::string folder;
  };
  std::vector<Finished> finished;
  bool keepSent = false;  // a store that fails to take sent messages out of the queue

  SCODE CreateInbound(LPMESSAGE* message) override {
    // The name is built before the message is added, so the first one is "in0".
    inbound.push_back(std::make_unique<FakeMessage>("in" + std::to_string(inbound.size())));
    *message = inbound.back().get();
    return S_OK;
  }
  SCODE DeliverInbound(LPMESSAGE message) override {
    delivered.push_back(static_cast<FakeMessage*>(message));
    return S_OK;
  }
  void DiscardInbound(LPMESSAGE message) override { discarded.push_back(static_cast<FakeMessage*>(message)); }
  std::vector<std::string> Submitted() override {
    std::vector<std::string> ids;
    for (auto& m : queue) ids.push_back(m->id());
    return ids;
  }
  SCODE OpenSubmitted(const std::string& id, LPMESSAGE* message) override {
    for (auto& m : queue)
      if (m->id() == id) {
        // The caller gets a reference of its own to release; the queue keeps the message alive
        // either way.
        m->AddRef();
        *message = m.get();
        return S_OK;
      }
    return MAPI_E_NOT_FOUND;
  }
  SCODE FinishSubmitted(const std::string& id, SentAction action, const std::string& folder) override {
    // Recorded before the refusal below, so a test sees the request even when the message stays in
    // the queue.
    finished.push_back({id, action, folder});
    if (keepSent) return MAPI_E_NO_ACCESS;
    for (size_t i = 0; i < queue.size(); ++i)
      if (queue[i]->id() == id) {
        // Pointers to the message may still be in use after this call, so it is kept. The erase
        // shifts the later entries, hence the break.
        retired.push_back(std::move(queue[i]));
        queue.erase(queue.begin() + i);
        break;
      }
    return S_OK;
  }
  FakeMessage* Submit(const std::string& id) {
    queue.push_back(std::make_unique<FakeMessage>(id));
    return queue.back().get();
  }
  std::vector<std::unique_ptr<FakeMessage>> retired;
};

struct TestEvents : spooler::SpoolerEvents {
  // Must be set before a logoff, as LoggedOff writes through it unchecked.
  std::vector<std::string>* log = nullptr;
  int received = 0, receiveFailed = 0, sent = 0, sendFailed = 0;
  uint32_t lastRetry = 0;
  void Received(const std::string&, LPMESSAGE) override { ++received; }
  void ReceiveFailed(const std::string&, SCODE) override { ++receiveFailed; }
  void Sent(const std::string&, LPMESSAGE) override { ++sent; }
  void SendFailed(const std::string&, LPMESSAGE, SCODE, uint32_t retry) override {
    ++sendFailed;
    lastRetry = retry;
  }
  void LoggedOff() override { log->push_back("logged off"); }
};

// The spooler's setup over the fakes; `pump` and `unload` are the test's own.
inline spooler::SpoolerSetup FakeSetup(TestClock& clock, TestStore& store, TestEvents& events,
                                       std::function<void()> pump, std::function<void()> unload) {
  spooler::SpoolerSetup setup;
  setup.clock = &clock;
  setup.store = &store;
  setup.events = &events;
  // Has to match the allocator that FakeMessage::GetProps uses.
  setup.freeBuffer = mapicom::Memory().free;
  setup.pump = std::move(pump);
  setup.unload = std::move(unload);
  return setup;
}

}  // namespace spooltest
