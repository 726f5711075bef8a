// Little-endian encoding of the store's records. The reader checks every length against what is left, so
// a damaged or hostile file gives an error, never a read outside the buffer.
#pragma once

#include <cstdint>
#include <string>

namespace mapistore {

class ByteWriter {
 public:
  void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void U32(uint32_t v);
  void U64(uint64_t v);
  void Bytes(const std::string& b);  // a 32-bit length, then the bytes
  void Raw(const std::string& b) { out_ += b; }
  void Reserve(size_t n) { out_.reserve(n); }
  const std::string& data() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

class ByteReader {
 public:
  ByteReader(const char* data, size_t size) : begin_(data), p_(data), end_(data + size) {}
  explicit ByteReader(const std::string& s) : ByteReader(s.data(), s.size()) {}

  // Each returns false (and leaves the reader failed) when the data runs out.
  bool U8(uint8_t& v);
  bool U32(uint32_t& v);
  bool U64(uint64_t& v);
  bool Bytes(std::string& b);
  bool Skip(size_t n);
  bool at_end() const { return p_ == end_; }
  size_t left() const { return static_cast<size_t>(end_ - p_); }
  size_t offset() const { return static_cast<size_t>(p_ - begin_); }

 private:
  bool Take(size_t n, const char*& at);
  const char* begin_;
  const char* p_;
  const char* end_;
  bool failed_ = false;
};

}  // namespace mapistore
