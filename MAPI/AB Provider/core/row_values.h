// A table row's values built in one root MAPI buffer, their texts and bytes chained to it.
#pragma once

#include <string>
#include <vector>

#include "unknown.h"

namespace book {

struct RowValue {
  ULONG tag;
  LONG number;        // PT_LONG
  std::string bytes;  // PT_STRING8 (without the terminator) and PT_BINARY

  static RowValue Long(ULONG tag, LONG value) { return {tag, value, std::string()}; }
  static RowValue Text(ULONG tag, std::string value) { return {tag, 0, std::move(value)}; }
};

SCODE BuildRow(const BookMemory& memory, const std::vector<RowValue>& values, LPSPropValue* out);

}  // namespace book
