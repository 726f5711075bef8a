/*
 * Relays one connection between a client and a server on the loopback address, on a thread started
 * by the constructor. The client connects to port(), which is known once the constructor returns.
 * The destructor waits for that thread, which runs until one side closes, a socket call fails or
 * the allowed bytes are used up.
 */
#include "cutting_proxy.h"

#include <ws2tcpip.h>

namespace {

sockaddr_in Loopback(unsigned short port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

}  // namespace

CuttingProxy::CuttingProxy(unsigned short serverPort, size_t bytesOfRetrReply)
    : serverPort_(serverPort), bytesOfRetrReply_(bytesOfRetrReply) {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  // Port 0 lets the system pick a free port; getsockname below reads which one it was.
  sockaddr_in address = Loopback(0);
  bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener_, 1);
  int length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, because Relay accepts on the listener set up above.
  thread_ = std::thread(&CuttingProxy::Relay, this);
}

CuttingProxy::~CuttingProxy() {
  closesocket(listener_);  // ends an accept that never came
  thread_.join();
  WSACleanup();
}

void CuttingProxy::Relay() {
  SOCKET client = accept(listener_, nullptr, nullptr);
  if (client == INVALID_SOCKET) return;
  SOCKET server = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = Loopback(serverPort_);
  if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    bool retrSent = false;
    size_t passedOfReply = 0;
    char buffer[4096];
    for (bool open = true; open;) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(client, &readable);
      FD_SET(server, &readable);
      if (select(0, &readable, nullptr, nullptr, nullptr) <= 0) break;
      if (FD_ISSET(client, &readable)) {
        int n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        if (std::string(buffer, static_cast<size_t>(n)).find("RETR") != std::string::npos) retrSent = true;
        send(server, buffer, n, 0);
      }
      if (FD_ISSET(server, &readable)) {
        int n = recv(server, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        size_t pass = static_cast<size_t>(n);
        if (retrSent) {
          // With 200 bytes allowed and reads of 150 and 100, this passes 150, then 50, and the
          // loop ends. The sum stays within the limit, so the unsigned subtraction cannot wrap.
          pass = std::min(pass, bytesOfRetrReply_ - passedOfReply);
          passedOfReply += pass;
          open = passedOfReply < bytesOfRetrReply_;
        }
        send(client, buffer, static_cast<int>(pass), 0);
      }
    }
  }
  closesocket(server);
  closesocket(client);
}
