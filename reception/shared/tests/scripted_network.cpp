#include "scripted_network.h"

#include <algorithm>
#include <cstring>

ScriptedNetwork& ScriptedNetwork::On(std::string command, std::string reply) {
  exchanges_.push_back({std::move(command), std::move(reply)});
  return *this;
}

bool ScriptedNetwork::SentCommand(const std::string& command) const {
  return std::find(sent_.begin(), sent_.end(), command) != sent_.end();
}

int WINAPI ScriptedNetwork::Connect() {
  incoming_ = greeting_;
  return 1;
}

int WINAPI ScriptedNetwork::Send(const char* buffer, int length) {
  return Puts(std::string(buffer, static_cast<size_t>(length)).c_str());
}

int WINAPI ScriptedNetwork::Puts(const char* text) {
  std::string command(text);
  if (command.size() >= 2 && command.compare(command.size() - 2, 2, "\r\n") == 0) command.resize(command.size() - 2);
  sent_.push_back(command);
  if (!exchanges_.empty() && exchanges_.front().command == command) {
    incoming_ += exchanges_.front().reply;
    exchanges_.pop_front();
  }
  return 1;
}

int WINAPI ScriptedNetwork::Recv(char* buffer, int size) {
  if (failAfter_ == 0) return -1;
  int chunk = chunks_[nextChunk_++ % chunks_.size()];
  size_t length = std::min({static_cast<size_t>(size), static_cast<size_t>(chunk), incoming_.size(), failAfter_});
  if (incoming_.empty() && chunk > 0) return -1;  // the script has nothing more: the peer closed
  memcpy(buffer, incoming_.data(), length);
  incoming_.erase(0, length);
  if (failAfter_ != std::string::npos) failAfter_ -= length;
  return static_cast<int>(length);
}

// Like the network library's: one byte at a time up to LF, CR LF cut off; a full buffer ends the line early.
int WINAPI ScriptedNetwork::Gets(char* buffer, int size) {
  int i = 0;
  while (i < size) {
    if (incoming_.empty()) return -1;
    buffer[i] = incoming_[0];
    incoming_.erase(0, 1);
    if (buffer[i] == '\n') {
      int length = i > 0 && buffer[i - 1] == '\r' ? i - 1 : i;
      buffer[length] = '\0';
      return length;
    }
    ++i;
  }
  buffer[size - 1] = '\0';
  return size - 1;
}

void WINAPI ScriptedNetwork::HostName(char* buffer, int size) {
  if (size > 0) lstrcpynA(buffer, "scripted", size);
}
