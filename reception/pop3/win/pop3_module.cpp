#include "pop3_module.h"

#include <filesystem>

#include "cmime_msg.h"
#include "login_dialog.h"
#include "modal.h"
#include "password_store.h"
#include "pop3_app.h"
#include "xport_catalogue.h"

namespace {

constexpr int kCodeLoginDialogFailed = 206;
constexpr int kCodeUnexpected = 1401;
constexpr int kCodeAttachments = 1499;

std::string ProfileString(const char* profile, const char* section, const char* key, const char* defaultValue) {
  char value[256] = "";
  GetPrivateProfileStringA(section, key, defaultValue, value, sizeof value, profile);
  return value;
}

template <typename... Args>
std::string Format(const std::string& format, Args... args) {
  char text[512];
  snprintf(text, sizeof text, format.c_str(), args...);
  return text;
}

// A new file in the directory that TMP names (when set), else C:\, made by GetTempFileName, which creates
// it: the run time's temporary-name routine removes the file it made, so two spoolers could be handed one
// name and write into one file. Empty when no file could be made.
std::string NewTemporaryFile(const char* prefix) {
  char directory[MAX_PATH] = "C:\\";
  DWORD length = GetEnvironmentVariableA("TMP", directory, sizeof directory);
  if (length == 0 || length >= sizeof directory) lstrcpyA(directory, "C:\\");
  char name[MAX_PATH];
  if (!GetTempFileNameA(directory, prefix, 0, name)) return {};
  return name;
}

}  // namespace

CPOP3::CPOP3(CXportSupport* support, const char* section) : CLogonObject(support), m_section(section) {}

CPOP3::~CPOP3() {
  Cancel(1);
  if (m_pNetwork) m_pNetwork->Destroy();
}

void WINAPI CPOP3::Destroy() { delete this; }

int WINAPI CPOP3::Initialise() {
  m_pNetwork = m_pSupport->m_pfnConstructNetwork(1, m_pSupport);
  if (!m_pNetwork) return 0;
  if (!m_pNetwork->Initialise()) {
    m_pNetwork->Destroy();
    m_pNetwork = nullptr;
    return 0;
  }
  m_session = std::make_unique<Pop3Session>(m_pNetwork, this);
  m_initialised = true;
  return 1;
}

void CPOP3::ReadSettings() {
  const char* profile = m_pSupport->m_pszProfileFile;
  m_loginName = ProfileString(profile, m_section, "LoginName", "");
  m_password = ReadPassword(profile, m_section, "Password", "", MakePasswordKey(ModuleTitle(), profile));
  m_hostName = ProfileString(profile, m_section, "HostName", kDefaultHostName);
  m_leaveMail = GetPrivateProfileIntA(m_section, "LeaveMail", 1, profile) != 0;
  std::string protocol = ProfileString(profile, m_section, "PassProtocol", "Normal");
  if (protocol == "Normal") m_protocol = PassProtocol::kNormal;
  if (protocol == "RPOP") m_protocol = PassProtocol::kRpop;
  if (protocol == "APOP") m_protocol = PassProtocol::kApop;
}

int WINAPI CPOP3::Logon(int noDialog) {
  if (!m_initialised) return 0;
  ReadSettings();
  if (!m_pNetwork->Prepare("pop-3", 110, m_hostName.c_str())) return 0;
  bool complete = !m_loginName.empty() && (m_protocol == PassProtocol::kRpop || !m_password.empty());
  if (!complete && noDialog) return 0;
  if (!complete || Waiting(m_loginName.c_str(), m_password.c_str()) < 0) {
    if (noDialog) return 0;
    LoginDialogValues values{m_loginName, m_password};
    INT_PTR result = RunLoginDialog(this, m_pSupport, &values);
    if (result == IDCANCEL) return 0;
    if (result == -1 || result == 3) {
      ModuleError(CatalogueText(IDS_LOGIN_DIALOG_FAILED), kCodeLoginDialogFailed);
      return 0;
    }
    if (result == IDOK) {
      m_loginName = values.name;  // for this session only, not written to the profile
      m_password = values.password;
    }
  }
  if (m_session->connected()) m_session->Disconnect(0);
  return 1;
}

int WINAPI CPOP3::Waiting() { return Waiting(m_loginName.c_str(), m_password.c_str()); }

int CPOP3::Waiting(const char* loginName, const char* password) {
  if (!loginName || !*loginName || !m_session) return -1;
  if (m_protocol == PassProtocol::kApop) {
    modal::ShowMessageBox(m_pSupport->m_hWnd, "The APOP Protocol is not yet available", "ERROR", MB_ICONEXCLAMATION);
    return -1;
  }
  Pop3Login login{loginName, password ? password : "", m_protocol, m_leaveMail};
  m_received = std::make_unique<ReceivedUids>(ReceivedUidsPath(), m_hostName, login.name);
  return m_session->Open(login, m_received.get());
}

SCODE WINAPI CPOP3::Receive(IMessage* message) {
  m_cancel = false;
  if (!m_session || !m_session->connected() || m_session->left() == 0) return kStatusNothingReceived;

  // One temporary file serves every message of a session: each message rewrites it.
  if (m_tempName.empty()) m_tempName = NewTemporaryFile("POP3");
  if (!m_tempName.empty()) m_tempFile = fopen(m_tempName.c_str(), "w+b");
  if (!m_tempFile) {
    ModuleError(Format(CatalogueText(IDS_NO_TEMPORARY_FILE), m_tempName.c_str()), kCodeUnexpected);
    return Disconnect(MAPI_E_DISK_ERROR);
  }
  SCODE status = m_session->Retrieve(m_tempFile, m_cancel);
  if (status != 0) return Disconnect(status);
  fclose(m_tempFile);
  m_tempFile = nullptr;

  return ConvertAndSave(message);
}

SCODE CPOP3::ConvertAndSave(IMessage* message) {
  CMimeMsg converter(m_pSupport->m_pMAPISupport, true, m_section);
  uint32_t parts = 0;
  if (!converter.OpenMessage(message, m_tempName, &parts)) {
    ModuleError(CatalogueText(IDS_MESSAGE_NOT_LOADED), kCodeUnexpected);
    return Disconnect(MAPI_E_DISK_ERROR);
  }
  if (parts > 0 && !converter.PopulateMessageAttachments()) {
    ModuleError(CatalogueText(IDS_MESSAGE_NOT_LOADED), kCodeAttachments);
    return Disconnect(MAPI_E_DISK_ERROR);
  }
  SCODE saved = message->SaveChanges(0);
  if (saved == 0) {
    SCODE after = m_session->Saved();
    if (after != 0) return Disconnect(after);
  } else if (m_session->left() == 0) {
    m_session->Disconnect(0);  // not saved: kept on the server, and the session ends
  }
  if (!m_session->connected()) RemoveTemporaryFile();
  return saved;
}

void WINAPI CPOP3::Cancel(int now) {
  m_cancel = true;
  if (now) Disconnect(0);
}

SCODE CPOP3::Disconnect(SCODE status) {
  if (!m_initialised) return status;
  m_session->Disconnect(status);
  RemoveTemporaryFile();
  return status;
}

void CPOP3::RemoveTemporaryFile() {
  if (m_tempFile) fclose(m_tempFile);
  m_tempFile = nullptr;
  if (!m_tempName.empty()) DeleteFileA(m_tempName.c_str());
  m_tempName.clear();
}

std::string CPOP3::ReceivedUidsPath() const {
  return std::filesystem::path(m_pSupport->m_pszProfileFile).replace_extension(".UID").string();
}

std::string CPOP3::CatalogueText(int id) const { return ModuleText(m_pSupport->m_pApp->m_hResInstance, id); }

void CPOP3::ModuleError(const std::string& text, int code) const {
  m_pSupport->m_pApp->ModuleError(m_pSupport->m_hWnd, text.c_str(), code);
}

SCODE CPOP3::YieldToSpooler() { return m_pSupport->Yield(0); }

void CPOP3::UnexpectedGreeting(const std::string& greeting) {
  ModuleError(Format(CatalogueText(IDS_UNEXPECTED_GREETING), greeting.c_str()), kCodeUnexpected);
}

void CPOP3::CommandRefused(const std::string& reply) {
  ModuleError(Format("Unexpected reply from Pop Server:\"%.128s\".", reply.c_str()), kCodeUnexpected);
}

bool CPOP3::RetryAfterTimeout() {
  return modal::ShowMessageBox(m_pSupport->m_hWnd, "Timeout while waiting for Data", "Pop-3 Module",
                               MB_TASKMODAL | MB_ICONEXCLAMATION | MB_RETRYCANCEL) == IDRETRY;
}
