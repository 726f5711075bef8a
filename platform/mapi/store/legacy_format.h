// The data file of the first layout: a 32-byte header ("CVMSTOR1", version 1, the store's identity, a check)
// and records of a magic, a payload size, a payload check and the payload. Stores of this layout are read
// once and written again in the current one.
#pragma once

#include <functional>

#include "entry_id.h"
#include "mapi_status.h"
#include "store_ops.h"
#include "store_source.h"

namespace mapistore {

constexpr size_t kLegacyHeaderSize = 32;

bool IsLegacyHeader(const std::string& header);

// Hands each operation to `apply` in file order (a put message with its summary parsed and its content's
// place). A record that does not check is damage unless it is the file's last data and no record follows
// it (a write a crash cut short): damage gives MAPI_E_CORRUPT_DATA, as does an operation `apply` refuses.
SCODE ReadLegacyStore(const Source& source, StoreUid& uid, const std::function<bool(Op&)>& apply);

}  // namespace mapistore
