// A property object's values: a chunked list of MAPI property values that the object owns (its data chained
// to the list's root buffer), or a value array of someone else's that the list only wraps. The property
// interface's algorithms work on such a list.
#pragma once

#include "chunk_array.h"

namespace book {

// The tag of a deleted property: its slot stays in the list.
constexpr ULONG kDeletedTag = 0xFFFF000A;

class CPropList {
 public:
  CPropList(const BookMemory& memory, size_t perBlock);
  CPropList(ULONG count, LPSPropValue values);  // wraps
  CPropList(const CPropList&) = delete;
  CPropList& operator=(const CPropList&) = delete;

  bool wraps() const { return wrapped_ != nullptr; }
  ULONG count() const { return count_; }
  SPropValue* At(ULONG i) const;
  // The first live value of the property identifier, whatever its type.
  SPropValue* Find(ULONG tag) const;
  // A new slot at the end; null with `status` set when memory runs out.
  SPropValue* Append(SCODE* status);
  // The buffer that copies of values are chained to (allocated on first use).
  SCODE Root(void** root);

  // Releases the objects of PT_OBJECT values and frees the owned memory.
  void FreeAll();
  void* Detach() { return chunks_.Detach(); }

 private:
  CChunkArray chunks_;
  ULONG count_ = 0;
  LPSPropValue wrapped_ = nullptr;
};

// The property interface over a list. `tags` null: every live value.
SCODE GetPropsOf(const CPropList& list, const BookMemory& memory, const SPropTagArray* tags, ULONG* count,
                 LPSPropValue* values);
SCODE SetPropsOf(CPropList& list, const BookMemory& memory, ULONG count, const SPropValue* values,
                 LPSPropProblemArray* problems);
SCODE DeletePropsOf(CPropList& list, const BookMemory& memory, const SPropTagArray* tags,
                    LPSPropProblemArray* problems);

}  // namespace book
