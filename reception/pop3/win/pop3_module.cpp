#include "pop3_module.h"

#include <filesystem>

#include "boundary.h"
#include "modal.h"

namespace {

const ModuleTraits kTraits = {"pop-3", 110, "POP3", 1401, 1499, "Pop-3 Module", {963, false}};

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

SCODE CPOP3::SaveAndDelete(IMessage* message) {
  SCODE saved = 0;
  SCODE converted = ConvertAndSave(message, &saved);
  if (converted != 0) return Disconnect(converted);
  if (saved == 0) {
    SCODE after = session_->Saved();
    if (after != 0) return Disconnect(after);
  } else if (session_->left() == 0) {
    session_->Disconnect(0);  // not saved: kept on the server, and the session ends
  }
  if (!session_->connected()) RemoveTemporaryFile();
  return saved;
}

std::string CPOP3::ReceivedUidsPath() const {
  return std::filesystem::path(m_pSupport->m_pszProfileFile).replace_extension(".UID").string();
}
