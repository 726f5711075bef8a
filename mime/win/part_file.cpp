#include "part_file.h"

#include "file_errors.h"
#include "rfc822_scanner.h"

#include <cstring>

namespace mime {

void CMimePartFile::Reset() {
  memory_ = nullptr;
  ownedBytes_.clear();
  name_.clear();
  start_ = 0;
  end_ = kToEnd;
  position_ = length_ = 0;
  owned_ = whole_ = false;
}

bool CMimePartFile::SetFile(const std::string& name, DWORD start, DWORD end, bool keepOpen) {
  if (name.empty()) return false;
  if (!SameTextNoCase(name.c_str(), name_.c_str())) {
    Release(true);
    name_ = name;
  } else {
    Close();
  }
  memory_ = nullptr;
  ownedBytes_.clear();
  owned_ = false;
  start_ = start;
  end_ = end;
  if (!Open()) {
    Reset();
    return false;
  }
  if (!keepOpen) CFile::Close();
  return true;
}

bool CMimePartFile::SetOwnedFile(const std::string& name, DWORD start, DWORD end, bool keepOpen) {
  if (!SetFile(name, start, end, keepOpen)) return false;
  owned_ = true;
  return true;
}

bool CMimePartFile::SetImage(const MessageImage& image, DWORD start, DWORD end) {
  if (!image.Loaded()) return false;
  Release(true);
  name_ = image.Name();
  memory_ = image.Bytes().data();
  start_ = start;
  end_ = end;
  if (!PlaceWindow(DWORD(image.Bytes().size()))) {
    Reset();
    return false;
  }
  return true;
}

void CMimePartFile::TakeBytes(std::string bytes) {
  Release(true);
  ownedBytes_ = std::move(bytes);
  memory_ = ownedBytes_.data();
  owned_ = true;
  PlaceWindow(DWORD(ownedBytes_.size()));
}

bool CMimePartFile::Open() {
  if (memory_ != nullptr) {
    Rewind();
    return true;
  }
  if (name_.empty()) return true;
  if (!IsOpen()) {
    CFileException error;
    if (!CFile::Open(name_.c_str(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &error)) {
      context_.Show(MimeBoxKind::PartFileError,
                    "Cannot open file '" + name_ + "' for the following reason: " + FileErrorText(error.m_cause));
      return false;
    }
  }
  if (!PlaceWindow(CFile::GetLength())) {
    CFile::Close();
    return false;
  }
  return true;
}

bool CMimePartFile::PlaceWindow(DWORD fileLength) {
  if (end_ == kToEnd) {
    end_ = fileLength;
    whole_ = start_ == 0;
  }
  if (end_ < start_ || end_ > fileLength) return false;
  length_ = end_ - start_;
  Rewind();
  return true;
}

UINT CMimePartFile::Read(void* buffer, UINT count) {
  DWORD left = end_ > position_ ? end_ - position_ : 0;
  if (count > left) count = left;
  UINT got = 0;
  if (IsOpen()) {
    try {
      got = CFile::Read(buffer, count);
    } catch (CFileException* error) {
      error->Delete();
      got = 0;
    }
  } else if (memory_ != nullptr) {
    std::memcpy(buffer, memory_ + position_, count);
    got = count;
  }
  position_ += got;
  return got;
}

void CMimePartFile::Rewind() { SeekAbsolute(start_); }

bool CMimePartFile::SeekAbsolute(DWORD position) {
  if (position < start_ || position > end_) return false;
  if (IsOpen()) {
    try {
      CFile::Seek(LONG(position), CFile::begin);
    } catch (CFileException* error) {
      error->Delete();
      return false;
    }
  }
  position_ = position;
  return true;
}

std::string CMimePartFile::DupFileName() {
  if (!owned_) return std::string();
  owned_ = false;
  return name_;
}

void CMimePartFile::Close() {
  if (IsOpen()) CFile::Close();
}

void CMimePartFile::Release(bool deleteOwned) {
  Close();
  if (owned_ && deleteOwned && !name_.empty()) DeleteFileA(name_.c_str());
  Reset();
}

}  // namespace mime
