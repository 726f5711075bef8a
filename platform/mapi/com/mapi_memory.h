// The MAPI allocator: a root buffer and buffers linked to it, all freed by one free of the root. MAPI.DLL
// owns the one implementation; a provider library is handed its routines and allocates through them, so
// that every buffer a caller receives is freed by MAPIFreeBuffer.
#pragma once

#include "mapi_early.h"

namespace mapicom {

struct Allocator {
  LPALLOCATEBUFFER allocate;
  LPALLOCATEMORE more;
  LPFREEBUFFER free;
};

const Allocator& Memory();
void UseAllocator(const Allocator& routines);

SCODE STDMETHODCALLTYPE LocalAllocateBuffer(ULONG size, LPVOID* out);
SCODE STDMETHODCALLTYPE LocalAllocateMore(ULONG size, LPVOID root, LPVOID* out);
ULONG STDMETHODCALLTYPE LocalFreeBuffer(LPVOID buffer);

// Shorthands through the current routines.
SCODE Allocate(size_t size, void** out);
SCODE AllocateMore(size_t size, void* root, void** out);
void Free(void* buffer);

}  // namespace mapicom
