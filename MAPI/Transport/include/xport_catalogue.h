// The message catalogue: the transport's string table, from which every module takes its texts. Included
// by the transport's resource script and by every module.
#pragma once

// Text of a Windows Sockets error: this base plus the error number minus 10000 (WSABASEERR).
#define IDS_SOCKET_ERROR_BASE 0
#define IDS_CONNECTION_CLOSED 52  // the socket error text that also serves a connection the peer closed

#define IDS_ENTER_LOGIN_NAME 2001
#define IDS_ENTER_LOGIN_PASSWORD 2002
#define IDS_LOGIN_INCORRECT 2003
// Text of a library loader error: this base plus the loader's error number (0 to 31).
#define IDS_LOAD_ERROR_BASE 2004
#define IDS_UNABLE_TO_LOAD_MODULE 2036
#define IDS_NET_MODULE_NOT_LOADED 2037
#define IDS_NET_FUNCTIONS_MISSING 2038
#define IDS_NET_MODULE_NOT_INITIALISED 2039
#define IDS_LOGIN_DIALOG_FAILED 2040
#define IDS_UNEXPECTED_GREETING 2041
#define IDS_NO_RECIPIENT_LIST 2042
#define IDS_NO_TEMPORARY_FILE 2043
#define IDS_UNEXPECTED_SMTP_REPLY 2044
#define IDS_NOT_SAVED_TO_TEMPORARY_FILE 2045
#define IDS_NETWORK_ALREADY_INITIALISED 2046
#define IDS_LIBRARY_NOT_LOADED 2047
#define IDS_ENTRY_MISSING 2048
#define IDS_WINSOCK_NOT_STARTED 2049
#define IDS_WINSOCK_VERSION 2050
#define IDS_NETWORK_NOT_INITIALISED 2051
#define IDS_NETWORK_WRITE_ERROR 2052
#define IDS_NETWORK_READ_ERROR 2053
#define IDS_NETWORK_WAIT_ERROR 2054
#define IDS_NO_SOCKET 2055
#define IDS_SOCKET_OPTIONS_FAILED 2056
#define IDS_CONNECT_FAILED 2057
#define IDS_SOCKET_MODE_FAILED 2058
#define IDS_SERVICE_UNKNOWN 2059
#define IDS_HOST_UNKNOWN 2060
#define IDS_MESSAGE_NOT_LOADED 2061
#define IDS_CONSTRUCTOR_MISSING 2062
#define IDS_CANNOT_CONSTRUCT 2063
#define IDS_CANNOT_INITIALISE 2064
// The suite's own, after the texts above: a POP server that refuses USER, PASS, STAT or LAST.
#define IDS_UNEXPECTED_REPLY 2065
#define IDS_PROVIDER_TITLE 57344

#ifndef RC_INVOKED
#include <windows.h>

#include <string>

// Text `id` of a module's string table (the catalogue is the transport's: CXportDLL::m_hResInstance), read
// through a 256-byte buffer; empty when the table has no such text.
inline std::string ModuleText(HINSTANCE module, int id) {
  char text[256] = "";
  if (id >= 0) LoadStringA(module, static_cast<UINT>(id), text, sizeof text);
  return text;
}
#endif
