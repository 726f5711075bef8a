// The provider library's one application object.
#pragma once
#include <string>

#include "xport_contract.h"

class CTransportSession;

class CXportApp final : public CXportDLL {
 public:
  void WINAPI ModuleWarning(HWND owner, const char* text, int code) override;
  void WINAPI ModuleError(HWND owner, const char* text, int code) override;
  HINSTANCE WINAPI LoadLibrary(const char* name) override;
  // CORVAN.HLP beside the library, and the grey dialogs.
  BOOL InitInstance() override;

  // Set by _InitTransport, cleared by _DeinitTransport.
  bool initialised_ = false;
  // The logged-on sessions, newest first, linked through their next_.
  CTransportSession* sessions_ = nullptr;

 private:
  std::string helpPath_;
};

CXportApp& TheXportApp();
