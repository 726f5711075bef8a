// A store as JSON: folders with their paths, each message with every property (binary as hex), its
// recipients and attachments (method, size and SHA-256 of the data).
#pragma once

#include <string>

#include "store.h"

namespace mapistore {

std::string DumpStore(const Store& store, const std::string& display_name);

}  // namespace mapistore
