// One message file from a message that an external-body part references and the header that describes it.
#pragma once

#include "mime_context.h"

#include <cstdint>
#include <string>

namespace mime {

// A new temporary ".MSG" file: the describing header's lines except the content lines (Content-, Message-ID:,
// Encrypted:, MIME-Version:, Subject:), then the referenced message's own content lines and the empty line,
// then its body up to end (to the file's end for 0xFFFFFFFF). Empty, with a message, when it cannot be made.
std::string MergeToOneMessage(const std::string& referencedFile, uint32_t end, const std::string& phantomHeader,
                              const MimeContext& context);

}  // namespace mime
