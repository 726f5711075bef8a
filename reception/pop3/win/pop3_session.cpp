#include "pop3_session.h"

#include <set>
#include <vector>

#include "dot_unstuffer.h"
#include "pop3_replies.h"

namespace {

// RFC 1939 allows 512 octets per reply line; the network object's Gets keeps one byte for the terminator.
constexpr int kReplyBufferSize = 1024;
// One read of a message takes whatever has arrived up to this size, so that a message that is already
// there costs one read and one yield rather than one per kilobyte.
constexpr int kRecvBufferSize = 64 * 1024;

}  // namespace

std::optional<std::string> Pop3Session::ReadReply() {
  std::vector<char> buffer(kReplyBufferSize);
  int length = network_->Gets(buffer.data(), kReplyBufferSize);
  if (length < 0) return std::nullopt;
  std::string reply(buffer.data(), static_cast<size_t>(length));
  // A full buffer means the line goes on: read it to its end so that the next reply starts on its own line.
  while (length == kReplyBufferSize - 1) {
    length = network_->Gets(buffer.data(), kReplyBufferSize);
    if (length < 0) return std::nullopt;
  }
  return reply;
}

Pop3Session::Outcome Pop3Session::Command(const std::string& command, std::string* reply) {
  if (!network_->Puts((command + "\r\n").c_str())) return Outcome::kFailed;
  std::optional<std::string> line = ReadReply();
  if (!line || line->empty()) return Outcome::kFailed;
  *reply = *line;
  return IsPositive(*reply) ? Outcome::kPositive : Outcome::kRefused;
}

int Pop3Session::FailOpen(Outcome outcome, const std::string& reply) {
  if (outcome == Outcome::kRefused) {
    host_->CommandRefused(reply);
    network_->Puts("QUIT\r\n");
  }
  network_->Close();
  pending_.clear();
  return -1;
}

int Pop3Session::Open(const Pop3Login& login, ReceivedUids* received) {
  connected_ = false;
  pending_.clear();
  current_.reset();
  leaveMail_ = login.leaveMail;
  received_ = nullptr;
  if (!network_->Connect()) return -1;

  std::optional<std::string> greeting = ReadReply();
  if (!greeting || greeting->empty()) {
    network_->Close();
    return -1;
  }
  if (!IsPositive(*greeting)) {
    host_->UnexpectedGreeting(*greeting);
    if (greeting->compare(0, 4, "-ERR") == 0) network_->Puts("QUIT\r\n");
    network_->Close();
    return -1;
  }

  std::string reply;
  Outcome outcome = Command("USER " + login.name, &reply);
  if (outcome != Outcome::kPositive) return FailOpen(outcome, reply);
  outcome = login.protocol == PassProtocol::kRpop ? Command("RPOP " + login.name, &reply)
                                                  : Command("PASS " + login.password, &reply);
  if (outcome != Outcome::kPositive) return FailOpen(outcome, reply);

  outcome = Command("STAT", &reply);
  std::optional<long> count = ReplyNumber(reply);
  if (outcome == Outcome::kPositive && !count) outcome = Outcome::kRefused;
  if (outcome != Outcome::kPositive) return FailOpen(outcome, reply);

  long last = 0;
  if (login.leaveMail) {
    outcome = Command("LAST", &reply);
    std::optional<long> answer = ReplyNumber(reply);
    if (outcome == Outcome::kPositive && answer) {
      last = *answer;
    } else if (outcome == Outcome::kRefused && received) {
      outcome = QueueByUidl(received, &reply);
      if (outcome != Outcome::kPositive) return FailOpen(outcome, reply);
      received_ = received;
    } else {
      return FailOpen(outcome == Outcome::kPositive ? Outcome::kRefused : outcome, reply);
    }
  }
  if (!received_) QueueByLast(*count, last);

  if (pending_.empty()) {
    Quit();
    return 0;
  }
  connected_ = true;
  return left();
}

void Pop3Session::QueueByLast(long count, long last) {
  for (long number = last + 1; number <= count; ++number) pending_.push_back({number, {}});
}

Pop3Session::Outcome Pop3Session::QueueByUidl(ReceivedUids* received, std::string* reply) {
  if (!received->Load()) {
    *reply = "-ERR the list of received messages cannot be read";
    return Outcome::kRefused;
  }
  Outcome outcome = Command("UIDL", reply);
  if (outcome != Outcome::kPositive) return outcome;
  std::set<std::string> onServer;
  for (;;) {
    std::optional<std::string> line = ReadReply();
    if (!line) return Outcome::kFailed;
    if (*line == ".") break;
    std::optional<UidlEntry> entry = ParseUidlLine(*line);
    if (!entry) continue;
    onServer.insert(entry->uid);
    if (!received->Contains(entry->uid)) pending_.push_back({entry->number, entry->uid});
  }
  received->KeepOnly(onServer);
  return Outcome::kPositive;
}

SCODE Pop3Session::Retrieve(FILE* file, const volatile bool& cancel) {
  if (!connected_ || pending_.empty()) return kStatusNothingReceived;
  current_ = pending_.front();
  pending_.pop_front();

  std::string reply;
  switch (Command("RETR " + std::to_string(current_->number), &reply)) {
    case Outcome::kFailed:
      return MAPI_E_NETWORK_ERROR;
    case Outcome::kRefused:
      return E_FAIL;
    case Outcome::kPositive:
      break;
  }

  DotUnstuffer unstuffer;
  std::vector<char> buffer(kRecvBufferSize);
  std::string kept;
  long emptyReads = 0;
  while (!unstuffer.Ended()) {
    if (cancel) return MAPI_E_USER_CANCEL;
    int received = network_->Recv(buffer.data(), kRecvBufferSize);
    if (received < 0) return MAPI_E_NETWORK_ERROR;
    if (received == 0) {
      if (++emptyReads >= kEmptyReadLimit) {
        if (!host_->RetryAfterTimeout()) return MAPI_E_NETWORK_ERROR;
        emptyReads = 0;
      }
    } else {
      emptyReads = 0;
      kept.clear();
      unstuffer.Feed(buffer.data(), static_cast<size_t>(received), kept);
      if (fwrite(kept.data(), 1, kept.size(), file) != kept.size()) return MAPI_E_DISK_ERROR;
    }
    SCODE yield = host_->YieldToSpooler();
    if (yield == MAPI_W_CANCEL_MESSAGE) return MAPI_E_USER_CANCEL;
    if (yield != 0) return kStatusNothingReceived;
  }
  return 0;
}

SCODE Pop3Session::Saved() {
  if (!current_) return kStatusNothingReceived;
  Pending message = *current_;
  current_.reset();
  if (!leaveMail_) {
    if (!network_->Puts(("DELE " + std::to_string(message.number) + "\r\n").c_str())) return MAPI_E_NETWORK_ERROR;
    std::optional<std::string> reply = ReadReply();
    if (!reply) return MAPI_E_NETWORK_ERROR;
    if (!IsPositive(*reply)) return kStatusNothingReceived;
  } else if (received_) {
    received_->Add(message.uid);
    received_->Save();
  }
  if (pending_.empty()) Quit();
  return 0;
}

void Pop3Session::Quit() {
  network_->Puts("QUIT\r\n");
  network_->Close();
  connected_ = false;
}

void Pop3Session::Disconnect(SCODE status) {
  if (connected_) {
    if (status != MAPI_E_NETWORK_ERROR) network_->Puts("QUIT\r\n");
    network_->Close();
  }
  connected_ = false;
  pending_.clear();
  current_.reset();
}
