// One transport logon: the modules named in the profile, loaded and logged on, and the support object
// they share.
#pragma once
#include <optional>
#include <string>

#include "session_support.h"
#include "xport_app.h"

class CTransportSession {
 public:
  CTransportSession(CXportApp* app, IXPSupport* mapiSupport, HWND owner, const char* profileName);
  ~CTransportSession();
  CTransportSession(const CTransportSession&) = delete;
  CTransportSession& operator=(const CTransportSession&) = delete;

  // Reads the profile, loads the three module libraries and creates the support object. Every failure has
  // been shown in its box when this returns false.
  bool Construct();
  // Constructs, initialises and logs on the reception and the delivery object.
  bool LogonModules(int noDialog);

  void WaitUntilReceptionIdle();
  void WaitUntilDeliveryIdle();
  bool Busy() const { return receptionBusy_ || deliveryBusy_; }
  // The module object whose message reference this is, told to stop at its next step.
  void CancelMessage(ULONG_PTR messageRef);
  // Tells whichever module call is running to stop at its next step.
  void CancelRunningCalls();

  CTransportSession* next_ = nullptr;
  // Set when a logoff came while a module call ran; the call's entry point ends the session.
  bool logoffPending_ = false;
  bool receptionBusy_ = false;
  bool deliveryBusy_ = false;
  CReception* reception_ = nullptr;
  CDelivery* delivery_ = nullptr;
  CXportSupport* support_ = nullptr;  // points into supportObject_ once it is made
  IXPSupport* mapiSupport_;

 private:
  // Loads the library named by `section`'s DLLName (or the default) and finds `factory` in it.
  FARPROC LoadModule(const std::string& section, const char* defaultLibrary, const char* factory, HINSTANCE* library);
  std::string ReadTransportKey(const char* key, const char* defaultValue) const;
  // Keeps `built` in `object`, initialises it and logs it on; a failure destroys every module object.
  template <typename Module>
  bool LogonModule(Module*& object, Module* built, int notBuiltCode, int notInitialisedCode, int noDialog);
  void WaitUntilIdle(const bool& busy, const void* object);
  void DestroyModuleObjects();
  void ShowError(const std::string& text, int code) const;
  std::string CatalogueText(int id) const;

  CXportApp* app_;
  HWND owner_;
  const char* profileName_;
  std::string realName_, mailAddress_, hostName_;
  std::string receptionSection_, deliverySection_, networkSection_;
  std::string profileFile_, transportSection_;
  HINSTANCE receptionLibrary_ = nullptr;
  HINSTANCE deliveryLibrary_ = nullptr;
  HINSTANCE networkLibrary_ = nullptr;
  ConstructReceptionProc constructReception_ = nullptr;
  ConstructDeliveryProc constructDelivery_ = nullptr;
  ConstructNetworkProc constructNetwork_ = nullptr;
  LPALLOCATEBUFFER allocateBuffer_ = nullptr;
  LPALLOCATEMORE allocateMore_ = nullptr;
  LPFREEBUFFER freeBuffer_ = nullptr;
  std::optional<CSessionSupport> supportObject_;
};
