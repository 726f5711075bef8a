/*
 * Implements the linked-buffer allocator on calloc and routes the shorthands through the routines
 * held in `current`. Each block is a header followed by the caller's part: the magic tells a root
 * from a linked buffer, and the next pointers string a root's linked buffers into one list for
 * LocalFreeBuffer to walk. Because Free uses whatever routines are current, a buffer has to be
 * freed under the same routines that allocated it.
 */
#include "mapi_memory.h"

#include <cstdlib>
#include <cstring>

namespace mapicom {
namespace {

constexpr uint32_t kRootMagic = 0x544F4F52;  // "ROOT"
constexpr uint32_t kMoreMagic = 0x45524F4D;  // "MORE"
// Leaves room for the header: 0x7FFF0000 plus sizeof(Header) still fits 32 bits, so the sum in
// NewBlock cannot wrap.
constexpr ULONG kMaxSize = 0x7FFF0000;

// Every buffer starts with this header, padded so that the caller's part is 16-byte aligned.
struct alignas(16) Header {
  uint32_t magic;
  Header* next;  // a root: its first linked buffer; a linked buffer: the next one
};

Allocator current = {LocalAllocateBuffer, LocalAllocateMore, LocalFreeBuffer};

Header* HeaderOf(void* buffer) { return static_cast<Header*>(buffer) - 1; }

void* NewBlock(ULONG size, uint32_t magic) {
  auto* h = static_cast<Header*>(std::calloc(1, sizeof(Header) + size));
  if (!h) return nullptr;
  h->magic = magic;
  return h + 1;
}

}  // namespace

const Allocator& Memory() { return current; }
void UseAllocator(const Allocator& routines) { current = routines; }

SCODE STDMETHODCALLTYPE LocalAllocateBuffer(ULONG size, LPVOID* out) {
  if (!out) return MAPI_E_INVALID_PARAMETER;
  *out = nullptr;
  if (size > kMaxSize) return MAPI_E_NOT_ENOUGH_MEMORY;
  *out = NewBlock(size, kRootMagic);
  return *out ? S_OK : MAPI_E_NOT_ENOUGH_MEMORY;
}

SCODE STDMETHODCALLTYPE LocalAllocateMore(ULONG size, LPVOID root, LPVOID* out) {
  if (!out || !root || HeaderOf(root)->magic != kRootMagic) return MAPI_E_INVALID_PARAMETER;
  *out = nullptr;
  if (size > kMaxSize) return MAPI_E_NOT_ENOUGH_MEMORY;
  void* block = NewBlock(size, kMoreMagic);
  if (!block) return MAPI_E_NOT_ENOUGH_MEMORY;
  Header* r = HeaderOf(root);
  // Pushed at the front of the root's list, so linking takes constant time.
  HeaderOf(block)->next = r->next;
  r->next = HeaderOf(block);
  *out = block;
  return S_OK;
}

ULONG STDMETHODCALLTYPE LocalFreeBuffer(LPVOID buffer) {
  if (!buffer) return S_OK;
  Header* r = HeaderOf(buffer);
  if (r->magic != kRootMagic) return static_cast<ULONG>(MAPI_E_INVALID_PARAMETER);  // only roots are freed
  for (Header* h = r->next; h;) {
    Header* next = h->next;
    h->magic = 0;
    std::free(h);
    h = next;
  }
  r->magic = 0;
  std::free(r);
  return S_OK;
}

SCODE Allocate(size_t size, void** out) {
  // Checked before the cast, which would cut a 64-bit size of 0x100000010 down to 0x10.
  if (size > kMaxSize) return MAPI_E_NOT_ENOUGH_MEMORY;
  return current.allocate(static_cast<ULONG>(size), out);
}

SCODE AllocateMore(size_t size, void* root, void** out) {
  if (size > kMaxSize) return MAPI_E_NOT_ENOUGH_MEMORY;
  return current.more(static_cast<ULONG>(size), root, out);
}

void Free(void* buffer) { current.free(buffer); }

}  // namespace mapicom
