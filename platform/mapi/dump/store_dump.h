// A store as JSON: folders with their paths, each message with every property (binary as hex), its
// recipients and attachments (method, size and SHA-256 of the data), and the store's damage report (one
// string a line, empty when there is none).
#pragma once

#include <string>

#include "store.h"

namespace mapistore {

std::string DumpStore(const Store& store, const std::string& display_name);

}  // namespace mapistore
