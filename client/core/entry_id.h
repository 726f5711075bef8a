// An entry identifier held as its own copy of bytes, and its text form in the settings file: the length as
// eight upper-case hexadecimal digits, then two upper-case digits a byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CEntryID {
 public:
  CEntryID() = default;
  CEntryID(const CEntryID& other) { Assign(other.Bytes(), other.Length()); }
  CEntryID& operator=(const CEntryID& other) {
    if (this != &other) Assign(other.Bytes(), other.Length());
    return *this;
  }

  // Holds a copy of `length` bytes (none when the length is 0).
  void Assign(const void* bytes, uint32_t length);
  int IsEqual(uint32_t length, const void* bytes) const;
  int Differs(uint32_t length, const void* bytes) const { return !IsEqual(length, bytes); }

  uint32_t Length() const { return static_cast<uint32_t>(bytes_.size()); }
  const uint8_t* Bytes() const { return bytes_.empty() ? nullptr : bytes_.data(); }

 private:
  std::vector<uint8_t> bytes_;
};

std::string EntryIdText(const void* bytes, uint32_t length);

// The longest identifier a setting can carry: its reader takes at most 199 characters.
const uint32_t kMaxEntryIdTextBytes = 95;

// True when the text is exactly 8 + 2 x length digits '0'-'9' or 'A'-'F' with a length of at most 95.
bool ParseEntryIdText(const std::string& text, CEntryID& out);
