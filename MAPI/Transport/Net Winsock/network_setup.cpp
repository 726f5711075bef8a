// The network library's Setup: shows what the installed Windows Sockets stack reports about itself and asks
// whether the network traffic shall be traced.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "modal.h"
#include "network_library.h"
#include "winsock_api.h"
#include "xport_contract.h"

namespace {

// The order of the placeholders must match the arguments in DetailsText, which the compiler may
// not check for a format held in an array.
const char kDetectedFormat[] =
    "The following information has been detected:\n\nPath: %s\nWinsock Version=%d.%d, Winsock "
    "HighVersion=%d.%d, Max Sockets=%d\nDescription: %s\nSupport Information: %s\n\nEnable network traffic "
    "tracing ? (This will make it slower)";

// The initial values are what the box shows when the stack could not be started: version 0.0 and
// 257 sockets.
struct StackDetails {
  char path[129] = "";
  WORD version = 0;
  WORD highVersion = 0;
  int maxSockets = 257;
  std::string description;
  std::string supportInformation;
};

using StartupProc = int(PASCAL*)(WORD, LPWSADATA);
using CleanupProc = int(PASCAL*)();

// Takes the value returned by WSAStartup itself, not the last error.
std::string StartupFailure(int error) {
  if (error == WSANOTINITIALISED) return "(The Windows Sockets Software is not initialised)";
  if (error == WSAEINVAL || error == WSAVERNOTSUPPORTED) {
    char text[96];
    snprintf(text, sizeof text, "(The Windows Sockets Software does not support Version %d.%d)", 1, 1);
    return text;
  }
  return "(WSAStartup function in WINSOCK.DLL failed)";
}

std::string DetailsText(const StackDetails& details) {
  // The four version bytes need at most 3 digits each and the socket count at most 11 characters,
  // together 23 of the 30 added. The format's size already includes the terminator.
  size_t size = sizeof kDetectedFormat + strlen(details.path) + details.description.size() +
                details.supportInformation.size() + 30;
  std::vector<char> text(size);
  snprintf(text.data(), size, kDetectedFormat, details.path, LOBYTE(details.version), HIBYTE(details.version),
           LOBYTE(details.highVersion), HIBYTE(details.highVersion), details.maxSockets, details.description.c_str(),
           details.supportInformation.c_str());
  return text.data();
}

}  // namespace

// Loads the library by itself, without a CNetwork, so that a stack that is missing or does not
// start is described in the box and the question can still be answered.
extern "C" void WINAPI Setup(const char*, const char* section, const char* profileFile, CXportDLL* app,
                             CWnd* parent) try {
  HINSTANCE winsock = app->LoadLibrary(kWinsockLibraryName);
  StackDetails details;
  CleanupProc cleanup = nullptr;
  if (winsock) {
    // One byte less than the array holds: the last stays zero, so even a path cut at 128
    // characters is terminated.
    GetModuleFileNameA(winsock, details.path, 128);
    auto startup = ExportAs<StartupProc>(GetProcAddress(winsock, "WSAStartup"));
    cleanup = ExportAs<CleanupProc>(GetProcAddress(winsock, "WSACleanup"));
    if (!startup || !cleanup) {
      details.description = "(Unable to find Winsock functions in WINSOCK.DLL)";
    } else {
      WSADATA data = {};
      int error = startup(MAKEWORD(1, 1), &data);
      if (error == 0) {
        details.version = data.wVersion;
        details.highVersion = data.wHighVersion;
        details.maxSockets = data.iMaxSockets;
        // Copied into strings because data ends with this block, while the box is shown later.
        details.description = data.szDescription;
        details.supportInformation = data.szSystemStatus;
      } else {
        details.description = StartupFailure(error);
      }
    }
  } else {
    details.description = "(Unable to load WINSOCK.DLL to get Details)";
  }
  HWND owner = parent ? parent->GetSafeHwnd() : nullptr;
  int answer = modal::ShowMessageBox(owner, DetailsText(details).c_str(), NetworkLibraryTitle(),
                                     MB_ICONINFORMATION | MB_YESNOCANCEL);
  // Cancel writes nothing and leaves the earlier choice in place. CNetwork::Initialise reads the
  // key when the first user loads the library, so a change does not affect a library already in
  // use.
  if (answer == IDYES) WritePrivateProfileStringA(section, TraceKeyName(), "1", profileFile);
  if (answer == IDNO) WritePrivateProfileStringA(section, TraceKeyName(), "0", profileFile);
  if (cleanup) cleanup();
  if (winsock) FreeLibrary(winsock);
} catch (...) {
  AfxReportCaughtException();
}
