#include "row_values.h"

#include <cstring>

namespace book {

namespace {

bool HasBytes(ULONG tag) { return PROP_TYPE(tag) == PT_STRING8 || PROP_TYPE(tag) == PT_BINARY; }

size_t SizeOf(const RowValue& value) { return value.bytes.size() + (PROP_TYPE(value.tag) == PT_STRING8 ? 1 : 0); }

}  // namespace

SCODE BuildRow(const BookMemory& memory, const std::vector<RowValue>& values, LPSPropValue* out) {
  void* root = nullptr;
  SCODE sc = memory.allocate(static_cast<ULONG>(values.size() * sizeof(SPropValue)), &root);
  if (sc != S_OK) return sc;
  auto* props = static_cast<LPSPropValue>(root);
  std::memset(props, 0, values.size() * sizeof(SPropValue));
  // The texts and bytes of the row share one buffer chained to the root.
  size_t total = 0;
  for (const RowValue& value : values) total += HasBytes(value.tag) ? SizeOf(value) : 0;
  char* data = nullptr;
  if (total > 0) {
    void* chained = nullptr;
    sc = memory.more(static_cast<ULONG>(total), root, &chained);
    if (sc != S_OK) {
      memory.free(root);
      return sc;
    }
    data = static_cast<char*>(chained);
  }
  for (size_t i = 0; i < values.size(); ++i) {
    const RowValue& value = values[i];
    props[i].ulPropTag = value.tag;
    if (!HasBytes(value.tag)) {
      props[i].Value.l = value.number;
      continue;
    }
    size_t size = SizeOf(value);
    char* copy = size > 0 ? data : nullptr;
    if (size > 0) std::memcpy(copy, value.bytes.c_str(), size);
    data += size;
    if (PROP_TYPE(value.tag) == PT_STRING8) {
      props[i].Value.lpszA = copy;
    } else {
      props[i].Value.bin.cb = static_cast<ULONG>(value.bytes.size());
      props[i].Value.bin.lpb = reinterpret_cast<LPBYTE>(copy);
    }
  }
  *out = props;
  return S_OK;
}

}  // namespace book
