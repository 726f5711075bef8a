// The engine's own transfer decoders: the window's data decoded into a new temporary file, which the window
// then shows and owns.
#pragma once

#include "body_part.h"
#include "mime_context.h"
#include "part_file.h"

// Each is false, with its message, when no file could be made or the data could not be read or written.
bool DecodeBase64BodyPart(CMimePartFile& window, const MimeBodyPart& part, const MimeContext& context);
bool DecodeQuotedPrintableBodyPart(CMimePartFile& window, const MimeBodyPart& part, const MimeContext& context);
