#include "scripted_network.h"

#include <algorithm>
#include <cstring>

ScriptedNetwork& ScriptedNetwork::On(std::string command, std::string reply) {
  m_exchanges.push_back({std::move(command), std::move(reply)});
  return *this;
}

bool ScriptedNetwork::SentCommand(const std::string& command) const {
  return std::find(m_sent.begin(), m_sent.end(), command) != m_sent.end();
}

int WINAPI ScriptedNetwork::Connect() {
  m_incoming = m_greeting;
  return 1;
}

int WINAPI ScriptedNetwork::Send(const char* buffer, int length) {
  return Puts(std::string(buffer, static_cast<size_t>(length)).c_str());
}

int WINAPI ScriptedNetwork::Puts(const char* text) {
  std::string command(text);
  if (command.size() >= 2 && command.compare(command.size() - 2, 2, "\r\n") == 0) command.resize(command.size() - 2);
  m_sent.push_back(command);
  if (!m_exchanges.empty() && m_exchanges.front().command == command) {
    m_incoming += m_exchanges.front().reply;
    m_exchanges.pop_front();
  }
  return 1;
}

int WINAPI ScriptedNetwork::Recv(char* buffer, int size) {
  if (m_failAfter == 0) return -1;
  int chunk = m_chunks[m_nextChunk++ % m_chunks.size()];
  size_t length = std::min({static_cast<size_t>(size), static_cast<size_t>(chunk), m_incoming.size(), m_failAfter});
  if (m_incoming.empty() && chunk > 0) return -1;  // the script has nothing more: the peer closed
  memcpy(buffer, m_incoming.data(), length);
  m_incoming.erase(0, length);
  if (m_failAfter != std::string::npos) m_failAfter -= length;
  return static_cast<int>(length);
}

// Like the network library's: one byte at a time up to LF, CR LF cut off; a full buffer ends the line early.
int WINAPI ScriptedNetwork::Gets(char* buffer, int size) {
  int i = 0;
  while (i < size) {
    if (m_incoming.empty()) return -1;
    buffer[i] = m_incoming[0];
    m_incoming.erase(0, 1);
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
