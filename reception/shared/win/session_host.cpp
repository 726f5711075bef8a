#include "session_host.h"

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
