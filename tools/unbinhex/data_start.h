#pragma once
#include <cstdio>

#include "block_input.h"

enum class DataStart { kFound, kOtherFormat, kEndOfFile };

// Skips to the encoded data: past a line beginning "(This file", then to a ':' at the start of a line (the
// encoded characters follow it in `chars`). A '#' at the start of a line first means another format.
DataStart find_data_start(FILE* stream, BlockInput& chars);
