// A readable file as the engine's readers see it: read, seek, position and length, in 32-bit offsets.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace mime {

class MimeFile {
 public:
  virtual ~MimeFile() = default;
  // Bytes read (0 at the end), or -1 on a read error.
  virtual long Read(void* buffer, long count) = 0;
  virtual bool Seek(uint32_t position) = 0;
  virtual uint32_t Position() const = 0;
  virtual uint32_t Length() const = 0;
};

// A file on disk opened for reading in binary, through the C run time.
class StdioMimeFile : public MimeFile {
 public:
  StdioMimeFile() = default;
  ~StdioMimeFile() override { Close(); }
  StdioMimeFile(const StdioMimeFile&) = delete;
  StdioMimeFile& operator=(const StdioMimeFile&) = delete;

  // False with the errno of the failure.
  bool Open(const std::string& name, int* error);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  long Read(void* buffer, long count) override;
  bool Seek(uint32_t position) override;
  uint32_t Position() const override { return position_; }
  uint32_t Length() const override { return length_; }

 private:
  std::FILE* file_ = nullptr;
  uint32_t position_ = 0;
  uint32_t length_ = 0;
};

// A block of memory read as a file (not owned).
class MemoryMimeFile : public MimeFile {
 public:
  MemoryMimeFile(const void* data, uint32_t length) : data_(static_cast<const char*>(data)), length_(length) {}
  long Read(void* buffer, long count) override;
  bool Seek(uint32_t position) override;
  uint32_t Position() const override { return position_; }
  uint32_t Length() const override { return length_; }

 private:
  const char* data_;
  uint32_t length_;
  uint32_t position_ = 0;
};

}  // namespace mime
