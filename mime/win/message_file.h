// Reading a whole message file in one go.
#pragma once

#include "message_image.h"

#include <memory>
#include <string>

namespace mime {

// The file's bytes; null when it cannot be opened or read (or is 4 GB or more).
std::shared_ptr<const MessageImage> ReadMessageImage(const std::string& name);

}  // namespace mime
