// SMTP replies (RFC 5321): a three-digit code and text, on one line or on several lines whose code is
// followed by "-" on every line but the last.
#pragma once
#include <string>

struct SmtpReply {
  int code = 0;
  std::string text;  // the lines' texts, joined by blanks
  bool Positive() const { return code >= 200 && code < 400; }
};

class SmtpReplyReader {
 public:
  enum class Step { kMore, kDone, kMalformed };
  // Takes one line (without its CR LF).
  Step Line(const std::string& line);
  const SmtpReply& reply() const { return reply_; }

 private:
  SmtpReply reply_;
  bool started_ = false;
};
