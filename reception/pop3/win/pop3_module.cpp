#include "pop3_module.h"

#include <filesystem>

#include "boundary.h"
#include "modal.h"

namespace {

const ModuleTraits kTraits = {"pop-3", 110, "POP3", 1401, 1499, 1402, "Pop-3 Module", {963, false}};

}  // namespace

CPOP3::CPOP3(CXportSupport* support, const char* section) : CLogonObject(support), ProtocolModule(section, kTraits) {}

void CPOP3::ReadOwnSettings() {
  std::string protocol = ProfileKey("PassProtocol", "Normal");
  if (protocol == "Normal") protocol_ = PassProtocol::kNormal;
  if (protocol == "RPOP") protocol_ = PassProtocol::kRpop;
  if (protocol == "APOP") protocol_ = PassProtocol::kApop;
}

bool CPOP3::LoginComplete() const {
  return !loginName_.empty() && (protocol_ == PassProtocol::kRpop || !password_.empty());
}

int CPOP3::Waiting(const char* loginName, const char* password) {
  if (!loginName || !*loginName || !session_) return -1;
  if (protocol_ == PassProtocol::kApop) {
    modal::ShowMessageBox(m_pSupport->m_hWnd, "The APOP Protocol is not yet available", "ERROR", MB_ICONEXCLAMATION);
    return -1;
  }
  Pop3Login login{loginName, password ? password : "", protocol_, leaveMail_};
  if (!StartSession(login.name, login.password)) return -1;
  received_ = std::make_unique<ReceivedUids>(ReceivedUidsPath(), hostName_, login.name);
  return session_->Open(login, received_.get());
}

SCODE WINAPI CPOP3::Receive(IMessage* message) try {
  cancel_ = false;
  if (!session_ || !session_->connected() || session_->left() == 0) return kStatusNothingReceived;

  FILE* file = OpenTemporaryFile();
  if (!file) return Disconnect(MAPI_E_DISK_ERROR);
  SCODE status = session_->Retrieve(file, cancel_);
  if (status != 0) return Disconnect(status);
  CloseTemporaryFile();

  return SaveAndDelete(message);
} catch (...) {
  return Disconnect(boundary::FailureStatus());
}

// A message that cannot be converted or saved stays on the server, and the session goes on with the next one.
SCODE CPOP3::SaveAndDelete(IMessage* message) {
  SCODE saved = Convert(message);
  if (saved == 0) saved = Receipt(message);
  if (saved == 0) saved = message->SaveChanges(0);
  if (saved != 0) {
    session_->Skip();
    if (!session_->connected()) RemoveTemporaryFile();
    return saved;
  }
  bool remembered = false;
  SCODE after = session_->Saved(&remembered);
  if (after != 0) {
    Disconnect(after);
    return remembered ? 0 : after;  // a remembered message is deleted by a later session
  }
  if (!session_->connected()) RemoveTemporaryFile();
  return 0;
}

// Should the spooler's process end between the save and the record of the message's id, the store writes the
// record from this receipt when it next opens, and the message is not taken for new again.
SCODE CPOP3::Receipt(IMessage* message) {
  std::optional<std::string> receipt = session_->Receipt();
  if (!receipt) return 0;
  SPropValue value = {};
  value.ulPropTag = PR_RECEIPT;
  value.Value.lpszA = &(*receipt)[0];
  return message->SetProps(1, &value, nullptr);
}

std::string CPOP3::ReceivedUidsPath() const {
  return std::filesystem::path(m_pSupport->m_pszProfileFile).replace_extension(".UID").string();
}
