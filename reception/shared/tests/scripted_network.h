// A network object that plays a mail server from a script: each expected command gets its reply, and data
// comes out of Recv in chunks of the sizes the test gives.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "xport_contract.h"

class ScriptedNetwork final : public CNetworkBase {
 public:
  explicit ScriptedNetwork(std::string greeting) : greeting_(std::move(greeting)) {}

  // `command` (without CR LF) answered by `reply` (bytes as sent, CR LF included).
  ScriptedNetwork& On(std::string command, std::string reply);
  // Recv hands out at most these many bytes per call, cycling; 0 is an empty read.
  void SetChunks(std::vector<int> sizes) { chunks_ = std::move(sizes); }
  // After this many more bytes of Recv the connection fails.
  void FailAfter(size_t bytes) { failAfter_ = bytes; }

  const std::vector<std::string>& sent() const { return sent_; }
  int closes() const { return closes_; }
  bool SentCommand(const std::string& command) const;

  void WINAPI Destroy() override {}
  int WINAPI Initialise() override { return 1; }
  int WINAPI Send(const char* buffer, int length) override;
  int WINAPI Puts(const char* text) override;
  int WINAPI Recv(char* buffer, int size) override;
  int WINAPI Gets(char* buffer, int size) override;
  int WINAPI Prepare(const char*, int, const char*) override { return 1; }
  int WINAPI Connect() override;
  void WINAPI Close() override { ++closes_; }
  void WINAPI HostName(char* buffer, int size) override;

 private:
  struct Exchange {
    std::string command, reply;
  };
  std::string greeting_;
  std::deque<Exchange> exchanges_;
  std::string incoming_;
  std::vector<int> chunks_{1024};
  size_t nextChunk_ = 0;
  size_t failAfter_ = std::string::npos;
  std::vector<std::string> sent_;
  int closes_ = 0;
};
