/*
 * Carries one TCP connection per object over a Windows Sockets function table that the whole
 * process shares. The first Initialise loads, binds and starts the library, and the destructor of
 * the last user stops and frees it, so the order is Initialise, Prepare, Connect, the transfers,
 * Close and Destroy. Connect makes the socket non-blocking once the peer has answered. From then
 * on Send, Puts, Recv and Gets hand their transfer results to Outcome, which tells a socket that
 * is merely not ready from a failure; Puts and Gets then wait briefly and try again.
 */
#include "network.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "boundary.h"
#include "dotted_address.h"
#include "modal.h"
#include "network_library.h"
#include "network_trace.h"
#include "trace_text.h"
#include "xport_catalogue.h"

namespace {

// Codes of the error boxes.
enum : int {
  kBoxLibraryNotLoaded = 502,
  kBoxEntryMissing = 503,
  kBoxStartRefused = 504,
  kBoxNotInitialised = 505,
  kBoxConnectionClosed = 506,
  kBoxSocketError = 507,
  kBoxLineReadError = 510,
  kBoxHostUnknown = 513,
  kBoxNoSocket = 514,
  kBoxConnectFailed = 516,
  kBoxModeFailed = 517,
  kBoxCloseFailed = 598,
  kBoxCloseTimedOut = 599,
};

// Bounds both loops of Close, the flushing and the closing, so that neither can run forever.
constexpr int kCloseAttempts = 1000;
constexpr int kTraceBytesShown = 80;

// The table is filled only while the library has users, which is why the methods refuse to work
// before Initialise. HostName has no such check and tests its entry instead.
WinsockApi& Api() { return TheNetworkLibrary().api; }

// Needs the profile's switch and a living trace window, so closing the window ends the tracing.
// Callers with costly texts ask this before they build them.
bool Tracing() { return TheNetworkLibrary().tracing && network_trace::IsOn(); }

void Trace(const std::string& line) {
  if (Tracing()) network_trace::Write(line.c_str());
}

// Texts longer than 1023 characters are cut, since vsnprintf keeps the last byte for the
// terminator.
std::string Format(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

void TraceFormat(const char* format, int first, int second) {
  if (Tracing()) Trace(Format(format, first, second));
}

}  // namespace

// Prepare fills in family, port and address only; the padding of the structure gets its zeros
// here.
CNetwork::CNetwork(CXportSupport* support) : support_(support) { memset(&address_, 0, sizeof address_); }

// An object that never initialised holds no share in the library and must not lower the user
// count. The last user calls WSACleanup before FreeLibrary, because the function lives in that
// library, and then clears the table so that no pointer into it remains.
CNetwork::~CNetwork() {
  if (!initialised_) return;
  NetworkLibrary& library = TheNetworkLibrary();
  if (socket_ != INVALID_SOCKET) Api().closesocket(socket_);
  socket_ = INVALID_SOCKET;
  initialised_ = false;
  if (--library.users > 0) return;
  library.users = 0;
  Trace("Ending Network Session");
  Api().WSACleanup();
  Trace("Unloading Network Library");
  FreeLibrary(library.winsock);
  library.winsock = nullptr;
  library.api = {};
}

// The destructor is private, so objects must come from new and end here; nothing may touch the
// object afterwards.
void WINAPI CNetwork::Destroy() {
  Trace("Destroying Network Object");
  delete this;
}

std::string CNetwork::CatalogueText(int id) const { return ModuleText(support_->m_pApp->m_hResInstance, id); }

void CNetwork::ErrorBox(int code, const std::string& text) const {
  support_->m_pApp->ModuleError(support_->m_hWnd, text.c_str(), code);
}

// The error is read first, before the catalogue lookup can make calls that replace it. Catalogue
// texts are numbered from WSABASEERR (10000): a refused connection, 10061, shows as "Error 61"
// with text IDS_SOCKET_ERROR_BASE + 61.
std::string CNetwork::WithSocketError(const std::string& text) const {
  int error = Api().WSAGetLastError() - WSABASEERR;
  return Format("%.100s:\nError %d: %.128s", text.c_str(), error, CatalogueText(IDS_SOCKET_ERROR_BASE + error).c_str());
}

bool CNetwork::RefuseUninitialised() const {
  if (initialised_) return false;
  ErrorBox(kBoxNotInitialised, CatalogueText(IDS_NETWORK_NOT_INITIALISED));
  return true;
}

// The wait of 1000 microseconds keeps the polling loops from spinning. The result of select is not
// needed, as the caller's next transfer shows whether the socket is ready; Windows ignores the
// first argument.
void CNetwork::WaitOnSocket(bool forWriting) const {
  fd_set sockets;
  FD_ZERO(&sockets);
  FD_SET(socket_, &sockets);
  timeval wait = {0, kEmptyPollWaitMs * 1000};
  Api().select(0, forWriting ? nullptr : &sockets, forWriting ? &sockets : nullptr, nullptr, &wait);
}

// With a limit of 3 two calls return true silently and the third asks. Retry sets the caller's
// count back to zero, which grants another full round.
bool CNetwork::CountEmptyPoll(long* count, const char* timeoutText) const {
  if (++*count < TheNetworkLibrary().emptyPollLimit) return true;
  int answer = modal::ShowMessageBox(support_->m_hWnd, timeoutText, NetworkLibraryTitle(),
                                     MB_TASKMODAL | MB_ICONEXCLAMATION | MB_RETRYCANCEL);
  if (answer != IDRETRY) return false;
  *count = 0;
  return true;
}

// Must run directly after the transfer, before another socket call replaces the last error. Zero
// is taken as a closed connection, which is right only when at least one byte was asked for; the
// loops of Puts and Gets keep to that.
CNetwork::Result CNetwork::Outcome(int transferred, int errorText, int errorBox) const {
  if (transferred == SOCKET_ERROR) {
    if (Api().WSAGetLastError() == WSAEWOULDBLOCK) return Result::kWouldBlock;
    ErrorBox(errorBox, WithSocketError(CatalogueText(errorText)));
    return Result::kFailed;
  }
  if (transferred == 0) {
    ErrorBox(kBoxConnectionClosed, CatalogueText(IDS_CONNECTION_CLOSED));
    return Result::kFailed;
  }
  return Result::kDone;
}

bool CNetwork::YieldSaysStop() const { return support_->Yield(0) != 0; }

int WINAPI CNetwork::Initialise() try {
  NetworkLibrary& library = TheNetworkLibrary();
  // Later objects only join the library that is already running. The tracing switch is therefore
  // read again only after the last user has gone.
  if (library.users > 0) {
    ++library.users;
    initialised_ = true;
    return 1;
  }
  library.tracing =
      GetPrivateProfileIntA(support_->m_pszNetSection, TraceKeyName(), 0, support_->m_pszProfileFile) != 0;
  if (library.tracing) network_trace::Open(NetworkLibraryInstance());
  Trace(std::string("Initialising ") + NetworkLibraryTitle());
  Trace("Loading Library");
  HINSTANCE winsock = support_->m_pApp->LoadLibrary(kWinsockLibraryName);
  if (!winsock) {
    ErrorBox(kBoxLibraryNotLoaded, Format(CatalogueText(IDS_LIBRARY_NOT_LOADED).c_str(), kWinsockNameInTexts));
    return 0;
  }
  Trace("Getting Proc Addresses");
  // Gives the name of an entry that could not be found, or null on success. The table may be
  // partly filled by then, so it is cleared before the library it points into is freed.
  if (const char* missing = BindWinsockApi(winsock, &library.api)) {
    ErrorBox(kBoxEntryMissing, Format(CatalogueText(IDS_ENTRY_MISSING).c_str(), missing, kWinsockNameInTexts));
    library.api = {};
    FreeLibrary(winsock);
    return 0;
  }
  Trace("Calling WSAStartup");
  WSADATA data = {};
  // WSAStartup returns its error directly, and WSAGetLastError cannot be relied on before it has
  // succeeded, so the text is built here and not by WithSocketError. Version 1.1 is requested.
  int error = library.api.WSAStartup(MAKEWORD(1, 1), &data);
  if (error != 0) {
    ErrorBox(kBoxStartRefused,
             CatalogueText(IDS_WINSOCK_NOT_STARTED) + CatalogueText(IDS_SOCKET_ERROR_BASE + error - WSABASEERR));
    library.api = {};
    FreeLibrary(winsock);
    return 0;
  }
  Trace("Winsock implementation Description:");
  Trace(data.szDescription);
  Trace("Winsock support data:");
  Trace(data.szSystemStatus);
  TraceFormat("Max Sockets = %d", data.iMaxSockets, 0);
  int major = LOBYTE(data.wVersion);
  int minor = HIBYTE(data.wVersion);
  if (major == 0 || (major == 1 && minor == 0)) {
    ErrorBox(kBoxNotInitialised, Format(CatalogueText(IDS_WINSOCK_VERSION).c_str(), major, minor));
  }
  if (strstr(data.szDescription, "Tarvex")) Trace("Using Tarvex Winsock");
  // Only now does the object count as a user. The failing paths above have freed the library
  // themselves and left the count at zero, so a later Initialise starts afresh.
  library.winsock = winsock;
  initialised_ = true;
  ++library.users;
  Trace("Done Init");
  return 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return 0;
}

// Only fills address_ for Connect. A port from the services database goes before defaultPort, and
// a dotted host is used without a name lookup.
int WINAPI CNetwork::Prepare(const char* service, int defaultPort, const char* host) try {
  Trace("Preparing Network connection");
  if (RefuseUninitialised()) return 0;
  // The address parser reads the text at once and cannot take a null pointer.
  if (!host) host = "";
  Trace("Getting service");
  servent* entry = Api().getservbyname(service, "tcp");
  Trace("Got Service");
  if (entry) {
    // Already in network byte order, unlike defaultPort, which needs htons: 110 is stored as the
    // bytes 0 and 110.
    address_.sin_port = entry->s_port;
  } else {
    Trace(WithSocketError("getservbyname error:"));
    address_.sin_port = Api().htons(static_cast<u_short>(defaultPort));
  }
  DottedAddress dotted = ParseDottedAddress(host);
  Trace(dotted.verdict);
  if (dotted.valid) {
    memcpy(&address_.sin_addr, dotted.bytes, sizeof dotted.bytes);
  } else {
    Trace("Getting Host");
    hostent* found = Api().gethostbyname(host);
    Trace("Got Host");
    if (!found || !found->h_addr_list || !found->h_addr_list[0]) {
      Trace(WithSocketError("gethostname error:"));
      ErrorBox(kBoxHostUnknown, Format(CatalogueText(IDS_HOST_UNKNOWN).c_str(), host));
      return 0;
    }
    // Only the first address of the host is used, and the copy is limited to the four bytes that
    // sin_addr holds.
    size_t length = std::min(static_cast<size_t>(found->h_length), sizeof address_.sin_addr);
    memcpy(&address_.sin_addr, found->h_addr_list[0], length);
  }
  address_.sin_family = AF_INET;
  return 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return 0;
}

int WINAPI CNetwork::Connect() try {
  NetworkLibrary& library = TheNetworkLibrary();
  // Windows Sockets 1.1 may dispatch window messages while a blocking connect waits, so Connect
  // can be entered again. The flag is shared by all objects, and the second call is turned away
  // without a box.
  if (library.connectInProgress) return 0;
  Trace("Creating Socket");
  if (RefuseUninitialised()) return 0;
  library.connectInProgress = true;
  socket_ = Api().socket(AF_INET, SOCK_STREAM, 0);
  if (socket_ == INVALID_SOCKET) {
    ErrorBox(kBoxNoSocket, WithSocketError(CatalogueText(IDS_NO_SOCKET)));
    library.connectInProgress = false;
    return 0;
  }
  Trace("Connecting");
  if (Api().connect(socket_, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) == SOCKET_ERROR &&
      Api().WSAGetLastError() != WSAEWOULDBLOCK) {
    // The box comes before Close, whose own socket calls would replace the error to be shown.
    ErrorBox(kBoxConnectFailed, WithSocketError(CatalogueText(IDS_CONNECT_FAILED)));
    Close();
    library.connectInProgress = false;
    return 0;
  }
  library.connectInProgress = false;
  Trace("Done Connect");
  // Switched only after connect, so that the connection is complete when Connect returns. The
  // transfer methods depend on this mode: a blocking socket would hold them in send or recv
  // without a yield.
  u_long nonBlocking = 1;
  if (Api().ioctlsocket(socket_, static_cast<long>(FIONBIO), &nonBlocking) == SOCKET_ERROR) {
    ErrorBox(kBoxModeFailed, WithSocketError(CatalogueText(IDS_SOCKET_MODE_FAILED)));
    Close();
    return 0;
  }
  return 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return 0;
}

// Makes a single attempt and may send less than length; the caller must send the rest again. Zero
// means the send buffer is full, -1 a failure.
int WINAPI CNetwork::Send(const char* buffer, int length) try {
  if (Tracing()) {
    // A negative length counts as zero here, since it would turn into a huge size. At most 80
    // bytes are shown, with secrets masked.
    std::string shown(buffer, static_cast<size_t>(std::min(std::max(length, 0), kTraceBytesShown)));
    Trace("Sending \"" + MaskSecrets(shown) + "\"");
  }
  if (RefuseUninitialised()) return -1;
  int sent = Api().send(socket_, buffer, length, 0);
  switch (Outcome(sent, IDS_NETWORK_WRITE_ERROR, kBoxSocketError)) {
    case Result::kWouldBlock:
      Trace("Send Buffer FULL");
      return 0;
    case Result::kFailed:
      return -1;
    case Result::kDone:
      break;
  }
  TraceFormat("sent %d of %d bytes", sent, length);
  return sent;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return -1;
}

// Returns 1 only when the whole text has been handed to the socket. After a 0 from failure, cancel
// or stop, part of it may already be on its way.
int WINAPI CNetwork::Puts(const char* text) try {
  if (Tracing()) Trace(Format("Sending string \"%.80s\"", MaskSecrets(text).c_str()));
  if (RefuseUninitialised()) return 0;
  const char* rest = text;
  int remaining = static_cast<int>(strlen(text));
  long emptyPolls = 0;
  while (remaining > 0) {
    int sent = Api().send(socket_, rest, remaining, 0);
    Result result = Outcome(sent, IDS_NETWORK_WRITE_ERROR, kBoxSocketError);
    if (result == Result::kFailed) return 0;
    if (result == Result::kWouldBlock) {
      Trace("Send Buffer FULL");
      WaitOnSocket(true);
      if (!CountEmptyPoll(&emptyPolls, "Timeout while sending command.")) return 0;
    } else {
      TraceFormat("sent %d of %d bytes", sent, remaining);
      // If 6 of 10 bytes were taken, rest moves on by 6 and the next pass offers the remaining 4.
      rest += sent;
      remaining -= sent;
    }
    if (YieldSaysStop()) return 0;
  }
  return 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return 0;
}

// Zero means nothing has arrived yet, after a short wait, so callers ask again; a closed
// connection gives -1.
int WINAPI CNetwork::Recv(char* buffer, int size) try {
  Trace("Getting Data");
  if (RefuseUninitialised()) return -1;
  int received = Api().recv(socket_, buffer, size, 0);
  switch (Outcome(received, IDS_NETWORK_READ_ERROR, kBoxSocketError)) {
    case Result::kWouldBlock:
      Trace("No Data yet");
      WaitOnSocket(false);
      return 0;
    case Result::kFailed:
      return -1;
    case Result::kDone:
      break;
  }
  if (Tracing()) {
    TraceFormat("Received %d of %d bytes ...", received, size);
    Trace(std::string(buffer, static_cast<size_t>(received)));
  }
  return received;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return -1;
}

int CNetwork::TakeLineBytes(char* at, int room) const {
  // Peeking leaves the bytes in the socket until the line end is known. With "OK\r\nNEXT" waiting,
  // the LF is at offset 3, so 4 bytes are taken and "NEXT" stays.
  int peeked = Api().recv(socket_, at, room, MSG_PEEK);
  if (peeked <= 0) return peeked;
  const char* lineEnd = static_cast<const char*>(memchr(at, '\n', static_cast<size_t>(peeked)));
  int wanted = lineEnd ? static_cast<int>(lineEnd - at) + 1 : peeked;
  return Api().recv(socket_, at, wanted, 0);
}

// Returns the length without the line end, so an empty line gives 0 and only -1 means failure,
// cancel or stop.
int WINAPI CNetwork::Gets(char* buffer, int size) try {
  Trace("Getting String");
  if (RefuseUninitialised() || size < 1) return -1;
  long emptyPolls = 0;
  int i = 0;
  while (i < size) {
    int taken = TakeLineBytes(buffer + i, size - i);
    Result result = Outcome(taken, IDS_NETWORK_READ_ERROR, kBoxLineReadError);
    if (result == Result::kFailed) return -1;
    if (result == Result::kWouldBlock) {
      Trace("Waiting for characters");
      WaitOnSocket(false);
      if (!CountEmptyPoll(&emptyPolls, "Timeout while getting reply.")) return -1;
      if (YieldSaysStop()) return -1;
      continue;
    }
    i += taken;
    // TakeLineBytes never reads past an LF, so only the last byte needs a look. The CR is sought
    // in the buffer and not in the new piece, as it may have come with an earlier one. "OK\r\n"
    // and "OK\n" both give "OK" and 2.
    if (buffer[i - 1] == '\n') {
      if (i > 1 && buffer[i - 2] == '\r') {
        buffer[i - 2] = '\0';
        Trace(std::string("Got String(A)...") + buffer);
        return i - 2;
      }
      buffer[i - 1] = '\0';
      Trace(std::string("Got String(B)...") + buffer);
      return i - 1;
    }
  }
  buffer[size - 1] = '\0';
  Trace(std::string("Got String(C)...") + buffer);
  return size - 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return -1;
}

void WINAPI CNetwork::Close() try {
  // Closing what is not open would only report a failure of its own.
  if (socket_ == INVALID_SOCKET) return;
  SOCKET socket = socket_;
  // Cleared before the first Yield, so that a second Close arriving during it returns at once and
  // does not close the same handle again.
  socket_ = INVALID_SOCKET;
  Trace("Shutdown socket");
  // Ends only the sending side, so the peer learns that no more will come while its last bytes can
  // still be read.
  Api().shutdown(socket, 1);
  char scratch[128];
  for (int i = 0; i < kCloseAttempts; ++i) {
    Trace("Yeilding");
    support_->Yield(0);
    Trace("Flushing socket");
    int received = Api().recv(socket, scratch, sizeof scratch, 0);
    // Any error ends the flushing, including the one that says no data is waiting. At most 1000
    // reads of 128 bytes are thrown away.
    if (received == 0 || received == SOCKET_ERROR) break;
  }
  Trace("Closing");
  for (int attempt = 0; attempt < kCloseAttempts; ++attempt) {
    if (Api().closesocket(socket) == 0) {
      Trace("Closed");
      return;
    }
    int error = Api().WSAGetLastError();
    if (error == WSAEWOULDBLOCK || error == WSAEINPROGRESS) {
      Trace("Yielding");
      support_->Yield(0);
      continue;
    }
    // After an earlier attempt these errors mean that the socket is already gone, which counts as
    // closed. On the first attempt they are reported.
    if ((error == WSAENOTSOCK || error == WSAENOTCONN) && attempt > 0) {
      Trace("Closed (with error)");
      return;
    }
    ErrorBox(kBoxCloseFailed, WithSocketError("Error found while closing connection"));
    Trace("Closed (with error2)");
    return;
  }
  Trace("Close Timed out");
  ErrorBox(kBoxCloseTimedOut, "Timed out while closing connection");
} catch (...) {
  boundary::CaughtOutOfMemory();
}

// Falls back to "unknown" when the entry is missing, the call fails or the name is empty.
// lstrcpynA cuts to the buffer and terminates: a size of 4 gives "unk".
void WINAPI CNetwork::HostName(char* buffer, int size) try {
  Trace("Getting the PC name");
  if (size < 1) return;
  buffer[0] = '\0';
  if (!Api().gethostname || Api().gethostname(buffer, size) == SOCKET_ERROR) {
    Trace("Error getting name");
    lstrcpynA(buffer, "unknown", size);
  } else if (buffer[0] == '\0') {
    Trace("Got empty  name");
    lstrcpynA(buffer, "unknown", size);
  }
} catch (...) {
  boundary::CaughtOutOfMemory();
  if (buffer && size > 0) buffer[0] = '\0';
}
