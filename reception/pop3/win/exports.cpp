// What the transport calls by name.
#include <new>

#include "password_store.h"
#include "pop3_app.h"
#include "pop3_module.h"

extern "C" CReception* WINAPI ConstructReception(CXportSupport* support, const char* section) {
  return new (std::nothrow) CPOP3(support, section);
}

// The transport's setup hands on the login it was given.
extern "C" void WINAPI SetDetails(const char*, const char* section, const char* profileFile, CXportDLL*, CWnd*,
                                  const char* loginName, const char* password, const char* hostName) {
  WritePrivateProfileStringA(section, "HostName", hostName, profileFile);
  WritePrivateProfileStringA(section, "LoginName", loginName, profileFile);
  WritePassword(section, "Password", password, profileFile, MakePasswordKey(ModuleTitle(), profileFile));
}
