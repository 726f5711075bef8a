#include "spooler.h"

#include <utility>

#include "boundary.h"

namespace spooler {

namespace {

using boundary::BusyScope;

// A received message counts only when the transport says it filled it: statuses 1 and 2 and errors give
// nothing.
bool Received(SCODE status) {
  return !MapiFailed(status) && status != XP_NOTHING_RECEIVED && status != XP_RECEIVE_CANCELLED;
}

}  // namespace

Spooler::Spooler(SpoolerSetup setup) : setup_(std::move(setup)) {}

int Spooler::Reserve(const std::string& name) {
  int id = nextId_++;
  Transport& t = transports_[id];
  t.name = name;
  t.busy = true;  // the logon is a call of the transport
  return id;
}

void Spooler::Attach(int id, const XPProviderTable* table, LPXPLOGON session, ULONG logonFlags, uint32_t pollMinutes) {
  Transport* t = Find(id);
  if (!t) return;
  t->table = table;
  t->session = session;
  t->logonFlags = logonFlags;
  t->pollIntervalMs = static_cast<uint64_t>(pollMinutes) * 60 * 1000;
  t->nextPollAt = setup_.clock->Milliseconds();  // the first timed poll comes at once
  t->attached = true;
  t->busy = false;
}

void Spooler::Drop(int id) { transports_.erase(id); }

Spooler::Transport* Spooler::Find(int id) {
  auto it = transports_.find(id);
  return it == transports_.end() ? nullptr : &it->second;
}

void Spooler::RequestPoll() {
  for (auto& [id, t] : transports_) t.pollRequested = true;
}

bool Spooler::PollDue(const Transport& t, uint64_t now) const {
  if (!(t.logonFlags & LOGON_SP_POLL)) return false;
  return t.pollRequested || (t.pollIntervalMs > 0 && now >= t.nextPollAt);
}

void Spooler::Step() {
  if (!Running()) return;
  ++depth_;
  for (auto& [id, t] : transports_) {
    if (!Running()) break;
    if (!t.attached || t.busy) continue;
    if (PollDue(t, setup_.clock->Milliseconds())) Receive(t);
  }
  if (Running()) SubmitQueued();
  for (auto& [id, t] : transports_) {
    if (!Running()) break;
    if (t.attached && !t.busy && (t.logonFlags & LOGON_SP_IDLE)) {
      BusyScope busy(t.busy);
      t.table->Idle(t.session, 0);
    }
  }
  --depth_;
  if (depth_ == 0 && state_ == State::LoggingOff) CompleteLogoff();
}

void Spooler::Notify(Transport& t, ULONG flags) {
  ULONG f = flags;
  t.table->TransportNotify(t.session, &f, t.messageRef);
}

void Spooler::Receive(Transport& t) {
  t.pollRequested = false;
  if (t.pollIntervalMs > 0) t.nextPollAt = setup_.clock->Milliseconds() + t.pollIntervalMs;
  ULONG waiting = 0;
  {
    BusyScope busy(t.busy);
    t.table->Poll(t.session, &waiting);
  }
  if (waiting == 0 || !Running()) return;
  Notify(t, NOTIFY_BEGIN_INBOUND);
  for (ULONG i = 0; i < waiting && Running(); ++i)
    if (ReceiveOne(t) == Reception::kEnded) break;
  if (Running()) Notify(t, NOTIFY_END_INBOUND);
}

Spooler::Reception Spooler::ReceiveOne(Transport& t) {
  LPMESSAGE message = nullptr;
  SCODE status = setup_.store->CreateInbound(&message);
  if (MapiFailed(status)) {
    setup_.events->ReceiveFailed(t.name, status);
    return Reception::kEnded;
  }
  t.messageRef = 0;
  t.cancel = false;
  {
    BusyScope busy(t.busy);
    status = t.table->StartMessage(t.session, 0, message, &t.messageRef);
    ULONG endFlags = 0;
    t.table->EndMessage(t.messageRef, &endFlags);
  }
  t.cancel = false;
  t.messageRef = 0;
  if (status == XP_NOTHING_RECEIVED) {  // the transport has nothing more this round
    setup_.store->DiscardInbound(message);
    message->Release();
    return Reception::kEnded;
  }
  if (Received(status)) {
    SPropValue delivered = {};
    delivered.ulPropTag = PR_MESSAGE_DELIVERY_TIME;
    int64_t now = setup_.clock->MailTime();
    delivered.Value.ft.dwLowDateTime = static_cast<DWORD>(now);
    delivered.Value.ft.dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(now) >> 32);
    status = message->SetProps(1, &delivered, nullptr);
    if (!MapiFailed(status)) status = setup_.store->DeliverInbound(message);
  } else if (!MapiFailed(status)) {
    status = MAPI_E_NOT_FOUND;  // nothing was received: a cancel stopped it, or a warning no transport gives
  }
  if (MapiFailed(status)) {
    setup_.store->DiscardInbound(message);
    setup_.events->ReceiveFailed(t.name, status);
  } else {
    setup_.events->Received(t.name, message);
  }
  message->Release();
  return MapiFailed(status) ? Reception::kFailed : Reception::kReceived;
}

void Spooler::SubmitQueued() {
  // Outbound mail goes to the first transport; it waits while that transport is busy.
  Transport* out = nullptr;
  for (auto& [id, t] : transports_)
    if (t.attached) {
      out = &t;
      break;
    }
  if (!out || out->busy) return;
  bool begun = false;
  for (const std::string& entryId : setup_.store->Submitted()) {
    if (!Running() || out->busy) break;
    if (inFlight_.count(entryId) || sent_.count(entryId)) continue;
    auto retry = retryAt_.find(entryId);
    if (retry != retryAt_.end() && setup_.clock->Milliseconds() < retry->second) continue;
    if (!begun) {
      Notify(*out, NOTIFY_BEGIN_OUTBOUND);
      begun = true;
    }
    SubmitOne(*out, entryId);
  }
  if (begun && Running()) Notify(*out, NOTIFY_END_OUTBOUND);
}

bool Spooler::SubmitOne(Transport& t, const std::string& entryId) {
  LPMESSAGE message = nullptr;
  SCODE status = setup_.store->OpenSubmitted(entryId, &message);
  if (MapiFailed(status)) return false;  // withdrawn meanwhile
  inFlight_.insert(entryId);
  ULONG retrySeconds = 0;
  t.messageRef = 0;
  t.cancel = false;
  {
    BusyScope busy(t.busy);
    status = t.table->SubmitMessage(t.session, 0, message, &t.messageRef, &retrySeconds);
    ULONG endFlags = 0;
    t.table->EndMessage(t.messageRef, &endFlags);
  }
  t.cancel = false;
  t.messageRef = 0;
  if (status == S_OK) {
    retryAt_.erase(entryId);
    sent_.insert(entryId);
    FinishSent(entryId, message);
    setup_.events->Sent(t.name, message);
  } else {
    uint32_t wait = retrySeconds ? retrySeconds : kDefaultRetrySeconds;
    retryAt_[entryId] = setup_.clock->Milliseconds() + static_cast<uint64_t>(wait) * 1000;
    setup_.events->SendFailed(t.name, message, status, wait);
  }
  message->Release();
  inFlight_.erase(entryId);
  return status == S_OK;
}

void Spooler::FinishSent(const std::string& entryId, LPMESSAGE message) {
  SizedSPropTagArray<2> tags = {2, {PR_DELETE_AFTER_SUBMIT, PR_SENTMAIL_ENTRYID}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  SentAction action = SentAction::Keep;
  std::string folder;
  if (!MapiFailed(message->GetProps(tags.get(), &count, &values)) && values && count == 2) {
    if (values[0].ulPropTag == PR_DELETE_AFTER_SUBMIT && values[0].Value.b) {
      action = SentAction::Delete;
    } else if (values[1].ulPropTag == PR_SENTMAIL_ENTRYID && values[1].Value.bin.cb > 0) {
      action = SentAction::MoveTo;
      folder.assign(reinterpret_cast<const char*>(values[1].Value.bin.lpb), values[1].Value.bin.cb);
    }
  }
  if (values) setup_.freeBuffer(values);
  setup_.store->FinishSubmitted(entryId, action, folder);
}

void Spooler::CancelRunning() {
  for (auto& [id, t] : transports_) {
    if (!t.attached || !t.busy) continue;
    t.cancel = true;
    Notify(t, NOTIFY_CANCEL_MESSAGE);
  }
}

SCODE Spooler::SpoolerYield(int id) {
  if (setup_.pump) setup_.pump();
  Transport* t = Find(id);
  if (!Running() || !t) return MAPI_E_USER_CANCEL;
  return t->cancel ? MAPI_W_CANCEL_MESSAGE : S_OK;
}

bool Spooler::Logoff() {
  if (state_ == State::LoggedOff) return true;
  state_ = State::LoggingOff;
  bool running = false;
  for (auto& [id, t] : transports_) {
    if (!t.busy) continue;
    running = true;
    if (t.attached && t.messageRef) {
      t.cancel = true;
      Notify(t, NOTIFY_CANCEL_MESSAGE);
    }
  }
  if (running || depth_ > 0) return false;
  CompleteLogoff();
  return true;
}

void Spooler::CompleteLogoff() {
  std::vector<const XPProviderTable*> libraries;
  for (auto& [id, t] : transports_) {
    if (!t.attached) continue;
    t.table->TransportLogoff(t.session, 0);
    bool known = false;
    for (const XPProviderTable* table : libraries) known = known || table == t.table;
    if (!known) libraries.push_back(t.table);
  }
  for (const XPProviderTable* table : libraries) table->DeinitTransport(0);
  transports_.clear();
  if (setup_.unload) setup_.unload();
  state_ = State::LoggedOff;
  setup_.events->LoggedOff();
}

}  // namespace spooler
