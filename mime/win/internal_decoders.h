// The engine's own transfer decoders: the window's data decoded into memory, which the window then shows and
// owns.
#pragma once

#include "mime_context.h"
#include "part_file.h"

namespace mime {

// Each is false, with its message, when the data could not be read or decoded.
bool DecodeBase64BodyPart(CMimePartFile& window, const MimeContext& context);
bool DecodeQuotedPrintableBodyPart(CMimePartFile& window, const MimeContext& context);

}  // namespace mime
