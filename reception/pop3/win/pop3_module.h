// CPOP3: the POP3 reception module object the transport makes through ConstructReception.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "login_dialog.h"
#include "pop3_session.h"
#include "received_uids.h"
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
  void ReadSettings();
  void ModuleError(const std::string& text, int code) const;
  std::string CatalogueText(int id) const;
  std::string ReceivedUidsPath() const;

  int TryLogin(const char* loginName, const char* password) override { return Waiting(loginName, password); }
  SCODE YieldToSpooler() override;
  void UnexpectedGreeting(const std::string& greeting) override;
  void CommandRefused(const std::string& reply) override;
  bool RetryAfterTimeout() override;

  volatile bool m_cancel = false;
  bool m_initialised = false;
  FILE* m_tempFile = nullptr;
  std::string m_tempName;
  std::string m_loginName, m_password, m_hostName;
  const char* m_section;
  bool m_leaveMail = true;
  PassProtocol m_protocol = PassProtocol::kNormal;
  std::unique_ptr<Pop3Session> m_session;
  std::unique_ptr<ReceivedUids> m_received;
};
