#include "pop3_module.h"

#include <filesystem>

#include "modal.h"

namespace {

const ModuleTraits kTraits = {"pop-3", 110, "POP3", 1401, 1499, "Pop-3 Module"};

}  // namespace

CPOP3::CPOP3(CXportSupport* support, const char* section) : CLogonObject(support), ReceptionModule(section, kTraits) {}

void CPOP3::Initialised() { m_session = std::make_unique<Pop3Session>(m_pNetwork, this); }

void CPOP3::ReadOwnSettings() {
  std::string protocol = ProfileKey("PassProtocol", "Normal");
  if (protocol == "Normal") m_protocol = PassProtocol::kNormal;
  if (protocol == "RPOP") m_protocol = PassProtocol::kRpop;
  if (protocol == "APOP") m_protocol = PassProtocol::kApop;
}

bool CPOP3::LoginComplete() const {
  return !loginName_.empty() && (m_protocol == PassProtocol::kRpop || !password_.empty());
}

int CPOP3::Waiting(const char* loginName, const char* password) {
  if (!loginName || !*loginName || !m_session) return -1;
  if (m_protocol == PassProtocol::kApop) {
    modal::ShowMessageBox(m_pSupport->m_hWnd, "The APOP Protocol is not yet available", "ERROR", MB_ICONEXCLAMATION);
    return -1;
  }
  Pop3Login login{loginName, password ? password : "", m_protocol, leaveMail_};
  m_received = std::make_unique<ReceivedUids>(ReceivedUidsPath(), hostName_, login.name);
  return m_session->Open(login, m_received.get());
}

SCODE WINAPI CPOP3::Receive(IMessage* message) {
  cancel_ = false;
  if (!m_session || !m_session->connected() || m_session->left() == 0) return kStatusNothingReceived;

  FILE* file = OpenTemporaryFile();
  if (!file) return Disconnect(MAPI_E_DISK_ERROR);
  SCODE status = m_session->Retrieve(file, cancel_);
  if (status != 0) return Disconnect(status);
  CloseTemporaryFile();

  return SaveAndDelete(message);
}

SCODE CPOP3::SaveAndDelete(IMessage* message) {
  SCODE saved = 0;
  SCODE converted = ConvertAndSave(message, &saved);
  if (converted != 0) return Disconnect(converted);
  if (saved == 0) {
    SCODE after = m_session->Saved();
    if (after != 0) return Disconnect(after);
  } else if (m_session->left() == 0) {
    m_session->Disconnect(0);  // not saved: kept on the server, and the session ends
  }
  if (!m_session->connected()) RemoveTemporaryFile();
  return saved;
}

std::string CPOP3::ReceivedUidsPath() const {
  return std::filesystem::path(m_pSupport->m_pszProfileFile).replace_extension(".UID").string();
}
