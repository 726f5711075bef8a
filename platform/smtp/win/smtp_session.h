// One SMTP transaction over the transport's network object (RFC 5321): greeting, EHLO (HELO when the server
// does not know it), MAIL FROM, one RCPT TO per recipient, DATA with the message file dot-stuffed, QUIT.
// Every reply is read to its end, multi-line replies included.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "smtp_replies.h"
#include "xport_contract.h"

constexpr SCODE kStatusUserCancel = static_cast<SCODE>(0x80040113);
constexpr SCODE kStatusNetworkError = static_cast<SCODE>(0x80040115);
constexpr SCODE kStatusDiskError = static_cast<SCODE>(0x80040116);
constexpr SCODE kStatusRefused = static_cast<SCODE>(0x80004005);

// What the session needs from the module around it.
class SmtpHost {
 public:
  virtual SCODE YieldToSpooler() = 0;
  // The server answered a command with a reply that ends the transaction.
  virtual void ReplyRefused(const std::string& command, const SmtpReply& reply) = 0;

 protected:
  ~SmtpHost() = default;
};

struct SmtpEnvelope {
  std::string helloName;                // the client's host name for EHLO and HELO
  std::string from;                     // a path: "<address>"
  std::vector<std::string> recipients;  // paths
};

class SmtpSession {
 public:
  SmtpSession(CNetworkBase* network, SmtpHost* host) : network_(network), host_(host) {}

  // Sends the message file to every recipient. 0 when the server took the message; otherwise the status,
  // and the message was not sent. After a message that went through, the connection stays open for a short
  // while, so that the next message of the same round of submissions goes without a new greeting.
  SCODE Send(const SmtpEnvelope& envelope, const std::string& messageFile, const volatile bool& cancel);
  // Ends a connection that was kept open: QUIT and close.
  void Quit();
  // Closes it at once.
  void Drop();

 private:
  // The whole reply; none when the connection failed or the reply is no SMTP reply.
  std::optional<SmtpReply> ReadReply();
  // Sends the command and reads its reply; a reply of another class than `expected` (2 or 3) is refused.
  SCODE Command(const std::string& command, int expected, SmtpReply* reply = nullptr);
  // MAIL FROM, RCPT TO, DATA on a greeted connection.
  SCODE Transaction(const SmtpEnvelope& envelope, const std::string& messageFile, const volatile bool& cancel);
  SCODE SendData(const std::string& messageFile, const volatile bool& cancel);
  SCODE SendBytes(const std::string& bytes);
  // QUIT (unless the connection failed) and close; hands the status back.
  SCODE End(SCODE status);

  // A connection kept open after a message, still usable for the next one; false closes it.
  bool ReuseOpenConnection(const SmtpEnvelope& envelope);

  CNetworkBase* network_;
  SmtpHost* host_;
  bool open_ = false;  // connected and greeted, between two messages
  DWORD openSince_ = 0;
  std::string helloName_;
};
