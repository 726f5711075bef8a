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
    : mapiSupport_(mapiSupport), app_(app), owner_(owner), profileName_(profileName ? profileName : "") {
  mapiSupport_->AddRef();
}

CTransportSession::~CTransportSession() {
  DestroyModuleObjects();
  if (receptionLibrary_) FreeLibrary(receptionLibrary_);
  if (deliveryLibrary_) FreeLibrary(deliveryLibrary_);
  if (networkLibrary_) FreeLibrary(networkLibrary_);
  mapiSupport_->Release();
}

void CTransportSession::DestroyModuleObjects() {
  DestroyAndClear(delivery_);
  DestroyAndClear(reception_);
}

void CTransportSession::ShowError(const std::string& text, int code) const {
  app_->ModuleError(owner_, text.c_str(), code);
}

std::string CTransportSession::CatalogueText(int id) const { return ModuleText(app_->m_hResInstance, id); }

std::string CTransportSession::ReadTransportKey(const char* key, const char* defaultValue) const {
  return ReadProfileString(transportSection_, key, defaultValue, profileFile_);
}

FARPROC CTransportSession::LoadModule(const std::string& section, const char* defaultLibrary, const char* factory,
                                      HINSTANCE* library) {
  std::string name = ReadProfileString(section, "DLLName", defaultLibrary, profileFile_);
  *library = app_->LoadLibrary(name.c_str());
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
  if (GetScode(mapiSupport_->GetMemAllocRoutines(&allocateBuffer_, &allocateMore_, &freeBuffer_, &unused)) != S_OK) {
    ShowError("Unable to Get MAPI Memory Functions", kBoxNoMemoryRoutines);
    return false;
  }
  LPPROFSECT section = nullptr;
  if (GetScode(mapiSupport_->OpenProfileSection(nullptr, 0, &section)) != S_OK || !section) {
    ShowError("Unable to open Profile section", kBoxNoProfileSection);
    return false;
  }
  SizedSPropTagArray<2> tags = {2, {PR_PROFILE_FILE_PATH, PR_PROFILE_SECTION_NAME}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  SCODE status = GetScode(section->GetProps(tags.get(), &count, &values));
  section->Release();
  if (status != S_OK || count != 2 || !values) {
    if (values) freeBuffer_(values);
    ShowError("Unable to get Profile Properties", kBoxNoProfileProperties);
    return false;
  }
  profileFile_ = values[0].Value.lpszA ? values[0].Value.lpszA : "";
  transportSection_ = values[1].Value.lpszA ? values[1].Value.lpszA : "";
  freeBuffer_(values);

  realName_ = ReadTransportKey("RealName", profileName_);
  mailAddress_ = ReadTransportKey("MailAddress", profileName_);
  hostName_ = ReadTransportKey("HostName", "");
  receptionSection_ = ReadTransportKey("CurrentRecv", "");
  constructReception_ = ExportAs<ConstructReceptionProc>(
      LoadModule(receptionSection_, "POP3.DLL", "ConstructReception", &receptionLibrary_));
  if (!constructReception_) return false;
  deliverySection_ = ReadTransportKey("CurrentSend", "");
  constructDelivery_ =
      ExportAs<ConstructDeliveryProc>(LoadModule(deliverySection_, "SMTP.DLL", "ConstructDelivery", &deliveryLibrary_));
  if (!constructDelivery_) return false;
  networkSection_ = ReadTransportKey("CurrentNet", "");
  constructNetwork_ =
      ExportAs<ConstructNetworkProc>(LoadModule(networkSection_, "TCPLINK.DLL", "ConstructNetwork", &networkLibrary_));
  if (!constructNetwork_) return false;

  support_ = &supportObject_.emplace(app_, allocateBuffer_, allocateMore_, freeBuffer_, constructNetwork_, mapiSupport_,
                                     profileFile_.c_str(), networkSection_.c_str(), hostName_.c_str(),
                                     mailAddress_.c_str(), realName_.c_str(), owner_);
  return true;
}

template <typename Module>
bool CTransportSession::LogonModule(Module*& object, Module* built, int notBuiltCode, int notInitialisedCode,
                                    int noDialog) {
  object = built;
  HWND owner = support_->m_hWnd;
  if (!object) {
    app_->ModuleError(owner, CatalogueText(IDS_CANNOT_CONSTRUCT).c_str(), notBuiltCode);
  } else if (!object->Initialise()) {
    app_->ModuleError(owner, CatalogueText(IDS_CANNOT_INITIALISE).c_str(), notInitialisedCode);
  } else if (object->Logon(noDialog)) {
    return true;
  }
  // A refused logon has shown its own box.
  DestroyModuleObjects();
  return false;
}

bool CTransportSession::LogonModules(int noDialog) {
  return LogonModule(reception_, constructReception_(support_, receptionSection_.c_str()), kBoxReceptionNotConstructed,
                     kBoxReceptionNotInitialised, noDialog) &&
         LogonModule(delivery_, constructDelivery_(support_, deliverySection_.c_str()), kBoxDeliveryNotConstructed,
                     kBoxDeliveryNotInitialised, noDialog);
}

void CTransportSession::WaitUntilIdle(const bool& busy, const void* object) {
  if (!object) return;
  for (int i = 0; i < kIdleYields && busy; ++i) support_->Yield(0);
}

void CTransportSession::WaitUntilReceptionIdle() { WaitUntilIdle(receptionBusy_, reception_); }

void CTransportSession::WaitUntilDeliveryIdle() { WaitUntilIdle(deliveryBusy_, delivery_); }

void CTransportSession::CancelMessage(ULONG_PTR messageRef) {
  if (delivery_ && messageRef == reinterpret_cast<ULONG_PTR>(delivery_)) {
    delivery_->Cancel(0);
  } else if (reception_ && messageRef == reinterpret_cast<ULONG_PTR>(reception_)) {
    reception_->Cancel(0);
  }
}

void CTransportSession::CancelRunningCalls() {
  if (deliveryBusy_ && delivery_) delivery_->Cancel(0);
  if (receptionBusy_ && reception_) reception_->Cancel(0);
}
