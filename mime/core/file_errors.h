// Texts and MAPI status codes of the file-exception causes 0 to 14; any other cause counts as generic.
#pragma once

#include <cstdint>

namespace mime {

const char* FileErrorText(int cause);
uint32_t FileErrorScode(int cause);

}  // namespace mime
