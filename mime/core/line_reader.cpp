#include "line_reader.h"

#include "mime_file.h"

#include <cstring>

namespace mime {

bool CMimeLineReader::Attach(MimeFile* file, uint32_t end) {
  if (file_ != nullptr || file == nullptr) return false;
  file_ = file;
  readError_ = false;
  bufferPosition_ = file->Position();
  end_ = end == kEndOfFile || end > file->Length() ? file->Length() : end;
  if (end_ < bufferPosition_) end_ = bufferPosition_;
  valid_ = index_ = 0;
  collecting_ = false;
  collected_.clear();
  Refill();
  return true;
}

MimeFile* CMimeLineReader::Detach() {
  MimeFile* file = file_;
  file_ = nullptr;
  collecting_ = false;
  collected_.clear();
  valid_ = index_ = 0;
  return file;
}

bool CMimeLineReader::Refill() {
  if (file_ == nullptr || readError_) return false;
  if (collecting_) CollectUpTo(index_);
  uint32_t filePosition = bufferPosition_ + valid_;
  if (filePosition >= end_) {
    // Nothing left; keep the buffer so that stepping back still works.
    return false;
  }
  // Keep the last two bytes so that stepping back works across the refill.
  uint32_t keep = valid_ < 2 ? valid_ : 2;
  std::memmove(buffer_.data(), buffer_.data() + valid_ - keep, keep);
  bufferPosition_ = filePosition - keep;
  index_ = keep;
  collectStart_ = keep;
  uint32_t want = kBufferSize - keep;
  if (want > end_ - filePosition) want = end_ - filePosition;
  long got = file_->Read(buffer_.data() + keep, static_cast<long>(want));
  if (got != static_cast<long>(want)) {
    readError_ = true;
    valid_ = index_ = keep;
    return false;
  }
  valid_ = keep + want;
  return true;
}

void CMimeLineReader::ReadToLineBreak(std::string& kept, size_t keep, bool* cut) {
  for (;;) {
    if (index_ == valid_ && !Refill()) return;
    const char* start = buffer_.data() + index_;
    size_t available = valid_ - index_;
    const void* lineFeed = std::memchr(start, '\n', available);
    size_t span = lineFeed != nullptr ? static_cast<size_t>(static_cast<const char*>(lineFeed) - start) : available;
    const void* carriageReturn = std::memchr(start, '\r', span);
    if (carriageReturn != nullptr) span = static_cast<size_t>(static_cast<const char*>(carriageReturn) - start);
    size_t room = kept.size() < keep ? keep - kept.size() : 0;
    kept.append(start, span < room ? span : room);
    if (span > room) *cut = true;
    index_ += static_cast<uint32_t>(span);
    if (span < available) return;
  }
}

bool CMimeLineReader::UngetChar() {
  if (index_ == 0) return false;
  --index_;
  if (collecting_ && index_ < collectStart_) {
    // The byte was collected at the last refill: take it back out.
    if (!collected_.empty()) collected_.pop_back();
    collectStart_ = index_;
  }
  return true;
}

uint32_t CMimeLineReader::Tell() const { return file_ == nullptr ? kEndOfFile : bufferPosition_ + index_; }

void CMimeLineReader::CollectUpTo(uint32_t index) {
  if (index > collectStart_) collected_.append(buffer_.data() + collectStart_, index - collectStart_);
  collectStart_ = index;
}

void CMimeLineReader::ResetLine() {
  collected_.clear();
  collecting_ = true;
  collectStart_ = index_;
}

std::optional<std::string> CMimeLineReader::TakeLine() {
  if (!collecting_) return std::nullopt;
  CollectUpTo(index_);
  collecting_ = false;
  std::string line;
  line.swap(collected_);
  return line;
}

}  // namespace mime
