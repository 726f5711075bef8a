#include "winsock_api.h"

const char kWinsockLibraryName[] = "WSOCK32.DLL";
const char kWinsockNameInTexts[] = "WINSOCK.DLL";

namespace {

// In the order of the fields of WinsockApi.
const char* const kEntryNames[] = {
    "WSAGetLastError", "WSAStartup", "WSACleanup",  "select",  "send",        "recv",  "getservbyname", "gethostbyname",
    "socket",          "setsockopt", "ioctlsocket", "connect", "closesocket", "htons", "gethostname",   "shutdown",
};
constexpr int kEntryCount = sizeof kEntryNames / sizeof kEntryNames[0];
static_assert(sizeof(WinsockApi) == kEntryCount * sizeof(FARPROC), "one slot per entry name");

}  // namespace

const char* BindWinsockApi(HMODULE library, WinsockApi* api) {
  FARPROC* slots = reinterpret_cast<FARPROC*>(api);
  for (int i = 0; i < kEntryCount; ++i) {
    slots[i] = GetProcAddress(library, kEntryNames[i]);
    if (!slots[i]) return kEntryNames[i];
  }
  return nullptr;
}
