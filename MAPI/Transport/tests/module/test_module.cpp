/*
 * Hands the transport reception and delivery objects that take their results from a control block
 * and log their calls there, one letter each. A test fetches the block through ReceptionControl or
 * DeliveryControl, sets the results, lets the transport run and then reads the log. The blocks are
 * globals of the library: they outlive the objects, are shared by successive objects of one role,
 * and vanish when the library is unloaded.
 */
#include "test_module.h"

namespace {

TestModuleControl receptionControl;
TestModuleControl deliveryControl;

// One object serves both interfaces; each control block steers the objects built for its role.
class CTestModule final : public CReception, public CDelivery {
 public:
  // CLogonObject is a shared virtual base of both interfaces, so this class has to construct it
  // itself.
  CTestModule(CXportSupport* support, const char* section, TestModuleControl* control)
      : CLogonObject(support), control_(control) {
    control->support = support;
    control->section = section ? section : "";
    control->calls += 'C';
  }

  void WINAPI Destroy() override {
    control_->calls += 'E';
    delete this;
  }
  int WINAPI Initialise() override {
    control_->calls += 'I';
    return control_->initialiseResult;
  }
  int WINAPI Logon(int noDialog) override {
    control_->calls += 'L';
    control_->logonNoDialog = noDialog;
    return control_->logonResult;
  }
  // A Cancel that arrives while workRunning is set comes from inside duringWork, that is, in the
  // middle of Waiting, Receive or Deliver.
  void WINAPI Cancel(int now) override {
    control_->calls += now ? 'Y' : 'X';
    if (control_->workRunning) control_->cancelledWhileWorking = true;
  }
  int WINAPI Waiting() override {
    control_->calls += 'W';
    Work();
    return control_->waitingResult;
  }
  SCODE WINAPI Receive(IMessage*) override {
    control_->calls += 'R';
    Work();
    return control_->workStatus;
  }
  SCODE WINAPI Deliver(IMessage*) override {
    control_->calls += 'D';
    Work();
    return control_->workStatus;
  }

 private:
  void Work() {
    if (!control_->duringWork) return;
    control_->workRunning = true;
    control_->duringWork(control_->context);
    control_->workRunning = false;
  }

  TestModuleControl* control_;
};

CTestModule* Construct(CXportSupport* support, const char* section, TestModuleControl* control) {
  if (!control->construct) {
    // A refused construction leaves '0' in the log instead of 'C'.
    control->calls += '0';
    return nullptr;
  }
  return new CTestModule(support, section, control);
}

}  // namespace

extern "C" CReception* WINAPI ConstructReception(CXportSupport* support, const char* section) {
  return Construct(support, section, &receptionControl);
}

extern "C" CDelivery* WINAPI ConstructDelivery(CXportSupport* support, const char* section) {
  return Construct(support, section, &deliveryControl);
}

extern "C" TestModuleControl* WINAPI ReceptionControl() { return &receptionControl; }
extern "C" TestModuleControl* WINAPI DeliveryControl() { return &deliveryControl; }

extern "C" void WINAPI Setup(const char*, const char* section, const char*, CXportDLL*, CWnd*) {
  // Goes into the reception block even when the section is that of a delivery module.
  receptionControl.configured += std::string(section) + ";";
}

// The reception form, with three strings, which must not be null because they are appended
// directly.
extern "C" void WINAPI SetDetails(const char*, const char* section, const char*, CXportDLL*, CWnd*,
                                  const char* loginName, const char* password, const char* hostName) {
  receptionControl.configured += std::string(section) + ":" + loginName + "/" + password + "/" + hostName + ";";
}
