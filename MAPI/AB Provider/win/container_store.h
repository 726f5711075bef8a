// The two changes that saving and deleting make to the container file, each reported in the provider's
// boxes: a record added at the end, and records removed (0.bak then holds the file as it was before).
#pragma once

#include <string>
#include <vector>

#include "container_image.h"

namespace book {

// The record at the end of the file; with `checkHeld`, MAPI_E_CALL_FAILED and nothing written when the
// file already holds it (or ends in a part of a record).
SCODE AppendRecord(const std::string& containerPath, const BookRecord& record, bool checkHeld);

// The first record equal to each entry removed; `matched` gets a flag per entry that removed one.
SCODE RewriteContainerFile(const std::string& containerPath, const std::vector<EntryBytes>& entries,
                           std::vector<bool>& matched);

}  // namespace book
