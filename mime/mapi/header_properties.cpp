/*
 * Turns header field texts into MAPI property values held in one array with a slot per header row.
 * Allocate has to succeed before anything is stored, because the storing methods index the array
 * directly. The tag of a slot tells whether it is filled, and the type in the requested tag
 * decides how a text is converted. Strings, byte blocks and multi-value arrays are allocated as
 * additions to the array, so they live exactly as long as it does.
 */
#include "header_properties.h"

#include "address_list.h"
#include "encoded_words.h"
#include "header_block.h"
#include "header_table.h"
#include "header_values.h"
#include "mime_date.h"

#include <cstring>

namespace mime {

HeaderProperties::~HeaderProperties() {
  // Freeing the array also frees every block that allocateMore linked to it, so no value is freed
  // one by one.
  if (values_ != nullptr) allocators_.freeBuffer(values_);
}

bool HeaderProperties::Allocate() {
  LPVOID block = nullptr;
  if (allocators_.allocateBuffer(ULONG(kHeaderPropertySlots * sizeof(SPropValue)), &block) != 0) return false;
  values_ = static_cast<LPSPropValue>(block);
  std::memset(values_, 0, kHeaderPropertySlots * sizeof(SPropValue));
  // Zeroed memory alone does not mark a slot as empty; IsSet compares tags, so each slot gets the
  // unset tag.
  for (int slot = 0; slot < kHeaderPropertySlots; ++slot) values_[slot].ulPropTag = kUnsetTag;
  capacity_.assign(kHeaderPropertySlots, 0);
  return true;
}

bool HeaderProperties::IsSet(int row) const {
  return values_ != nullptr && row >= 0 && row < kHeaderPropertySlots && values_[row].ulPropTag == HeaderTable[row].tag;
}

LPVOID HeaderProperties::More(size_t size, const char* failure) {
  LPVOID block = nullptr;
  if (allocators_.allocateMore(ULONG(size), values_, &block) != 0) {
    context_.Error(failure);
    return nullptr;
  }
  return block;
}

void HeaderProperties::SetHeaderProp(int row, const char* text, bool onlyIfUnset) {
  if (text == nullptr || (onlyIfUnset && IsSet(row))) return;
  HeaderValueToProp(row, HeaderTable[row].tag, text, true, 0);
}

void HeaderProperties::AppendMultiValue(int slot, ULONG tag, const void* data, size_t size, const char* failure) {
  SPropValue& value = values_[slot];
  // A slot that holds another tag starts afresh, since the union may contain a value of a
  // different type.
  if (value.ulPropTag != tag) {
    value.Value.MVbin.cValues = 0;
    value.Value.MVbin.lpbin = nullptr;
    capacity_[slot] = 0;
  }
  ULONG count = value.Value.MVbin.cValues;
  // Room goes 8, 16, 32: the ninth value moves eight entries into an array for 16. The old array
  // stays allocated until the whole block is freed.
  if (count == capacity_[slot]) {
    // The array grows by doubling, so that many header lines cost linear memory.
    ULONG room = capacity_[slot] == 0 ? 8 : capacity_[slot] * 2;
    auto* grown = static_cast<SBinary*>(More(room * sizeof(SBinary), failure));
    if (grown == nullptr) return;
    if (count > 0) std::memcpy(grown, value.Value.MVbin.lpbin, count * sizeof(SBinary));
    value.Value.MVbin.lpbin = grown;
    capacity_[slot] = room;
  }
  auto* bytes = static_cast<LPBYTE>(More(size, failure));
  // The count has not changed yet, so the values stored earlier remain valid when memory runs out
  // here.
  if (bytes == nullptr) return;
  std::memcpy(bytes, data, size);
  value.Value.MVbin.lpbin[count] = {ULONG(size), bytes};
  value.Value.MVbin.cValues = count + 1;
  value.ulPropTag = tag;
}

void HeaderProperties::HeaderValueToProp(int slot, ULONG tag, const char* text, bool unfold, ULONG defaultNumber) {
  SPropValue& value = values_[slot];
  switch (PROP_TYPE(tag)) {
    case PT_LONG:
      value.ulPropTag = tag;
      value.Value.ul = HeaderLongValue(text, defaultNumber);
      break;
    case PT_BOOLEAN:
      value.ulPropTag = tag;
      value.Value.b = HeaderBooleanValue(text) ? 1 : 0;
      break;
    case PT_STRING8: {
      std::string body = unfold ? UnfoldCopy(text, std::strlen(text)) : std::string(text);
      // Encoded words are decoded for these three tags only; other strings keep them as they came.
      if (tag == PR_SUBJECT || tag == PR_MIME_DESCRIPTION || tag == PR_MIME_BODY_DESCRIPTION)
        DecodeHeaderWords(body, false, context_);
      auto* copy = static_cast<char*>(More(body.size() + 1));
      // The slot is written after the copy has succeeded, so a failure leaves its former value in
      // place.
      if (copy == nullptr) return;
      std::memcpy(copy, body.c_str(), body.size() + 1);
      value.ulPropTag = tag;
      value.Value.lpszA = copy;
      break;
    }
    case PT_SYSTIME: {
      const char* position = text;
      uint64_t time = 0;
      CMimeDate::Parse(position, nullptr, &time);
      value.ulPropTag = tag;
      // The 64-bit time is split into the two halves of a FILETIME.
      value.Value.ft.dwLowDateTime = DWORD(time);
      value.Value.ft.dwHighDateTime = DWORD(time >> 32);
      break;
    }
    case PT_BINARY: {
      std::vector<uint8_t> bytes;
      if (HeaderBinaryValue(text, &bytes, context_)) SetBinary(value, tag, bytes);
      break;
    }
    case PT_MV_BINARY: {
      std::string line = unfold ? UnfoldCopy(text, std::strlen(text)) : std::string(text);
      // The stored size includes the closing null, so "ab" is kept as 3 bytes.
      AppendMultiValue(slot, tag, line.c_str(), line.size() + 1);
      break;
    }
    default:
      break;
  }
}

void HeaderProperties::ConvertMessageID(int row, const char* text) {
  if (IsSet(row) || text == nullptr) return;
  std::optional<std::vector<uint8_t>> bytes = MessageIdBytes(text);
  if (!bytes) return;
  SPropValue& value = values_[row];
  value.ulPropTag = HeaderTable[row].tag;
  // An identifier without bytes counts as set, with length zero. The same state remains if the
  // allocation below fails.
  value.Value.bin = {0, nullptr};
  if (bytes->empty()) return;
  LPVOID copy = nullptr;
  if (allocators_.allocateMore(ULONG(bytes->size()), values_, &copy) != 0) {
    context_.Error("Serious memory allocation error (ConvertMessageID)");
    return;
  }
  std::memcpy(copy, bytes->data(), bytes->size());
  value.Value.bin = {ULONG(bytes->size()), static_cast<LPBYTE>(copy)};
}

bool HeaderProperties::SetBinary(SPropValue& value, ULONG tag, const std::vector<uint8_t>& bytes, const char* failure) {
  LPVOID copy = nullptr;
  // An empty vector needs no memory and gives a null pointer with size zero. Tag and value change
  // only once the copy exists.
  if (!bytes.empty() && (copy = More(bytes.size(), failure)) == nullptr) return false;
  if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
  value.ulPropTag = tag;
  value.Value.bin = {ULONG(bytes.size()), static_cast<LPBYTE>(copy)};
  return true;
}

void HeaderProperties::SetEntryIds(int row, const std::vector<std::vector<uint8_t>>& entryIds) {
  if (IsSet(row) || entryIds.empty()) return;
  ULONG tag = HeaderTable[row].tag;
  // A slot for a single value takes the first identifier and ignores the rest.
  if (PROP_TYPE(tag) != PT_MV_BINARY) {
    SetBinary(values_[row], tag, entryIds.front(),
              "LOADING: Serious memory allocation error (GetDisplayNames[SBinary])");
    return;
  }
  // An identifier that finds no memory is left out; the others are still kept.
  for (const std::vector<uint8_t>& id : entryIds) {
    // Empty identifiers are skipped, so if all of them are empty the slot stays unset.
    if (!id.empty())
      AppendMultiValue(row, tag, id.data(), id.size(),
                       "LOADING: Serious memory allocation problem (GetDisplayNames[SBinaryArray])");
  }
}

}  // namespace mime
