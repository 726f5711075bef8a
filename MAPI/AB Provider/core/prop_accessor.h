// CPropAccessor: one property of the provider's own objects, read and written through the object's own
// property interface. Destroying the accessor deletes the property.
#pragma once

#include <string>

#include "unknown.h"

namespace book {

class CPropAccessor {
 public:
  // The kind is the property type: PT_LONG, PT_STRING8 or PT_BINARY.
  CPropAccessor(IMAPIProp* owner, ULONG id, ULONG type, const BookMemory& memory);
  ~CPropAccessor();
  CPropAccessor(const CPropAccessor&) = delete;
  CPropAccessor& operator=(const CPropAccessor&) = delete;

  ULONG tag() const { return tag_; }
  // Fetches the value (the one fetched before is freed); valid() tells whether it succeeded.
  bool Get();
  bool valid() const { return valid_; }
  LONG Long();
  std::string String();  // empty when there is none
  std::string Binary();  // the bytes; empty when there are none

  SCODE SetLong(LONG value);
  SCODE SetString(const std::string& value);
  SCODE SetBinary(const void* bytes, size_t size);

 private:
  SCODE Set(SPropValue& value);
  void FreeFetched();

  IMAPIProp* owner_;
  ULONG tag_;
  bool valid_ = false;
  LPSPropTagArray tags_ = nullptr;
  BookMemory memory_;
  LPSPropValue fetched_ = nullptr;
};

}  // namespace book
