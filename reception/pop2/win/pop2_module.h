// CPOP2: the POP2 reception module object the transport makes through ConstructReception.
#pragma once
#include <memory>

#include "pop2_session.h"
#include "reception_module.h"

// Exported whole, with the this-adjusting entry points of its other bases.
class __declspec(dllexport) CPOP2 final : public ReceptionModule {
 public:
  CPOP2(CXportSupport* support, const char* section);

  SCODE WINAPI Receive(IMessage* message) override;
  using ReceptionModule::Waiting;
  int Waiting(const char* loginName, const char* password) override;

 private:
  ~CPOP2() override = default;

  void Initialised() override;
  bool SessionOpen() const override { return session_ && session_->connected(); }
  void EndSession(SCODE status) override { session_->Disconnect(status); }
  // After the save: ACKS or ACKD, and the status Receive returns.
  SCODE Acknowledge(SCODE saved);

  std::unique_ptr<Pop2Session> session_;
};
