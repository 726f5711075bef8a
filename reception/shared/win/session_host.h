// What a protocol session needs from the reception module around it, and the reads of a message download
// that every protocol makes alike.
#pragma once
#include <optional>
#include <string>

#include "xport_contract.h"

// Not an error: nothing was received, the server refused a command, or the spooler asked to stop.
constexpr SCODE kStatusNothingReceived = 2;

// A login name or password with a line break would reach the server as two commands: it is never sent.
bool SendableLoginText(const std::string& text);
// What the user is told about such a value.
extern const char kUnsendableLoginText[];

// Consecutive empty reads after which the user is asked whether to wait on.
constexpr long kEmptyReadLimit = 100000;

// One read of a message takes whatever has arrived up to this size, so that a message that is already
// there costs one read and one yield rather than one per kilobyte.
constexpr int kDataReadSize = 64 * 1024;

class SessionHost {
 public:
  virtual SCODE YieldToSpooler() = 0;
  virtual void UnexpectedGreeting(const std::string& greeting) = 0;
  virtual void CommandRefused(const std::string& reply) = 0;
  virtual bool RetryAfterTimeout() = 0;

 protected:
  ~SessionHost() = default;
};

// One reply line, through a buffer of `bufferSize` bytes (the network object's Gets keeps one for the
// terminator); a longer line is read to its end and the rest dropped. Nothing when the read failed.
std::optional<std::string> ReadReplyLine(CNetworkBase* network, int bufferSize);

// Reads message data as the download loops do: empty reads are counted, and after kEmptyReadLimit of them in
// a row the host asks whether to wait on; the spooler gets its yield after every read.
class DataReader {
 public:
  DataReader(CNetworkBase* network, SessionHost* host) : network_(network), host_(host) {}

  // Up to `size` bytes into `buffer`, their number (0 while none has come) in `received`: 0 to go on, or
  // the status that ends the download.
  SCODE Read(char* buffer, int size, int* received);
  // The spooler's yield after a read: 0 to go on, or the status that ends the download.
  SCODE Yield();

 private:
  CNetworkBase* network_;
  SessionHost* host_;
  long emptyReads_ = 0;
};
