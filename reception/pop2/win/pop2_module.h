// CPOP2: the POP2 reception module object the transport makes through ConstructReception.
#pragma once
#include "pop2_session.h"
#include "reception_module.h"

// Exported whole, with the this-adjusting entry points of its other bases.
class __declspec(dllexport) CPOP2 final : public ProtocolModule<Pop2Session> {
 public:
  CPOP2(CXportSupport* support, const char* section);

  // In the order of a session: the count of messages, then each message.
  using ReceptionModule::Waiting;
  int Waiting(const char* loginName, const char* password) override;
  SCODE WINAPI Receive(IMessage* message) override;

 private:
  // After the conversion and the save: ACKS or ACKD, and the status Receive returns.
  SCODE Acknowledge(SCODE saved);
};
