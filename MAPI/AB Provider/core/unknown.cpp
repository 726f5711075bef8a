/*
 * Copies the support object's memory routines, or leaves them null without one.
 */
#include "unknown.h"

namespace book {

BookMemory MemoryOf(IABSupport* support) {
  BookMemory memory;
  if (support != nullptr) support->GetMemAllocRoutines(&memory.allocate, &memory.more, &memory.free, &memory.reserved);
  return memory;
}

}  // namespace book
