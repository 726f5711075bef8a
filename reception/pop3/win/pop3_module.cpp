#include "pop3_module.h"

#include <filesystem>

#include "boundary.h"
#include "cmime_msg.h"
#include "login_dialog.h"
#include "modal.h"
#include "module_library.h"
#include "password_store.h"
#include "pop3_app.h"
#include "session_file.h"
#include "xport_catalogue.h"

namespace {

constexpr int kCodeLoginDialogFailed = 206;
constexpr int kCodeUnexpected = 1401;
constexpr int kCodeAttachments = 1499;
constexpr int kCodeUnsendableLogin = 1402;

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

}  // namespace

CPOP3::CPOP3(CXportSupport* support, const char* section) : CLogonObject(support), section_(section) {}

CPOP3::~CPOP3() {
  Cancel(1);
  if (m_pNetwork) m_pNetwork->Destroy();
}

void WINAPI CPOP3::Destroy() { delete this; }

// The methods the transport calls: each ends in its failure when something is thrown.
int WINAPI CPOP3::Initialise() try {
  m_pNetwork = MakeModuleNetwork(m_pSupport);
  if (!m_pNetwork) return 0;
  session_ = std::make_unique<Pop3Session>(m_pNetwork, this);
  initialised_ = true;
  return 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return 0;
}

void CPOP3::ReadSettings() {
  const char* profile = m_pSupport->m_pszProfileFile;
  loginName_ = ProfileString(profile, section_, "LoginName", "");
  password_ = ReadPassword(profile, section_, "Password", "", MakePasswordKey(ModuleTitle(), profile));
  hostName_ = ProfileString(profile, section_, "HostName", kDefaultHostName);
  leaveMail_ = GetPrivateProfileIntA(section_, "LeaveMail", 1, profile) != 0;
  std::string protocol = ProfileString(profile, section_, "PassProtocol", "Normal");
  if (protocol == "Normal") protocol_ = PassProtocol::kNormal;
  if (protocol == "RPOP") protocol_ = PassProtocol::kRpop;
  if (protocol == "APOP") protocol_ = PassProtocol::kApop;
}

int WINAPI CPOP3::Logon(int noDialog) try {
  if (!initialised_) return 0;
  ReadSettings();
  if (!m_pNetwork->Prepare("pop-3", 110, hostName_.c_str())) return 0;
  bool complete = !loginName_.empty() && (protocol_ == PassProtocol::kRpop || !password_.empty());
  if (!complete && noDialog) return 0;
  if (!complete || Waiting(loginName_.c_str(), password_.c_str()) < 0) {
    if (noDialog) return 0;
    LoginDialogValues values{loginName_, password_};
    INT_PTR result = RunLoginDialog(this, m_pSupport, &values);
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
  if (session_->connected()) session_->Disconnect(0);
  return 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  Disconnect(0);
  return 0;
}

int WINAPI CPOP3::Waiting() try { return Waiting(loginName_.c_str(), password_.c_str()); } catch (...) {
  boundary::CaughtOutOfMemory();
  Disconnect(0);
  return -1;
}

int CPOP3::Waiting(const char* loginName, const char* password) {
  if (!loginName || !*loginName || !session_) return -1;
  if (protocol_ == PassProtocol::kApop) {
    modal::ShowMessageBox(m_pSupport->m_hWnd, "The APOP Protocol is not yet available", "ERROR", MB_ICONEXCLAMATION);
    return -1;
  }
  Pop3Login login{loginName, password ? password : "", protocol_, leaveMail_};
  if (!SendableLoginText(login.name) || !SendableLoginText(login.password)) {
    ModuleError(kUnsendableLoginText, kCodeUnsendableLogin);
    return -1;
  }
  RemoveAbandonedSessionFiles();  // those of sessions that were killed
  received_ = std::make_unique<ReceivedUids>(ReceivedUidsPath(), hostName_, login.name);
  return session_->Open(login, received_.get());
}

SCODE WINAPI CPOP3::Receive(IMessage* message) try {
  cancel_ = false;
  if (!session_ || !session_->connected() || session_->left() == 0) return kStatusNothingReceived;

  // One temporary file serves every message of a session: each message rewrites it.
  if (file_.Make()) tempFile_ = fopen(file_.name().c_str(), "w+b");
  if (!tempFile_) {
    ModuleError(Format(CatalogueText(IDS_NO_TEMPORARY_FILE), file_.name().c_str()), kCodeUnexpected);
    return Disconnect(MAPI_E_DISK_ERROR);
  }
  SCODE status = session_->Retrieve(tempFile_, cancel_);
  if (status != 0) return Disconnect(status);
  fclose(tempFile_);
  tempFile_ = nullptr;

  return ConvertAndSave(message);
} catch (...) {
  return Disconnect(boundary::FailureStatus());
}

// A message that cannot be converted or saved stays on the server, and the session goes on with the next one.
SCODE CPOP3::ConvertAndSave(IMessage* message) {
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

SCODE CPOP3::Convert(IMessage* message) {
  try {
    mime::CMimeMsg converter(m_pSupport->m_pMAPISupport, true, section_);
    uint32_t parts = 0;
    if (!converter.OpenMessage(message, file_.name(), &parts)) {
      ModuleError(CatalogueText(IDS_MESSAGE_NOT_LOADED), kCodeUnexpected);
      return MAPI_E_DISK_ERROR;
    }
    if (parts > 0 && !converter.PopulateMessageAttachments()) {
      ModuleError(CatalogueText(IDS_MESSAGE_NOT_LOADED), kCodeAttachments);
      return MAPI_E_DISK_ERROR;
    }
    return 0;
  } catch (...) {  // out of memory in the middle of a conversion: that message fails, the others go on
    SCODE status = boundary::FailureStatus();
    ModuleError(CatalogueText(IDS_MESSAGE_NOT_LOADED), kCodeUnexpected);
    return status;
  }
}

void WINAPI CPOP3::Cancel(int now) try {
  cancel_ = true;
  if (now) Disconnect(0);
} catch (...) {
  boundary::CaughtOutOfMemory();
}

SCODE CPOP3::Disconnect(SCODE status) {
  if (!initialised_) return status;
  session_->Disconnect(status);
  RemoveTemporaryFile();
  return status;
}

void CPOP3::RemoveTemporaryFile() {
  if (tempFile_) fclose(tempFile_);
  tempFile_ = nullptr;
  file_.Remove();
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
  ModuleError(Format(CatalogueText(IDS_UNEXPECTED_REPLY), reply.c_str()), kCodeUnexpected);
}

bool CPOP3::RetryAfterTimeout() {
  return modal::ShowMessageBox(m_pSupport->m_hWnd, "Timeout while waiting for Data", "Pop-3 Module",
                               MB_TASKMODAL | MB_ICONEXCLAMATION | MB_RETRYCANCEL) == IDRETRY;
}
