// CPOP3: the POP3 reception module object the transport makes through ConstructReception.
#pragma once
#include <memory>
#include <string>

#include "pop3_session.h"
#include "received_uids.h"
#include "reception_module.h"

// Exported whole, with the this-adjusting entry points of its other bases.
class __declspec(dllexport) CPOP3 final : public ProtocolModule<Pop3Session> {
 public:
  CPOP3(CXportSupport* support, const char* section);

  SCODE WINAPI Receive(IMessage* message) override;
  using ReceptionModule::Waiting;
  int Waiting(const char* loginName, const char* password) override;

 private:
  void ReadOwnSettings() override;
  bool LoginComplete() const override;
  SCODE SaveAndDelete(IMessage* message);
  SCODE Receipt(IMessage* message);
  std::string ReceivedUidsPath() const;

  PassProtocol protocol_ = PassProtocol::kNormal;
  std::unique_ptr<ReceivedUids> received_;
};
