// A TCP server of the tests' own on 127.0.0.1: it accepts one connection and plays a script of sends,
// pauses and a close, while it keeps everything the client sends.
#pragma once
#include <winsock2.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  // Port 0 takes any free port.
  explicit LoopbackServer(unsigned short port = 0);
  ~LoopbackServer();

  LoopbackServer& Send(const std::string& bytes);
  LoopbackServer& Pause(int milliseconds);
  // Sends `total` bytes of a repeating pattern in pieces of at most `piece`.
  LoopbackServer& SendPattern(size_t total, size_t piece);
  // Waits until the client sent `bytes` more bytes (or closed).
  LoopbackServer& Expect(size_t bytes);
  LoopbackServer& CloseConnection();
  // Starts playing the script once a client connects.
  void Start();

  unsigned short port() const { return port_; }
  // Waits for the script to end and returns what the client sent.
  std::string Received();

  static char PatternByte(size_t index) { return static_cast<char>('a' + index % 26); }

 private:
  struct Step {
    char kind;
    std::string bytes;
    size_t count;
  };
  void Play();

  SOCKET listener_ = INVALID_SOCKET;
  SOCKET client_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  std::vector<Step> steps_;
  std::string received_;
  std::thread thread_;
};
