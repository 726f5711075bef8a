// The About box's hidden access code: its letters typed in order, each with Ctrl held (Ctrl+A gives the
// character 1), open the credits.
#pragma once

#include <cstdint>
#include <string>

class AccessCodeTracker {
 public:
  explicit AccessCodeTracker(std::string code) : code_(std::move(code)) {}

  // One Ctrl+letter character. True when it completes the code, which then starts over; a wrong one starts
  // over without counting as the code's first letter.
  bool Feed(uintptr_t character);
  void Reset() { position_ = 0; }
  size_t Position() const { return position_; }

 private:
  std::string code_;
  size_t position_ = 0;
};
