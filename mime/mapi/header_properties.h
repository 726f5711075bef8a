// The converter's property array: one slot per row of the header table (rows 0 to 59), filled from header
// texts by the type of the row's property. Every value is chained to the array's own MAPI buffer.
#pragma once

#include "mapi_early.h"
#include "mapi_props.h"
#include "mime_context.h"
#include "mime_tags.h"

#include <cstdint>
#include <vector>

namespace mime {

class HeaderProperties {
 public:
  // The placeholder tag of a slot that holds no value yet (skipped by SetProps).
  static constexpr ULONG kUnsetTag = PR_MIME_UNSET;

  HeaderProperties(const MapiAllocators& allocators, const MimeContext& context)
      : allocators_(allocators), context_(context) {}
  ~HeaderProperties();
  HeaderProperties(const HeaderProperties&) = delete;
  HeaderProperties& operator=(const HeaderProperties&) = delete;

  // Allocates the slots and presets them; false when memory runs out.
  bool Allocate();
  LPSPropValue Values() const { return values_; }
  bool IsSet(int row) const;

  // The first occurrence wins when onlyIfUnset is set; a null text changes nothing.
  void SetHeaderProp(int row, const char* text, bool onlyIfUnset);
  // Stores the tag in the slot and converts the text by the tag's type.
  void HeaderValueToProp(int slot, ULONG tag, const char* text, bool unfold, ULONG defaultNumber);
  // The message identifier of the field as the row's binary value (first occurrence wins).
  void ConvertMessageID(int row, const char* text);
  // The entry identifiers as the row's value: all of them for a multi-valued row, else the first.
  void SetEntryIds(int row, const std::vector<std::vector<uint8_t>>& entryIds);

 private:
  static constexpr const char* kValueMemoryFailure = "LOADING: Allocating Memory (String8)";
  // A block chained to the array; null, with `failure` in a box, when memory runs out.
  LPVOID More(size_t size, const char* failure = kValueMemoryFailure);
  void AppendMultiValue(int slot, ULONG tag, const void* bytes, size_t size, const char* failure = kValueMemoryFailure);
  bool SetBinary(SPropValue& value, ULONG tag, const std::vector<uint8_t>& bytes,
                 const char* failure = kValueMemoryFailure);

  MapiAllocators allocators_;
  const MimeContext& context_;
  LPSPropValue values_ = nullptr;
  std::vector<ULONG> capacity_;  // room in each multi-valued slot's array
};

}  // namespace mime
