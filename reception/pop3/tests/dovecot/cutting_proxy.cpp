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
    : m_serverPort(serverPort), m_bytesOfRetrReply(bytesOfRetrReply) {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = Loopback(0);
  bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(m_listener, 1);
  int length = sizeof address;
  getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
  m_port = ntohs(address.sin_port);
  m_thread = std::thread(&CuttingProxy::Relay, this);
}

CuttingProxy::~CuttingProxy() {
  closesocket(m_listener);  // ends an accept that never came
  m_thread.join();
  WSACleanup();
}

void CuttingProxy::Relay() {
  SOCKET client = accept(m_listener, nullptr, nullptr);
  if (client == INVALID_SOCKET) return;
  SOCKET server = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = Loopback(m_serverPort);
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
          pass = std::min(pass, m_bytesOfRetrReply - passedOfReply);
          passedOfReply += pass;
          open = passedOfReply < m_bytesOfRetrReply;
        }
        send(client, buffer, static_cast<int>(pass), 0);
      }
    }
  }
  closesocket(server);
  closesocket(client);
}
