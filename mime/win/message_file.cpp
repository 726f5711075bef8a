#include "message_file.h"

#include <windows.h>

#include <new>

namespace mime {

std::shared_ptr<const MessageImage> ReadMessageImage(const std::string& name) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER size;
  std::string bytes;
  bool read = GetFileSizeEx(file, &size) && size.QuadPart <= 0xFFFFFFFFLL;
  if (read) {
    try {
      bytes.resize(size_t(size.QuadPart));
    } catch (const std::bad_alloc&) {
      read = false;  // reported as a file that cannot be read
    }
  }
  if (read) {
    DWORD got = 0;
    read = bytes.empty() || (ReadFile(file, &bytes[0], DWORD(bytes.size()), &got, nullptr) && got == bytes.size());
  }
  CloseHandle(file);
  if (!read) return nullptr;
  return std::make_shared<MessageImage>(name, std::move(bytes));
}

}  // namespace mime
