// The Windows Sockets 1.1 entry points the network library takes by name from the loaded library.
#pragma once
#include <winsock.h>

struct WinsockApi {
  int(PASCAL* WSAGetLastError)();
  int(PASCAL* WSAStartup)(WORD, LPWSADATA);
  int(PASCAL* WSACleanup)();
  int(PASCAL* select)(int, fd_set*, fd_set*, fd_set*, const timeval*);
  int(PASCAL* send)(SOCKET, const char*, int, int);
  int(PASCAL* recv)(SOCKET, char*, int, int);
  servent*(PASCAL* getservbyname)(const char*, const char*);
  hostent*(PASCAL* gethostbyname)(const char*);
  SOCKET(PASCAL* socket)(int, int, int);
  int(PASCAL* setsockopt)(SOCKET, int, int, const char*, int);
  int(PASCAL* ioctlsocket)(SOCKET, long, u_long*);
  int(PASCAL* connect)(SOCKET, const sockaddr*, int);
  int(PASCAL* closesocket)(SOCKET);
  u_short(PASCAL* htons)(u_short);
  int(PASCAL* gethostname)(char*, int);
  int(PASCAL* shutdown)(SOCKET, int);
};

// The Windows Sockets library the loader takes, and the name the messages give it.
extern const char kWinsockLibraryName[];
extern const char kWinsockNameInTexts[];

// Fills every entry point from `library`. Returns null when all were found, else the name of the first
// missing one (the table is then unusable).
const char* BindWinsockApi(HMODULE library, WinsockApi* api);
