// CRC-32 (the IEEE polynomial) over a byte range; guards every record of the store file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mapistore {

uint32_t Crc32(const void* data, size_t size);

}  // namespace mapistore
