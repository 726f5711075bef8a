#include "row_values.h"

#include <cstring>

namespace book {

SCODE BuildRow(const BookMemory& memory, const std::vector<RowValue>& values, LPSPropValue* out) {
  void* root = nullptr;
  SCODE sc = memory.allocate(static_cast<ULONG>(values.size() * sizeof(SPropValue)), &root);
  if (sc != S_OK) return sc;
  auto* props = static_cast<LPSPropValue>(root);
  std::memset(props, 0, values.size() * sizeof(SPropValue));
  for (size_t i = 0; i < values.size(); ++i) {
    const RowValue& value = values[i];
    props[i].ulPropTag = value.tag;
    ULONG type = PROP_TYPE(value.tag);
    if (type != PT_STRING8 && type != PT_BINARY) {
      props[i].Value.l = value.number;
      continue;
    }
    size_t size = value.bytes.size() + (type == PT_STRING8 ? 1 : 0);
    void* copy = nullptr;
    if (size > 0) {
      sc = memory.more(static_cast<ULONG>(size), root, &copy);
      if (sc != S_OK) {
        memory.free(root);
        return sc;
      }
      std::memcpy(copy, value.bytes.c_str(), size);
    }
    if (type == PT_STRING8) {
      props[i].Value.lpszA = static_cast<LPSTR>(copy);
    } else {
      props[i].Value.bin.cb = static_cast<ULONG>(value.bytes.size());
      props[i].Value.bin.lpb = static_cast<LPBYTE>(copy);
    }
  }
  *out = props;
  return S_OK;
}

}  // namespace book
