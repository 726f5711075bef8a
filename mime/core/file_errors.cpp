/*
 * Turns a file-exception cause into a text and a MAPI status, both read from the same table row.
 */
#include "file_errors.h"

#include "mapi_status.h"

namespace mime {

namespace {

struct FileError {
  const char* text;
  SCODE scode;
};

// The position of a row is its cause number, so rows must not be reordered.
const FileError kFileErrors[] = {
    {"None", 0},
    {"Generic", MAPI_E_CALL_FAILED},
    {"File not found", MAPI_E_NOT_FOUND},
    {"Bad path", MAPI_E_INVALID_PARAMETER},
    {"Too many open files", MAPI_E_NOT_ENOUGH_RESOURCES},
    {"Access denied", MAPI_E_NO_ACCESS},
    {"Invalid file", MAPI_E_INVALID_PARAMETER},
    {"Remove current dir", MAPI_E_NO_ACCESS},
    {"Directory full", MAPI_E_NOT_ENOUGH_DISK},
    {"Bad seek", MAPI_E_DISK_ERROR},
    {"hardIO", MAPI_E_DISK_ERROR},
    {"Sharing violation", MAPI_E_NO_ACCESS},
    {"Lock violation", MAPI_E_NO_ACCESS},
    {"Disk full", MAPI_E_NOT_ENOUGH_DISK},
    {"End of file", MAPI_E_CALL_FAILED},
};
constexpr int kGenericCause = 1;

const FileError& Lookup(int cause) {
  int count = static_cast<int>(sizeof kFileErrors / sizeof kFileErrors[0]);
  // Causes such as -1 or 15 fall back to row 1, "Generic"; cause 0 is in range and gives "None"
  // with status 0.
  return kFileErrors[cause >= 0 && cause < count ? cause : kGenericCause];
}

}  // namespace

const char* FileErrorText(int cause) { return Lookup(cause).text; }
uint32_t FileErrorScode(int cause) { return static_cast<uint32_t>(Lookup(cause).scode); }

}  // namespace mime
