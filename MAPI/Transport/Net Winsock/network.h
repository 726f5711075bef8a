// CNetwork: one TCP connection over Windows Sockets 1.1, polled without blocking.
#pragma once
#include <string>

#include "winsock_api.h"
#include "xport_contract.h"

// Consecutive empty polls after which a send or a line read asks the user whether to go on. Each empty poll
// waits up to kEmptyPollWaitMs on the socket, so the question comes after about 100 s.
constexpr long kEmptyPollLimit = 100000;
constexpr long kEmptyPollWaitMs = 1;

class CNetwork final : public CNetworkBase {
 public:
  explicit CNetwork(CXportSupport* support);

  void WINAPI Destroy() override;

  int WINAPI Initialise() override;
  int WINAPI Send(const char* buffer, int length) override;
  int WINAPI Puts(const char* text) override;
  int WINAPI Recv(char* buffer, int size) override;
  int WINAPI Gets(char* buffer, int size) override;
  int WINAPI Prepare(const char* service, int defaultPort, const char* host) override;
  int WINAPI Connect() override;
  void WINAPI Close() override;
  void WINAPI HostName(char* buffer, int size) override;

 private:
  ~CNetwork();

  std::string CatalogueText(int id) const;
  void ErrorBox(int code, const std::string& text) const;
  // The text followed by the current Windows Sockets error and its catalogue text.
  std::string WithSocketError(const std::string& text) const;
  bool RefuseUninitialised() const;
  // What one send or receive call came to; errors and a closed connection have been shown in their box.
  enum class Result { kDone, kWouldBlock, kFailed };
  Result Outcome(int transferred, int errorText, int errorBox) const;
  // Waits until the socket can be read (or written) or the brief poll wait has passed.
  void WaitOnSocket(bool forWriting) const;
  // Counts one empty poll; at the limit asks Retry or Cancel. False means the user cancelled.
  bool CountEmptyPoll(long* count, const char* timeoutText) const;
  bool YieldSaysStop() const;
  // Receives what has arrived, at most `room` bytes and no further than the first LF, so that what follows
  // the line stays in the socket for the next read. The byte count, or the receive call's own result.
  int TakeLineBytes(char* at, int room) const;

  sockaddr_in address_;
  bool initialised_ = false;
  CXportSupport* support_;
  SOCKET socket_ = INVALID_SOCKET;
};
