#include "loopback_server.h"

#include <algorithm>

namespace {

struct WinsockUser {
  WinsockUser() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
  ~WinsockUser() { WSACleanup(); }
};

}  // namespace

LoopbackServer::LoopbackServer(unsigned short port) {
  static WinsockUser user;
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  BOOL reuse = TRUE;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&reuse), sizeof reuse);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener_, 1);
  int length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
  closesocket(listener_);
  if (thread_.joinable()) thread_.join();
  if (client_ != INVALID_SOCKET) closesocket(client_);
}

LoopbackServer& LoopbackServer::Send(const std::string& bytes) {
  steps_.push_back({'S', bytes, 0});
  return *this;
}

LoopbackServer& LoopbackServer::Pause(int milliseconds) {
  steps_.push_back({'P', "", static_cast<size_t>(milliseconds)});
  return *this;
}

LoopbackServer& LoopbackServer::SendPattern(size_t total, size_t piece) {
  steps_.push_back({'B', "", total});
  steps_.back().bytes.resize(piece);
  return *this;
}

LoopbackServer& LoopbackServer::Expect(size_t bytes) {
  steps_.push_back({'E', "", bytes});
  return *this;
}

LoopbackServer& LoopbackServer::CloseConnection() {
  steps_.push_back({'C', "", 0});
  return *this;
}

void LoopbackServer::Start() {
  thread_ = std::thread([this] { Play(); });
}

std::string LoopbackServer::Received() {
  if (thread_.joinable()) thread_.join();
  return received_;
}

void LoopbackServer::Play() {
  client_ = accept(listener_, nullptr, nullptr);
  if (client_ == INVALID_SOCKET) return;
  for (const Step& step : steps_) {
    if (step.kind == 'S') {
      send(client_, step.bytes.data(), static_cast<int>(step.bytes.size()), 0);
    } else if (step.kind == 'P') {
      Sleep(static_cast<DWORD>(step.count));
    } else if (step.kind == 'B') {
      std::string piece(step.bytes.size(), '\0');
      for (size_t sent = 0; sent < step.count;) {
        size_t length = std::min(piece.size(), step.count - sent);
        for (size_t i = 0; i < length; ++i) piece[i] = PatternByte(sent + i);
        int n = send(client_, piece.data(), static_cast<int>(length), 0);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
      }
    } else if (step.kind == 'E') {
      size_t goal = received_.size() + step.count;
      char buffer[4096];
      while (received_.size() < goal) {
        int n = recv(client_, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        received_.append(buffer, static_cast<size_t>(n));
      }
    } else if (step.kind == 'C') {
      closesocket(client_);
      client_ = INVALID_SOCKET;
    }
  }
}
