// CPOP3: the POP3 reception module object the transport makes through ConstructReception.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "login_dialog.h"
#include "pop3_session.h"
#include "received_uids.h"
#include "session_file.h"
#include "xport_contract.h"

// Exported whole, with the this-adjusting entry points of its second base.
class __declspec(dllexport) CPOP3 final : public CReception, public Pop3Host, private LoginTrial {
 public:
  CPOP3(CXportSupport* support, const char* section);

  void WINAPI Destroy() override;
  int WINAPI Initialise() override;
  int WINAPI Logon(int noDialog) override;
  void WINAPI Cancel(int now) override;
  int WINAPI Waiting() override;
  SCODE WINAPI Receive(IMessage* message) override;

  // Tries a login name and password: the count of waiting messages, or -1.
  int Waiting(const char* loginName, const char* password);

 private:
  ~CPOP3();

  // Ends whatever is open and hands the status back.
  SCODE Disconnect(SCODE status);
  // Closes and removes the session's temporary file, when there is one.
  void RemoveTemporaryFile();
  SCODE ConvertAndSave(IMessage* message);
  // 0 when the message holds the converted file, else the failure (shown in its box).
  SCODE Convert(IMessage* message);
  SCODE Receipt(IMessage* message);
  void ReadSettings();
  void ModuleError(const std::string& text, int code) const;
  std::string CatalogueText(int id) const;
  std::string ReceivedUidsPath() const;

  int TryLogin(const char* loginName, const char* password) override { return Waiting(loginName, password); }
  SCODE YieldToSpooler() override;
  void UnexpectedGreeting(const std::string& greeting) override;
  void CommandRefused(const std::string& reply) override;
  bool RetryAfterTimeout() override;

  volatile bool cancel_ = false;
  bool initialised_ = false;
  FILE* tempFile_ = nullptr;
  SessionFile file_;
  std::string loginName_, password_, hostName_;
  const char* section_;
  bool leaveMail_ = true;
  PassProtocol protocol_ = PassProtocol::kNormal;
  std::unique_ptr<Pop3Session> session_;
  std::unique_ptr<ReceivedUids> received_;
};
