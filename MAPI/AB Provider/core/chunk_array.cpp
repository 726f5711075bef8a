/*
 * Hands out element addresses by index over a growing list of zeroed blocks, which are freed
 * together through the first one. Growing never moves an element, so addresses already given out
 * stay valid until FreeAll.
 */
#include "chunk_array.h"

#include <cstring>

namespace book {

// A block size of 0 is raised to 1, because every lookup divides by it.
CChunkArray::CChunkArray(const BookMemory& memory, size_t elementSize, size_t perBlock, size_t headerSize)
    : memory_(memory), elementSize_(elementSize), perBlock_(perBlock == 0 ? 1 : perBlock), headerSize_(headerSize) {}

SCODE CChunkArray::Init() {
  if (root_ != nullptr) return S_OK;
  size_t size = perBlock_ * elementSize_ + headerSize_;
  void* block = nullptr;
  SCODE sc = memory_.allocate(static_cast<ULONG>(size), &block);
  if (sc != S_OK) return sc;
  std::memset(block, 0, size);
  root_ = block;
  blocks_.push_back(block);
  return S_OK;
}

void* CChunkArray::At(size_t i) const {
  size_t block = i / perBlock_;
  if (block >= blocks_.size()) return nullptr;
  // With 20 elements a block, element 45 is slot 5 of block 2; only block 0 has the header to
  // skip.
  size_t offset = (i % perBlock_) * elementSize_ + (block == 0 ? headerSize_ : 0);
  return static_cast<char*>(blocks_[block]) + offset;
}

void* CChunkArray::Ensure(size_t i, SCODE* status) {
  *status = Init();
  if (*status != S_OK) return nullptr;
  // Missing blocks are added in order, so the list has no gaps even when i lies several blocks
  // ahead.
  while (i / perBlock_ >= blocks_.size()) {
    size_t size = perBlock_ * elementSize_;
    void* block = nullptr;
    *status = memory_.more(static_cast<ULONG>(size), root_, &block);
    if (*status != S_OK) return nullptr;
    std::memset(block, 0, size);
    blocks_.push_back(block);
  }
  return At(i);
}

void CChunkArray::FreeAll() {
  if (root_ != nullptr) memory_.free(root_);
  root_ = nullptr;
  blocks_.clear();
}

void* CChunkArray::Detach() {
  void* root = root_;
  root_ = nullptr;
  blocks_.clear();
  return root;
}

}  // namespace book
