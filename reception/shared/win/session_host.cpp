#include "session_host.h"

#include <vector>

const char kUnsendableLoginText[] = "The login name or password holds a line break and cannot be sent to the server.";

bool SendableLoginText(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

std::optional<std::string> ReadReplyLine(CNetworkBase* network, int bufferSize) {
  std::vector<char> buffer(static_cast<size_t>(bufferSize));
  int length = network->Gets(buffer.data(), bufferSize);
  if (length < 0) return std::nullopt;
  std::string reply(buffer.data(), static_cast<size_t>(length));
  // A full buffer means the line goes on: read it to its end so that the next reply starts on its own line.
  while (length == bufferSize - 1) {
    length = network->Gets(buffer.data(), bufferSize);
    if (length < 0) return std::nullopt;
  }
  return reply;
}

SCODE DataReader::Read(char* buffer, int size, int* received) {
  *received = network_->Recv(buffer, size);
  if (*received < 0) return MAPI_E_NETWORK_ERROR;
  if (*received > 0) {
    emptyReads_ = 0;
  } else if (++emptyReads_ >= kEmptyReadLimit) {
    if (!host_->RetryAfterTimeout()) return MAPI_E_NETWORK_ERROR;
    emptyReads_ = 0;
  }
  return 0;
}

SCODE DataReader::Yield() {
  SCODE yield = host_->YieldToSpooler();
  if (yield == MAPI_W_CANCEL_MESSAGE) return MAPI_E_USER_CANCEL;
  return yield == 0 ? 0 : kStatusNothingReceived;
}
