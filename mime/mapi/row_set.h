// Freeing the rows of a table query: each row's values, then the set.
#pragma once

#include "mapi_early.h"
#include "mapi_props.h"

namespace mime {

inline void FreeRowSet(LPSRowSet rows, const MapiAllocators& allocators) {
  if (rows == nullptr) return;
  for (ULONG i = 0; i < rows->cRows; ++i) allocators.freeBuffer(rows->aRow[i].lpProps);
  allocators.freeBuffer(rows);
}

}  // namespace mime
