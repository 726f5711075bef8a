// Equal-sized elements in blocks of MAPI memory: the first block is the root buffer (with a header before
// its elements), every further block is chained to it, so that freeing the root frees them all.
#pragma once

#include <vector>

#include "unknown.h"

namespace book {

class CChunkArray {
 public:
  CChunkArray(const BookMemory& memory, size_t elementSize, size_t perBlock, size_t headerSize);
  CChunkArray(const CChunkArray&) = delete;
  CChunkArray& operator=(const CChunkArray&) = delete;
  // Leaves the MAPI memory alone: its owner frees the root (FreeAll) or hands it out (Detach).
  ~CChunkArray() = default;

  // Allocates the first block; its status.
  SCODE Init();
  void* Root() const { return root_; }
  // Element i, or null when its block does not exist.
  void* At(size_t i) const;
  // Element i, its block allocated when missing; null with `status` set when memory runs out.
  void* Ensure(size_t i, SCODE* status);
  size_t blocks() const { return blocks_.size(); }

  void FreeAll();
  void* Detach();

 private:
  BookMemory memory_;
  size_t elementSize_, perBlock_, headerSize_;
  std::vector<void*> blocks_;  // block addresses, the root first
  void* root_ = nullptr;
};

}  // namespace book
