#include "test_module.h"

namespace {

TestModuleControl receptionControl;
TestModuleControl deliveryControl;

// One object serves both interfaces; each control block steers the objects built for its role.
class CTestModule final : public CReception, public CDelivery {
 public:
  CTestModule(CXportSupport* support, const char* section, TestModuleControl* control)
      : CLogonObject(support), m_control(control) {
    control->support = support;
    control->section = section ? section : "";
    control->calls += 'C';
  }

  void WINAPI Destroy() override {
    m_control->calls += 'E';
    delete this;
  }
  int WINAPI Initialise() override {
    m_control->calls += 'I';
    return m_control->initialiseResult;
  }
  int WINAPI Logon(int noDialog) override {
    m_control->calls += 'L';
    m_control->logonNoDialog = noDialog;
    return m_control->logonResult;
  }
  void WINAPI Cancel(int now) override {
    m_control->calls += now ? 'Y' : 'X';
    if (m_control->workRunning) m_control->cancelledWhileWorking = true;
  }
  int WINAPI Waiting() override {
    m_control->calls += 'W';
    Work();
    return m_control->waitingResult;
  }
  SCODE WINAPI Receive(IMessage*) override {
    m_control->calls += 'R';
    Work();
    return m_control->workStatus;
  }
  SCODE WINAPI Deliver(IMessage*) override {
    m_control->calls += 'D';
    Work();
    return m_control->workStatus;
  }

 private:
  void Work() {
    if (!m_control->duringWork) return;
    m_control->workRunning = true;
    m_control->duringWork(m_control->context);
    m_control->workRunning = false;
  }

  TestModuleControl* m_control;
};

CTestModule* Construct(CXportSupport* support, const char* section, TestModuleControl* control) {
  if (!control->construct) {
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
  receptionControl.configured += std::string(section) + ";";
}

extern "C" void WINAPI SetDetails(const char*, const char* section, const char*, CXportDLL*, CWnd*,
                                  const char* loginName, const char* password, const char* hostName) {
  receptionControl.configured += std::string(section) + ":" + loginName + "/" + password + "/" + hostName + ";";
}
