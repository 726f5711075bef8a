#include "pop3_session.h"

#include <algorithm>
#include <set>
#include <vector>

#include "dot_unstuffer.h"
#include "pop3_replies.h"

namespace {

// RFC 1939 allows 512 octets per reply line.
constexpr int kReplyBufferSize = 1024;

}  // namespace

std::optional<std::string> Pop3Session::ReadReply() { return ReadReplyLine(network_, kReplyBufferSize); }

SCODE Pop3Session::StatusOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::kFailed:
      return MAPI_E_NETWORK_ERROR;
    case Outcome::kRefused:
      return E_FAIL;
    case Outcome::kPositive:
      break;
  }
  return 0;
}

Pop3Session::Outcome Pop3Session::Command(const std::string& command, std::string* reply) {
  if (!network_->Puts((command + "\r\n").c_str())) return Outcome::kFailed;
  std::optional<std::string> line = ReadReply();
  if (!line || line->empty()) return Outcome::kFailed;
  *reply = *line;
  return IsPositive(*reply) ? Outcome::kPositive : Outcome::kRefused;
}

int Pop3Session::left() const { return static_cast<int>(received_ ? listed_.size() : std::max(0L, last_ - next_ + 1)); }

int Pop3Session::FailOpen(Outcome outcome, const std::string& reply) {
  if (outcome == Outcome::kRefused) {
    host_->CommandRefused(reply);
    network_->Puts("QUIT\r\n");
  }
  network_->Close();
  listed_.clear();
  received_ = nullptr;
  next_ = 1;
  last_ = 0;
  return -1;
}

int Pop3Session::Open(const Pop3Login& login, ReceivedUids* received) {
  connected_ = false;
  listed_.clear();
  next_ = 1;
  last_ = 0;
  current_.reset();
  leaveMail_ = login.leaveMail;
  received_ = nullptr;
  if (!SendableLoginText(login.name) || !SendableLoginText(login.password)) return -1;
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
  bool lastKnown = !login.leaveMail;
  if (login.leaveMail) {
    outcome = Command("LAST", &reply);
    std::optional<long> answer = ReplyNumber(reply);
    if (outcome == Outcome::kFailed) return FailOpen(outcome, reply);
    lastKnown = outcome == Outcome::kPositive && answer;
    if (lastKnown) last = *answer;
  }
  std::string lastReply = reply;
  bool listed = false;
  if (received) {
    outcome = QueueByUidl(received, last, &listed, &reply);
    if (outcome != Outcome::kPositive) return FailOpen(outcome, reply);
  }
  if (!listed && !lastKnown) return FailOpen(Outcome::kRefused, lastReply);  // which messages are new is unknown
  if (listed) {
    received_ = received;
  } else {
    next_ = last + 1;  // the numbers alone: nothing is kept per message
    last_ = *count;
  }

  if (left() == 0) {
    Quit();
    return 0;
  }
  connected_ = true;
  return left();
}

Pop3Session::Outcome Pop3Session::QueueByUidl(ReceivedUids* received, long last, bool* listed, std::string* reply) {
  *listed = false;
  Outcome outcome = Command("UIDL", reply);
  if (outcome == Outcome::kRefused) return Outcome::kPositive;  // no ids: the numbers must do
  if (outcome != Outcome::kPositive) return outcome;
  bool loaded = received->Load();
  std::set<std::string> onServer;
  std::vector<long> toDelete;
  bool malformed = false;
  for (;;) {
    std::optional<std::string> line = ReadReply();
    if (!line) return Outcome::kFailed;
    if (*line == ".") break;
    std::optional<UidlEntry> entry = ParseUidlLine(*line);
    malformed = malformed || !entry;
    if (!entry || malformed) continue;
    onServer.insert(entry->uid);
    if (received->Contains(entry->uid)) {
      if (!leaveMail_) toDelete.push_back(entry->number);  // saved before: only its deletion was lost
    } else if (entry->number > last) {
      listed_.push_back({entry->number, entry->uid});
    }
  }
  if (malformed) {  // ids the listing cannot be trusted for: the numbers must do, and no message is lost
    listed_.clear();
    return Outcome::kPositive;
  }
  if (!loaded) {
    listed_.clear();
    *reply = "-ERR the list of received messages cannot be read";
    return Outcome::kRefused;
  }
  if (received->KeepOnly(onServer)) received->Save();
  for (long number : toDelete) {
    outcome = Delete(number, reply);
    if (outcome == Outcome::kFailed) return outcome;
  }
  *listed = true;
  return Outcome::kPositive;
}

Pop3Session::Outcome Pop3Session::Delete(long number, std::string* reply) {
  Outcome outcome = Command("DELE " + std::to_string(number), reply);
  if (outcome == Outcome::kRefused) host_->CommandRefused(*reply);
  return outcome;
}

SCODE Pop3Session::Retrieve(FILE* file, const volatile bool& cancel) {
  if (!connected_ || left() == 0) return kStatusNothingReceived;
  if (received_) {
    current_ = listed_.front();
    listed_.pop_front();
  } else {
    current_ = Pending{next_++, {}};
  }

  std::string reply;
  SCODE status = StatusOf(Command("RETR " + std::to_string(current_->number), &reply));
  if (status != 0) return status;

  DotUnstuffer unstuffer;
  DataReader reader(network_, host_);
  std::vector<char> buffer(kDataReadSize);
  std::string kept;
  while (!unstuffer.Ended()) {
    if (cancel) return MAPI_E_USER_CANCEL;
    int received = 0;
    SCODE status = reader.Read(buffer.data(), kDataReadSize, &received);
    if (status != 0) return status;
    if (received > 0) {
      kept.clear();
      unstuffer.Feed(buffer.data(), static_cast<size_t>(received), kept);
      if (fwrite(kept.data(), 1, kept.size(), file) != kept.size()) return MAPI_E_DISK_ERROR;
    }
    status = reader.Yield();
    if (status != 0) return status;
  }
  return 0;
}

SCODE Pop3Session::Saved(bool* remembered) {
  bool recorded = false;
  if (remembered) *remembered = false;
  if (!current_) return kStatusNothingReceived;
  Pending message = *current_;
  current_.reset();
  // Remembered before the deletion: a session cut before QUIT leaves it on the server, and the next one
  // deletes it without saving it again.
  if (received_) recorded = received_->Record(message.uid);
  if (remembered) *remembered = recorded;
  if (!leaveMail_) {
    std::string reply;
    SCODE status = StatusOf(Delete(message.number, &reply));
    if (status != 0) return status;
  }
  if (left() == 0) Quit();
  return 0;
}

std::optional<std::string> Pop3Session::Receipt() const {
  if (!received_ || !current_) return std::nullopt;
  return received_->path() + "\t" + received_->Line(current_->uid);
}

void Pop3Session::Skip() {
  current_.reset();
  if (connected_ && left() == 0) Quit();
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
  listed_.clear();
  received_ = nullptr;
  next_ = 1;
  last_ = 0;
  current_.reset();
}
