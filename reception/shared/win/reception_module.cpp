#include "reception_module.h"

#include "boundary.h"
#include "cmime_msg.h"
#include "modal.h"
#include "module_library.h"
#include "password_store.h"
#include "reception_app.h"
#include "xport_catalogue.h"

namespace {

constexpr int kCodeLoginDialogFailed = 206;

template <typename... Args>
std::string Format(const std::string& format, Args... args) {
  char text[512];
  snprintf(text, sizeof text, format.c_str(), args...);
  return text;
}

}  // namespace

ReceptionModule::ReceptionModule(const char* section, const ModuleTraits& traits)
    : section_(section), traits_(traits), file_(traits.temporaryPrefix) {}

ReceptionModule::~ReceptionModule() {
  if (m_pNetwork) m_pNetwork->Destroy();
}

// The session ends while the module's own part still stands.
void WINAPI ReceptionModule::Destroy() {
  Cancel(1);
  delete this;
}

// The methods the transport calls: each ends in its failure when something is thrown.
int WINAPI ReceptionModule::Initialise() try {
  m_pNetwork = MakeModuleNetwork(m_pSupport);
  if (!m_pNetwork) return 0;
  Initialised();
  initialised_ = true;
  return 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return 0;
}

std::string ReceptionModule::ProfileKey(const char* key, const char* defaultValue) const {
  char value[256] = "";
  GetPrivateProfileStringA(section_, key, defaultValue, value, sizeof value, m_pSupport->m_pszProfileFile);
  return value;
}

void ReceptionModule::ReadSettings() {
  const char* profile = m_pSupport->m_pszProfileFile;
  loginName_ = ProfileKey("LoginName", "");
  password_ = ReadPassword(profile, section_, "Password", "", MakePasswordKey(ModuleTitle(), profile));
  hostName_ = ProfileKey("HostName", kDefaultHostName);
  leaveMail_ = GetPrivateProfileIntA(section_, "LeaveMail", 1, profile) != 0;
  ReadOwnSettings();
}

int WINAPI ReceptionModule::Logon(int noDialog) try {
  if (!initialised_) return 0;
  ReadSettings();
  if (!m_pNetwork->Prepare(traits_.service, traits_.defaultPort, hostName_.c_str())) return 0;
  bool complete = LoginComplete();
  if (!complete && noDialog) return 0;
  if (!complete || Waiting(loginName_.c_str(), password_.c_str()) < 0) {
    if (noDialog) return 0;
    LoginDialogValues values{loginName_, password_};
    INT_PTR result = RunLoginDialog(this, m_pSupport, traits_.login, &values);
    if (result == IDCANCEL) return 0;
    if (result == -1 || result == 3) {
      ModuleError(CatalogueText(IDS_LOGIN_DIALOG_FAILED), kCodeLoginDialogFailed);
      return 0;
    }
    if (result == IDOK) {
      loginName_ = values.name;  // for this session only, not written to the profile
      password_ = values.password;
    }
  }
  if (SessionOpen()) EndSession(0);
  return 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  Disconnect(0);
  return 0;
}

int WINAPI ReceptionModule::Waiting() try { return Waiting(loginName_.c_str(), password_.c_str()); } catch (...) {
  boundary::CaughtOutOfMemory();
  Disconnect(0);
  return -1;
}

void WINAPI ReceptionModule::Cancel(int now) try {
  cancel_ = true;
  if (now) Disconnect(0);
} catch (...) {
  boundary::CaughtOutOfMemory();
}

SCODE ReceptionModule::Disconnect(SCODE status) {
  if (!initialised_) return status;
  EndSession(status);
  RemoveTemporaryFile();
  return status;
}

bool ReceptionModule::StartSession(const std::string& loginName, const std::string& password) {
  if (!SendableLoginText(loginName) || !SendableLoginText(password)) {
    ModuleError(kUnsendableLoginText, traits_.unsendableCode);
    return false;
  }
  RemoveAbandonedSessionFiles(traits_.temporaryPrefix);
  return true;
}

FILE* ReceptionModule::OpenTemporaryFile() {
  if (file_.Make()) tempFile_ = fopen(file_.name().c_str(), "w+b");
  if (!tempFile_) ModuleError(Format(CatalogueText(IDS_NO_TEMPORARY_FILE), file_.name().c_str()), traits_.unexpectedCode);
  return tempFile_;
}

void ReceptionModule::CloseTemporaryFile() {
  if (tempFile_) fclose(tempFile_);
  tempFile_ = nullptr;
}

void ReceptionModule::RemoveTemporaryFile() {
  CloseTemporaryFile();
  file_.Remove();
}

SCODE ReceptionModule::Convert(IMessage* message) {
  try {
    mime::CMimeMsg converter(m_pSupport->m_pMAPISupport, true, section_);
    uint32_t parts = 0;
    if (!converter.OpenMessage(message, file_.name(), &parts)) {
      ModuleError(CatalogueText(IDS_MESSAGE_NOT_LOADED), traits_.unexpectedCode);
      return MAPI_E_DISK_ERROR;
    }
    if (parts > 0 && !converter.PopulateMessageAttachments()) {
      ModuleError(CatalogueText(IDS_MESSAGE_NOT_LOADED), traits_.attachmentsCode);
      return MAPI_E_DISK_ERROR;
    }
    return 0;
  } catch (...) {  // out of memory in the middle of a conversion: that message fails, the others go on
    SCODE status = boundary::FailureStatus();
    ModuleError(CatalogueText(IDS_MESSAGE_NOT_LOADED), traits_.unexpectedCode);
    return status;
  }
}

std::string ReceptionModule::CatalogueText(int id) const { return ModuleText(m_pSupport->m_pApp->m_hResInstance, id); }

void ReceptionModule::ModuleError(const std::string& text, int code) const {
  m_pSupport->m_pApp->ModuleError(m_pSupport->m_hWnd, text.c_str(), code);
}

SCODE ReceptionModule::YieldToSpooler() { return m_pSupport->Yield(0); }

void ReceptionModule::UnexpectedGreeting(const std::string& greeting) {
  ModuleError(Format(CatalogueText(IDS_UNEXPECTED_GREETING), greeting.c_str()), traits_.unexpectedCode);
}

void ReceptionModule::CommandRefused(const std::string& reply) {
  ModuleError(Format(CatalogueText(IDS_UNEXPECTED_REPLY), reply.c_str()), traits_.unexpectedCode);
}

bool ReceptionModule::RetryAfterTimeout() {
  return modal::ShowMessageBox(m_pSupport->m_hWnd, "Timeout while waiting for Data", traits_.timeoutCaption,
                               MB_TASKMODAL | MB_ICONEXCLAMATION | MB_RETRYCANCEL) == IDRETRY;
}
