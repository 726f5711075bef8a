// The DATA of an SMTP transaction: every line ended by CR LF (a bare CR or LF becomes CR LF), a "." at the
// start of a line doubled, and the closing "." line.
#pragma once
#include <cstddef>
#include <string>

class DotStuffer {
 public:
  void Feed(const char* data, size_t length, std::string& out);
  // Ends the last line when it has no line break, then the "." line.
  void Finish(std::string& out);

 private:
  bool lineStart_ = true;
  bool afterCr_ = false;
};
