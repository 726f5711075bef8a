// What the reception objects of the modules share: the network object, the login settings and the login
// dialog, the session's temporary file, the conversion of a downloaded message, and the module's boxes. A
// module adds its protocol: the count of waiting messages, the download, the save and what follows it.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "login_dialog.h"
#include "session_file.h"
#include "session_host.h"
#include "xport_contract.h"

// Where the modules differ outside their protocol.
struct ModuleTraits {
  const char* service;  // the network service and its default port
  int defaultPort;
  const char* temporaryPrefix;
  int unexpectedCode;   // the code of the boxes for a greeting, a temporary file or a message gone wrong
  int attachmentsCode;  // the code of the box for attachments that could not be made
  int unsendableCode;   // the code of the box for a login that cannot be sent
  const char* timeoutCaption;
  LoginDialogRules login;
};

class ReceptionModule : public CReception, public SessionHost, private LoginTrial {
 public:
  void WINAPI Destroy() override;
  int WINAPI Initialise() override;
  int WINAPI Logon(int noDialog) override;
  void WINAPI Cancel(int now) override;
  int WINAPI Waiting() override;

  // Tries a login name and password: the count of waiting messages, or -1.
  virtual int Waiting(const char* loginName, const char* password) = 0;

 protected:
  // The module's class builds the virtual base CLogonObject with the support object.
  ReceptionModule(const char* section, const ModuleTraits& traits);
  virtual ~ReceptionModule();

  // The network object is made and initialised: the protocol's session can be made over it.
  virtual void Initialised() = 0;
  // The module's keys besides LoginName, Password, HostName and LeaveMail.
  virtual void ReadOwnSettings() {}
  virtual bool LoginComplete() const { return !loginName_.empty() && !password_.empty(); }
  virtual bool SessionOpen() const = 0;
  // Ends an open session: QUIT unless the network failed, then Close.
  virtual void EndSession(SCODE status) = 0;

  // A key of the module's section, read through a 256-byte buffer.
  std::string ProfileKey(const char* key, const char* defaultValue) const;
  // Before a session connects: false after the box when the login holds a line break (it is never sent);
  // otherwise the session files that killed sessions left behind are removed.
  bool StartSession(const std::string& loginName, const std::string& password);
  // Ends whatever is open and hands the status back.
  SCODE Disconnect(SCODE status);
  // The session's temporary file, opened empty for the next message; null after the box when it cannot be
  // made. One file serves every message of a session.
  FILE* OpenTemporaryFile();
  // Closes the file once its message is whole.
  void CloseTemporaryFile();
  void RemoveTemporaryFile();
  // Converts the downloaded message into `message`: 0, or the failure after its box (nothing else is lost:
  // running out of memory in the middle of a conversion fails that message only).
  SCODE Convert(IMessage* message);

  void ModuleError(const std::string& text, int code) const;
  std::string CatalogueText(int id) const;

  SCODE YieldToSpooler() override;
  void UnexpectedGreeting(const std::string& greeting) override;
  void CommandRefused(const std::string& reply) override;
  bool RetryAfterTimeout() override;

  volatile bool cancel_ = false;
  bool initialised_ = false;
  std::string loginName_, password_, hostName_;
  const char* section_;
  bool leaveMail_ = true;

 private:
  void ReadSettings();
  int TryLogin(const char* loginName, const char* password) override { return Waiting(loginName, password); }

  ModuleTraits traits_;
  FILE* tempFile_ = nullptr;
  SessionFile file_;
};

// A module's reception object over its protocol session, made over the network object once that stands.
template <typename Session>
class ProtocolModule : public ReceptionModule {
 protected:
  using ReceptionModule::ReceptionModule;

  void Initialised() override { session_ = std::make_unique<Session>(m_pNetwork, this); }
  bool SessionOpen() const override { return session_ && session_->connected(); }
  void EndSession(SCODE status) override { session_->Disconnect(status); }

  std::unique_ptr<Session> session_;
};
