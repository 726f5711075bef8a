// CSMTP: the delivery module object the transport makes through ConstructDelivery. Each message is written
// in the engine's sending mode into a temporary file and sent over SMTP to the host of the module's section.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "smtp_session.h"
#include "xport_contract.h"

class __declspec(dllexport) CSMTP final : public CDelivery, public SmtpHost {
 public:
  CSMTP(CXportSupport* support, const char* section);

  void WINAPI Destroy() override;
  int WINAPI Initialise() override;
  int WINAPI Logon(int noDialog) override;
  void WINAPI Cancel(int now) override;
  SCODE WINAPI Deliver(IMessage* message) override;

 private:
  ~CSMTP();

  // The paths of the message's recipients (To, Cc and Bcc); false, with its box, when one has no address.
  bool Recipients(IMessage* message, std::vector<std::string>* paths);
  std::string HelloName() const;
  void ModuleError(const std::string& text, int code) const;
  std::string CatalogueText(int id) const;

  SCODE YieldToSpooler() override;
  void ReplyRefused(const std::string& command, const SmtpReply& reply) override;

  volatile bool cancel_ = false;
  bool initialised_ = false;
  const char* section_;
  std::string hostName_;
  std::unique_ptr<SmtpSession> session_;
};
