// Reads a byte range of an open file one byte at a time through a buffer, allows stepping back, and can
// collect every byte read between two points into one string.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mime {

class MimeFile;

class CMimeLineReader {
 public:
  static constexpr uint32_t kBufferSize = 32768;
  static constexpr uint32_t kEndOfFile = 0xFFFFFFFF;

  CMimeLineReader() : buffer_(kBufferSize + 1) {}
  CMimeLineReader(const CMimeLineReader&) = delete;
  CMimeLineReader& operator=(const CMimeLineReader&) = delete;

  // Reads from the file's current position up to end (or the file's length for kEndOfFile). Fails while a
  // file is attached.
  bool Attach(MimeFile* file, uint32_t end = kEndOfFile);
  MimeFile* Detach();

  // The next byte (0 to 255), or -1 at the end or after a read error.
  int GetChar() {
    if (index_ == valid_ && !Refill()) return -1;
    return static_cast<unsigned char>(buffer_[index_++]);
  }
  // Consumes the bytes up to the next CR or LF (not the break itself) and appends at most keep - kept.size()
  // of them to kept; *cut tells whether some were left out.
  void ReadToLineBreak(std::string& kept, size_t keep, bool* cut);
  // Steps back one byte; false at the start of the buffer (two bytes are kept across a refill).
  bool UngetChar();
  // The file position of the next byte; kEndOfFile without a file.
  uint32_t Tell() const;
  bool AtEnd() const { return file_ == nullptr || (bufferPosition_ + valid_ >= end_ && index_ == valid_); }
  bool HasError() const { return readError_; }
  void ClearError() { readError_ = false; }

  // Starts collecting at the next byte, dropping what was collected.
  void ResetLine();
  // The bytes consumed since ResetLine (less any stepped back over); none when nothing was being collected.
  std::optional<std::string> TakeLine();

 private:
  bool Refill();
  void CollectUpTo(uint32_t index);

  MimeFile* file_ = nullptr;
  bool readError_ = false;
  std::vector<char> buffer_;
  uint32_t valid_ = 0;
  uint32_t index_ = 0;
  uint32_t bufferPosition_ = 0;  // file position of buffer_[0]
  uint32_t end_ = 0;
  bool collecting_ = false;
  uint32_t collectStart_ = 0;
  std::string collected_;
};

}  // namespace mime
