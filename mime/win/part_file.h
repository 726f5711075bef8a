// A window [start, end) over a file, or over bytes in memory, read as if it were a whole file; it can own its
// file (and delete it when released) or its bytes.
#pragma once

#include "framework.h"
#include "message_image.h"
#include "mime_context.h"
#include "mime_file.h"

#include <string>

namespace mime {

class CMimePartFile : public CFile {
 public:
  static constexpr DWORD kToEnd = 0xFFFFFFFF;

  explicit CMimePartFile(const MimeContext& context) : context_(context) {}
  ~CMimePartFile() override { Release(false); }

  bool SetFile(const std::string& name, DWORD start, DWORD end, bool keepOpen);
  bool SetOwnedFile(const std::string& name, DWORD start, DWORD end, bool keepOpen);
  // The window reads the image's bytes as it would read the image's file; the image must outlive it.
  bool SetImage(const MessageImage& image, DWORD start, DWORD end);
  // The window shows the bytes as a whole file of its own, with no name.
  void TakeBytes(std::string bytes);

  using CFile::Open;
  bool Open();
  UINT Read(void* buffer, UINT count) override;
  void Rewind();
  bool AtEnd() const { return position_ >= end_; }
  DWORD Tell() const { return position_ - start_; }
  DWORD GetLength() const override { return length_; }
  bool IsWholeFile() const { return whole_; }
  bool IsKept() const { return !owned_; }
  bool HoldsOwnedFile() const { return owned_ && memory_ == nullptr; }
  // The window's bytes when they are in memory (an image or owned bytes), else null.
  const char* BytesInMemory() const { return memory_ != nullptr ? memory_ + start_ : nullptr; }
  const std::string& GetFileName() const { return name_; }
  // The name, only when the file is owned; its ownership passes to the caller.
  std::string DupFileName();
  void Close() override;
  void Release(bool deleteOwned);

  DWORD End() const { return end_; }
  DWORD AbsolutePosition() const { return position_; }
  bool SeekAbsolute(DWORD position);

 private:
  void Reset();
  // Fits the window into a file (or image) of the length; false when it does not lie inside it.
  bool PlaceWindow(DWORD fileLength);

  const MimeContext& context_;
  const char* memory_ = nullptr;  // the bytes read instead of a file
  std::string ownedBytes_;
  std::string name_;
  DWORD start_ = 0;
  DWORD end_ = kToEnd;
  DWORD position_ = 0;
  DWORD length_ = 0;
  bool owned_ = false;
  bool whole_ = false;
};

// The window as the engine's readers see a file: positions are those of the underlying file.
class PartFileReader : public MimeFile {
 public:
  explicit PartFileReader(CMimePartFile& window) : window_(window) {}
  long Read(void* buffer, long count) override { return static_cast<long>(window_.Read(buffer, UINT(count))); }
  bool Seek(uint32_t position) override { return window_.SeekAbsolute(position); }
  uint32_t Position() const override { return window_.AbsolutePosition(); }
  uint32_t Length() const override { return window_.End(); }

 private:
  CMimePartFile& window_;
};

}  // namespace mime
