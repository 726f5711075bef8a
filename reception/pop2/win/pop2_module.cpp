#include "pop2_module.h"

#include "boundary.h"

namespace {

const ModuleTraits kTraits = {"pop-2", 109, "POP2", 1301, 1399, 1302, "Pop-2 Module", {961, true}};

}  // namespace

CPOP2::CPOP2(CXportSupport* support, const char* section) : CLogonObject(support), ProtocolModule(section, kTraits) {}

int CPOP2::Waiting(const char* loginName, const char* password) {
  cancel_ = false;
  if (!loginName || !*loginName || !password || !*password || !session_) return -1;
  if (!StartSession(loginName, password)) return -1;
  return session_->Open(loginName, password);
}

SCODE WINAPI CPOP2::Receive(IMessage* message) try {
  cancel_ = false;
  if (!session_ || !session_->connected() || session_->count() == 0) return kStatusNothingReceived;

  SCODE status = session_->Select();
  if (status != 0) return Disconnect(status);
  FILE* file = OpenTemporaryFile();
  if (!file) return Disconnect(kStatusNothingReceived);
  status = session_->Download(file, cancel_);
  if (status != 0) return Disconnect(status);
  CloseTemporaryFile();

  // A message that cannot be converted or saved stays on the server (ACKS), and the session goes on.
  SCODE saved = Convert(message);
  if (saved == 0) saved = message->SaveChanges(0);
  return Acknowledge(saved);
} catch (...) {
  return Disconnect(boundary::FailureStatus());
}

SCODE CPOP2::Acknowledge(SCODE saved) {
  // A message that was not saved stays on the server.
  switch (session_->Acknowledge(saved != 0 || leaveMail_)) {
    case Pop2Session::Acknowledgement::kDone:
      break;
    case Pop2Session::Acknowledgement::kNotSent:
      return Disconnect(MAPI_E_NETWORK_ERROR);
    case Pop2Session::Acknowledgement::kNoNextLength:
      // The server has had the acknowledgement (after ACKD it has let go of the message): a saved message is
      // the store's, and only the session ends.
      Disconnect(MAPI_E_NETWORK_ERROR);
      return saved == 0 ? saved : MAPI_E_NETWORK_ERROR;
  }
  if (!session_->connected()) RemoveTemporaryFile();
  return saved;
}
