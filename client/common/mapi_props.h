// Building blocks for MAPI property values: tag arrays, deep copies of values into a parent MAPI buffer,
// and rows copied in a given column order.
#pragma once

#include <cstdint>

#include "mapi_early.h"

// The mail date value a time property holds (100 ns units since 1970, as the engine stores them).
inline uint64_t MailTimeOf(const FILETIME& time) { return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime; }

// The value at an index of a value array when it has exactly that tag (so neither PT_ERROR nor another type);
// null when the index lies past the count.
inline const SPropValue* ValueWithTag(const SPropValue* values, ULONG count, ULONG index, ULONG tag) {
  return values && index < count && values[index].ulPropTag == tag ? &values[index] : nullptr;
}

// The three MAPI memory routines of the module that copies.
struct MapiAllocators {
  LPALLOCATEBUFFER allocateBuffer;
  LPALLOCATEMORE allocateMore;
  LPFREEBUFFER freeBuffer;
};

// Counts the tags up to the 0 that ends them and writes them into one block from the program's own heap
// (released with free). Also stores the block in *out; null when memory runs out.
LPSPropTagArray BuildPropTagArray(LPSPropTagArray* out, ULONG firstTag, ...);

// Where one deep copy goes: the parent buffer the copies are chained to, the status, the target value.
struct PropCopyContext {
  LPVOID parent = nullptr;
  SCODE status = 0;
  LPSPropValue target = nullptr;
  LPALLOCATEMORE allocateMore = nullptr;

  static void Init(LPVOID parent, LPSPropValue target, PropCopyContext* context, LPALLOCATEMORE allocateMore);
};

// Copies the source value into the context's target; the result is in the context's status (0 = copied).
void CopyPropValue(const SPropValue* source, PropCopyContext* context);

// A row in the order of the column tags: each column gets the first source value with its property
// identifier, deep-copied into the row's own buffer; a column without one gets PT_ERROR with
// MAPI_E_NOT_FOUND.
SCODE CopyPropsByTags(const SPropTagArray* columns, ULONG sourceCount, const SPropValue* sourceValues, SRow* out,
                      const MapiAllocators& allocators);
