/*
 * Encodes integers lowest byte first by shifting, so the host's byte order plays no part, and
 * decodes them the same way. The writer appends to one string. Each read goes through Take, which
 * alone checks the bounds and moves the position.
 */
#include "bytes.h"

#include <cstring>

namespace mapistore {

void ByteWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::U64(uint64_t v) {
  for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::Bytes(const std::string& b) {
  U32(static_cast<uint32_t>(b.size()));
  out_ += b;
}

// Failure sticks: with 3 bytes left, a U32 fails without moving p_, and a U8 after it fails too,
// although left() still says 3.
bool ByteReader::Take(size_t n, const char*& at) {
  if (failed_ || left() < n) {
    failed_ = true;
    return false;
  }
  at = p_;
  p_ += n;
  return true;
}

bool ByteReader::U8(uint8_t& v) {
  const char* at;
  if (!Take(1, at)) return false;
  v = static_cast<uint8_t>(*at);
  return true;
}

bool ByteReader::U32(uint32_t& v) {
  const char* at;
  if (!Take(4, at)) return false;
  v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(at[i])) << (8 * i);
  return true;
}

bool ByteReader::U64(uint64_t& v) {
  const char* at;
  if (!Take(8, at)) return false;
  v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(at[i])) << (8 * i);
  return true;
}

bool ByteReader::Skip(size_t n) {
  const char* at;
  return Take(n, at);
}

bool ByteReader::Bytes(std::string& b) {
  uint32_t n;
  const char* at;
  if (!U32(n) || !Take(n, at)) return false;
  b.assign(at, n);
  return true;
}

}  // namespace mapistore
