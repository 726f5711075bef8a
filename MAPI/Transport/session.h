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
  bool Busy() const { return m_receptionBusy || m_deliveryBusy; }
  // The module object whose message reference this is, told to stop at its next step.
  void CancelMessage(ULONG_PTR messageRef);
  // Tells whichever module call is running to stop at its next step.
  void CancelRunningCalls();

  CTransportSession* m_pNext = nullptr;
  bool m_ready = false;
  // Set when a logoff came while a module call ran; the call's entry point ends the session.
  bool m_logoffPending = false;
  bool m_receptionBusy = false;
  bool m_deliveryBusy = false;
  CReception* m_pReception = nullptr;
  CDelivery* m_pDelivery = nullptr;
  CXportSupport* m_pSupport = nullptr;  // points into m_support once it is made
  IXPSupport* m_pMAPISupport;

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

  CXportApp* m_pApp;
  HWND m_owner;
  const char* m_pszProfileName;
  std::string m_realName, m_mailAddress, m_hostName;
  std::string m_receptionSection, m_deliverySection, m_networkSection;
  std::string m_profileFile, m_transportSection;
  HINSTANCE m_receptionLibrary = nullptr;
  HINSTANCE m_deliveryLibrary = nullptr;
  HINSTANCE m_networkLibrary = nullptr;
  ConstructReceptionProc m_pfnConstructReception = nullptr;
  ConstructDeliveryProc m_pfnConstructDelivery = nullptr;
  ConstructNetworkProc m_pfnConstructNetwork = nullptr;
  LPALLOCATEBUFFER m_pfnAllocateBuffer = nullptr;
  LPALLOCATEMORE m_pfnAllocateMore = nullptr;
  LPFREEBUFFER m_pfnFreeBuffer = nullptr;
  std::optional<CSessionSupport> m_support;
};
