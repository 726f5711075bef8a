// Undoes the dot-stuffing of a multi-line POP3 reply as its bytes arrive in chunks of any size: a line-leading
// "." is dropped, and the line "." CR LF ends the reply without being kept.
#pragma once
#include <cstddef>
#include <string>

class DotUnstuffer {
 public:
  // Appends the bytes of `chunk` that belong to the message to `out`; bytes after the end are ignored.
  void Feed(const char* chunk, size_t length, std::string& out);
  bool Ended() const { return state_ == State::kEnded; }

 private:
  // The reply starts at a line start, right after the "+OK" line.
  enum class State { kLineStart, kInLine, kAfterCr, kAfterDot, kAfterDotCr, kEnded };
  State state_ = State::kLineStart;
};
