// The contents table's rows from the container file, with the provider's boxes for a file that is corrupt
// or cannot be read.
#pragma once

#include <string>

#include "book_tables.h"

namespace book {

void LoadRecords(CBookContentsTable* table, const std::string& containerPath);

}  // namespace book
