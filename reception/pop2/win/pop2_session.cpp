/*
 * Keeps a POP2 conversation in step through three fields: whether the connection is up, how many
 * messages are still to be selected, and the length announced for the next one. After Open the
 * caller runs Select, Download and Acknowledge in that order for each message, and Acknowledge
 * stores the length that the next Select uses. A step that fails after Open leaves the connection
 * as it is, so the caller passes the status to Disconnect.
 */
#include "pop2_session.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "pop2_replies.h"

namespace {

constexpr int kLoginReplySize = 256;
constexpr int kLengthReplySize = 1024;

}  // namespace

int Pop2Session::Open(const std::string& loginName, const std::string& password) {
  connected_ = false;
  count_ = 0;
  pendingLength_ = -1;
  if (!SendableLoginText(loginName) || !SendableLoginText(password)) return -1;
  if (!network_->Connect()) return -1;

  std::optional<std::string> greeting = ReadReplyLine(network_, kLoginReplySize);
  if (!greeting || greeting->empty()) {
    network_->Close();
    return -1;
  }
  if (!IsPop2Greeting(*greeting)) {
    host_->UnexpectedGreeting(*greeting);
    network_->Close();
    return -1;
  }
  std::optional<std::string> reply;
  // A failed send leaves `reply` empty, so it ends in the same branch as a failed read or a reply
  // without a count.
  if (network_->Puts(("HELO " + loginName + " " + password + "\r\n").c_str()))
    reply = ReadReplyLine(network_, kLoginReplySize);
  std::optional<long> count = reply ? MessageCount(*reply) : std::nullopt;
  if (!count) {
    network_->Close();
    return -1;
  }
  if (*count == 0) {
    Quit();
    return 0;
  }
  connected_ = true;
  count_ = static_cast<int>(*count);
  return count_;
}

SCODE Pop2Session::Select() {
  if (!connected_ || count_ == 0) return kStatusNothingReceived;
  // Counted down before the transfer, so that the last message is acknowledged at zero and
  // Acknowledge then quits: a count of 2 gives 1, then 0.
  --count_;
  if (pendingLength_ < 0) {
    if (!network_->Puts("READ\r\n")) return MAPI_E_NETWORK_ERROR;
    std::optional<std::string> reply = ReadReplyLine(network_, kLengthReplySize);
    std::optional<long> length = reply ? MessageLength(*reply) : std::nullopt;
    if (!length) return MAPI_E_NETWORK_ERROR;
    pendingLength_ = *length;
  }
  // "=0" names no message: RETR would be out of turn, and an empty message is not one the server holds.
  return pendingLength_ == 0 ? kStatusNothingReceived : 0;
}

SCODE Pop2Session::Download(FILE* file, const volatile bool& cancel) {
  if (!network_->Puts("RETR\r\n")) return MAPI_E_NETWORK_ERROR;
  DataReader reader(network_, host_);
  std::vector<char> buffer(kDataReadSize);
  // Never more than the announced length is asked for: what a server sends beyond it stays unread.
  while (pendingLength_ > 0 && !cancel) {
    int received = 0;
    SCODE status =
        reader.Read(buffer.data(), static_cast<int>(std::min<long>(kDataReadSize, pendingLength_)), &received);
    if (status != 0) return status;
    if (received > 0) {
      if (fwrite(buffer.data(), 1, static_cast<size_t>(received), file) != static_cast<size_t>(received))
        return MAPI_E_DISK_ERROR;
      pendingLength_ -= received;
    }
    status = reader.Yield();
    if (status != 0) return status;
  }
  // A cancel that comes with the last byte still counts: the file may be whole, but the status is
  // kStatusCancelled.
  return cancel ? kStatusCancelled : 0;
}

Pop2Session::Acknowledgement Pop2Session::Acknowledge(bool keep) {
  pendingLength_ = -1;
  if (!network_->Puts(keep ? "ACKS\r\n" : "ACKD\r\n")) return Acknowledgement::kNotSent;
  std::optional<std::string> reply = ReadReplyLine(network_, kLengthReplySize);
  std::optional<long> length = reply ? MessageLength(*reply) : std::nullopt;
  if (!length) return Acknowledgement::kNoNextLength;
  pendingLength_ = *length;
  // The reply to the last acknowledgement is read before QUIT goes out.
  if (count_ == 0) Quit();
  return Acknowledgement::kDone;
}

void Pop2Session::Quit() {
  network_->Puts("QUIT\r\n");
  network_->Close();
  connected_ = false;
  pendingLength_ = -1;
}

void Pop2Session::Disconnect(SCODE status) {
  if (connected_) {
    // A lost connection gets no QUIT. After Quit `connected_` is false, so the network is not
    // closed a second time.
    if (status != MAPI_E_NETWORK_ERROR) network_->Puts("QUIT\r\n");
    network_->Close();
  }
  connected_ = false;
  count_ = 0;
  pendingLength_ = -1;
}
