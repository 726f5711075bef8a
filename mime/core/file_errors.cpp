#include "file_errors.h"

namespace {

struct FileError {
  const char* text;
  uint32_t scode;
};

const FileError kFileErrors[] = {
    {"None", 0},
    {"Generic", 0x80040100},
    {"File not found", 0x8004010F},
    {"Bad path", 0x80040104},
    {"Too many open files", 0x8004010E},
    {"Access denied", 0x80040101},
    {"Invalid file", 0x80040104},
    {"Remove current dir", 0x80040101},
    {"Directory full", 0x8004010D},
    {"Bad seek", 0x80040116},
    {"hardIO", 0x80040116},
    {"Sharing violation", 0x80040101},
    {"Lock violation", 0x80040101},
    {"Disk full", 0x8004010D},
    {"End of file", 0x80040100},
};
constexpr int kGenericCause = 1;

const FileError& Lookup(int cause) {
  int count = static_cast<int>(sizeof kFileErrors / sizeof kFileErrors[0]);
  return kFileErrors[cause >= 0 && cause < count ? cause : kGenericCause];
}

}  // namespace

const char* FileErrorText(int cause) { return Lookup(cause).text; }
uint32_t FileErrorScode(int cause) { return Lookup(cause).scode; }
