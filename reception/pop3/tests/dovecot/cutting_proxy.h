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
  unsigned short port() const { return port_; }

 private:
  void Relay();

  SOCKET listener_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  unsigned short serverPort_;
  size_t bytesOfRetrReply_;
  std::thread thread_;
};
