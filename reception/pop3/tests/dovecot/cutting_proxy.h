// A proxy of the tests' own in front of the POP3 server: it passes everything on until the client sends
// RETR, then hands on only the first bytes of the reply and closes both connections.
#pragma once
#include <winsock2.h>

#include <string>
#include <thread>

class CuttingProxy {
 public:
  CuttingProxy(unsigned short serverPort, size_t bytesOfRetrReply);
  ~CuttingProxy();
  unsigned short port() const { return m_port; }

 private:
  void Relay();

  SOCKET m_listener = INVALID_SOCKET;
  unsigned short m_port = 0;
  unsigned short m_serverPort;
  size_t m_bytesOfRetrReply;
  std::thread m_thread;
};
