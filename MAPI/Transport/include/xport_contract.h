// The contract between the transport provider and its modules (reception, delivery, network).
//
// Every module is a library of its own; only pointers to these objects cross a library boundary, and each
// object is ended by its own Destroy. The interfaces are pure virtual classes in slot order, without virtual
// destructors.
#pragma once
#include <windows.h>

#include "framework.h"
#include "mapi_early.h"

// The contract's own Yield and LoadLibrary, not the Windows macros of those names.
#undef Yield
#undef LoadLibrary

class CXportSupport;
class CNetworkBase;

class CModuleObject {
 public:
  virtual void WINAPI Destroy() = 0;
};

class CLogonObject : public virtual CModuleObject {
 public:
  virtual int WINAPI Initialise() = 0;
  virtual int WINAPI Logon(int noDialog) = 0;
  // now == 0: the running Receive or Deliver stops at its next step; otherwise disconnect at once.
  virtual void WINAPI Cancel(int now) = 0;

 protected:
  // The most derived class gives the support object (a virtual base is built by it).
  explicit CLogonObject(CXportSupport* support = nullptr) : m_pSupport(support) {}

  CXportSupport* m_pSupport;
  CNetworkBase* m_pNetwork = nullptr;
};

class CReception : public virtual CLogonObject {
 public:
  // Messages ready to be received, -1 on failure.
  virtual int WINAPI Waiting() = 0;
  virtual SCODE WINAPI Receive(IMessage* message) = 0;
};

class CDelivery : public virtual CLogonObject {
 public:
  // 0 = sent.
  virtual SCODE WINAPI Deliver(IMessage* message) = 0;
};

class CNetworkBase : public virtual CModuleObject {
 public:
  virtual int WINAPI Initialise() = 0;
  virtual int WINAPI Send(const char* buffer, int length) = 0;
  virtual int WINAPI Puts(const char* text) = 0;
  virtual int WINAPI Recv(char* buffer, int size) = 0;
  virtual int WINAPI Gets(char* buffer, int size) = 0;
  virtual int WINAPI Prepare(const char* service, int defaultPort, const char* host) = 0;
  virtual int WINAPI Connect() = 0;
  virtual void WINAPI Close() = 0;
  virtual void WINAPI HostName(char* buffer, int size) = 0;
};

// The provider's application object, as modules see it: they reach its services through its virtual table.
class CXportDLL : public CWinApp {
 public:
  virtual void WINAPI ModuleWarning(HWND owner, const char* text, int code) = 0;
  virtual void WINAPI ModuleError(HWND owner, const char* text, int code) = 0;
  // A module handle, or null after the failure has been shown in a warning box.
  virtual HINSTANCE WINAPI LoadLibrary(const char* name) = 0;

  // The provider's own instance once the spooler initialised it; null under the profile applet. Every
  // module loads the catalogue texts from it.
  HINSTANCE m_hResInstance = nullptr;
};

// A library export as the function type it has.
template <typename Proc>
Proc ExportAs(FARPROC address) {
  return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(address));
}

using ConstructNetworkProc = CNetworkBase*(WINAPI*)(int, CXportSupport*);
using ConstructReceptionProc = CReception*(WINAPI*)(CXportSupport*, const char* section);
using ConstructDeliveryProc = CDelivery*(WINAPI*)(CXportSupport*, const char* section);
using ModuleSetupProc = void(WINAPI*)(const char* userName, const char* section, const char* profileFile,
                                      CXportDLL* app, CWnd* parent);
using ReceptionSetDetailsProc = void(WINAPI*)(const char* userName, const char* section, const char* profileFile,
                                              CXportDLL* app, CWnd* parent, const char* loginName, const char* password,
                                              const char* hostName);
using DeliverySetDetailsProc = void(WINAPI*)(const char* userName, const char* section, const char* profileFile,
                                             CXportDLL* app, CWnd* parent, DWORD_PTR value);

// One per transport session: what every module of the session may use. The strings and routines belong to
// the session and stay valid until the module's Destroy.
class CXportSupport {
 public:
  // The spooler's yield: 0 = go on. Modules pass 0.
  virtual SCODE WINAPI Yield(ULONG value) = 0;

  IXPSupport* m_pMAPISupport;
  CXportDLL* m_pApp;
  HWND m_hWnd;
  LPALLOCATEBUFFER m_pfnAllocateBuffer;
  LPALLOCATEMORE m_pfnAllocateMore;
  LPFREEBUFFER m_pfnFreeBuffer;
  ConstructNetworkProc m_pfnConstructNetwork;
  const char* m_pszProfileFile;
  const char* m_pszNetSection;
  const char* m_pszHostName;
  const char* m_pszMailAddress;
  const char* m_pszRealName;

 protected:
  CXportSupport(CXportDLL* app, LPALLOCATEBUFFER allocateBuffer, LPALLOCATEMORE allocateMore, LPFREEBUFFER freeBuffer,
                ConstructNetworkProc constructNetwork, IXPSupport* mapiSupport, const char* profileFile,
                const char* netSection, const char* hostName, const char* mailAddress, const char* realName, HWND owner)
      : m_pMAPISupport(mapiSupport),
        m_pApp(app),
        m_hWnd(owner),
        m_pfnAllocateBuffer(allocateBuffer),
        m_pfnAllocateMore(allocateMore),
        m_pfnFreeBuffer(freeBuffer),
        m_pfnConstructNetwork(constructNetwork),
        m_pszProfileFile(profileFile),
        m_pszNetSection(netSection),
        m_pszHostName(hostName),
        m_pszMailAddress(mailAddress),
        m_pszRealName(realName) {}
};
