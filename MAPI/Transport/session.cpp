#include "session.h"

#include <cstdio>

#include "xport_catalogue.h"

namespace {

constexpr int kIdleYields = 1000;
constexpr DWORD kProfileBuffer = 256;

enum : int {
  kBoxNoMemoryRoutines = 1600,
  kBoxNoProfileSection = 1601,
  kBoxNoProfileProperties = 1602,
  kBoxConstructorMissing = 1044,
  kBoxReceptionNotConstructed = 2001,
  kBoxReceptionNotInitialised = 2002,
  kBoxDeliveryNotConstructed = 2011,
  kBoxDeliveryNotInitialised = 2012,
};

std::string ReadProfileString(const std::string& section, const char* key, const char* defaultValue,
                              const std::string& file) {
  char value[kProfileBuffer];
  GetPrivateProfileStringA(section.c_str(), key, defaultValue, value, kProfileBuffer, file.c_str());
  return value;
}

template <typename T>
void DestroyAndClear(T*& object) {
  if (!object) return;
  object->Destroy();
  object = nullptr;
}

}  // namespace

CTransportSession::CTransportSession(CXportApp* app, IXPSupport* mapiSupport, HWND owner, const char* profileName)
    : m_pMAPISupport(mapiSupport), m_pApp(app), m_owner(owner), m_pszProfileName(profileName ? profileName : "") {
  m_pMAPISupport->AddRef();
}

CTransportSession::~CTransportSession() {
  DestroyModuleObjects();
  if (m_receptionLibrary) FreeLibrary(m_receptionLibrary);
  if (m_deliveryLibrary) FreeLibrary(m_deliveryLibrary);
  if (m_networkLibrary) FreeLibrary(m_networkLibrary);
  m_pMAPISupport->Release();
}

void CTransportSession::DestroyModuleObjects() {
  DestroyAndClear(m_pDelivery);
  DestroyAndClear(m_pReception);
}

void CTransportSession::ShowError(const std::string& text, int code) const {
  m_pApp->ModuleError(m_owner, text.c_str(), code);
}

std::string CTransportSession::CatalogueText(int id) const { return ModuleText(m_pApp->m_hResInstance, id); }

std::string CTransportSession::ReadTransportKey(const char* key, const char* defaultValue) const {
  return ReadProfileString(m_transportSection, key, defaultValue, m_profileFile);
}

FARPROC CTransportSession::LoadModule(const std::string& section, const char* defaultLibrary, const char* factory,
                                      HINSTANCE* library) {
  std::string name = ReadProfileString(section, "DLLName", defaultLibrary, m_profileFile);
  *library = m_pApp->LoadLibrary(name.c_str());
  if (!*library) return nullptr;
  FARPROC address = GetProcAddress(*library, factory);
  if (!address) {
    char text[256];
    snprintf(text, sizeof text, CatalogueText(IDS_CONSTRUCTOR_MISSING).c_str(), name.c_str());
    ShowError(text, kBoxConstructorMissing);
  }
  return address;
}

bool CTransportSession::Construct() {
  void* unused = nullptr;
  if (GetScode(m_pMAPISupport->GetMemAllocRoutines(&m_pfnAllocateBuffer, &m_pfnAllocateMore, &m_pfnFreeBuffer,
                                                   &unused)) != S_OK) {
    ShowError("Unable to Get MAPI Memory Functions", kBoxNoMemoryRoutines);
    return false;
  }
  LPPROFSECT section = nullptr;
  if (GetScode(m_pMAPISupport->OpenProfileSection(nullptr, 0, &section)) != S_OK || !section) {
    ShowError("Unable to open Profile section", kBoxNoProfileSection);
    return false;
  }
  SizedSPropTagArray<2> tags = {2, {PR_PROFILE_FILE_PATH, PR_PROFILE_SECTION_NAME}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  SCODE status = GetScode(section->GetProps(tags.get(), &count, &values));
  section->Release();
  if (status != S_OK || count != 2 || !values) {
    if (values) m_pfnFreeBuffer(values);
    ShowError("Unable to get Profile Properties", kBoxNoProfileProperties);
    return false;
  }
  m_profileFile = values[0].Value.lpszA ? values[0].Value.lpszA : "";
  m_transportSection = values[1].Value.lpszA ? values[1].Value.lpszA : "";
  m_pfnFreeBuffer(values);

  m_realName = ReadTransportKey("RealName", m_pszProfileName);
  m_mailAddress = ReadTransportKey("MailAddress", m_pszProfileName);
  m_hostName = ReadTransportKey("HostName", "");
  m_receptionSection = ReadTransportKey("CurrentRecv", "");
  m_pfnConstructReception = ExportAs<ConstructReceptionProc>(
      LoadModule(m_receptionSection, "POP3.DLL", "ConstructReception", &m_receptionLibrary));
  if (!m_pfnConstructReception) return false;
  m_deliverySection = ReadTransportKey("CurrentSend", "");
  m_pfnConstructDelivery = ExportAs<ConstructDeliveryProc>(
      LoadModule(m_deliverySection, "SMTP.DLL", "ConstructDelivery", &m_deliveryLibrary));
  if (!m_pfnConstructDelivery) return false;
  m_networkSection = ReadTransportKey("CurrentNet", "");
  m_pfnConstructNetwork = ExportAs<ConstructNetworkProc>(
      LoadModule(m_networkSection, "TCPLINK.DLL", "ConstructNetwork", &m_networkLibrary));
  if (!m_pfnConstructNetwork) return false;

  m_pSupport =
      &m_support.emplace(m_pApp, m_pfnAllocateBuffer, m_pfnAllocateMore, m_pfnFreeBuffer, m_pfnConstructNetwork,
                         m_pMAPISupport, m_profileFile.c_str(), m_networkSection.c_str(), m_hostName.c_str(),
                         m_mailAddress.c_str(), m_realName.c_str(), m_owner);
  return true;
}

template <typename Module>
bool CTransportSession::LogonModule(Module*& object, Module* built, int notBuiltCode, int notInitialisedCode,
                                    int noDialog) {
  object = built;
  HWND owner = m_pSupport->m_hWnd;
  if (!object) {
    m_pApp->ModuleError(owner, CatalogueText(IDS_CANNOT_CONSTRUCT).c_str(), notBuiltCode);
  } else if (!object->Initialise()) {
    m_pApp->ModuleError(owner, CatalogueText(IDS_CANNOT_INITIALISE).c_str(), notInitialisedCode);
  } else if (object->Logon(noDialog)) {
    return true;
  }
  // A refused logon has shown its own box.
  DestroyModuleObjects();
  return false;
}

bool CTransportSession::LogonModules(int noDialog) {
  return LogonModule(m_pReception, m_pfnConstructReception(m_pSupport, m_receptionSection.c_str()),
                     kBoxReceptionNotConstructed, kBoxReceptionNotInitialised, noDialog) &&
         LogonModule(m_pDelivery, m_pfnConstructDelivery(m_pSupport, m_deliverySection.c_str()),
                     kBoxDeliveryNotConstructed, kBoxDeliveryNotInitialised, noDialog);
}

void CTransportSession::WaitUntilIdle(const bool& busy, const void* object) {
  if (!object) return;
  for (int i = 0; i < kIdleYields && busy; ++i) m_pSupport->Yield(0);
}

void CTransportSession::WaitUntilReceptionIdle() { WaitUntilIdle(m_receptionBusy, m_pReception); }

void CTransportSession::WaitUntilDeliveryIdle() { WaitUntilIdle(m_deliveryBusy, m_pDelivery); }

void CTransportSession::CancelMessage(ULONG_PTR messageRef) {
  if (m_pDelivery && messageRef == reinterpret_cast<ULONG_PTR>(m_pDelivery)) {
    m_pDelivery->Cancel(0);
  } else if (m_pReception && messageRef == reinterpret_cast<ULONG_PTR>(m_pReception)) {
    m_pReception->Cancel(0);
  }
}

void CTransportSession::CancelRunningCalls() {
  if (m_deliveryBusy && m_pDelivery) m_pDelivery->Cancel(0);
  if (m_receptionBusy && m_pReception) m_pReception->Cancel(0);
}
