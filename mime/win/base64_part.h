// The base64 decoder of body parts: the window's data decoded into a new temporary file, which the window
// then shows and owns.
#pragma once

#include "body_part.h"
#include "mime_context.h"
#include "part_file.h"

// False on a resource failure (no file could be made or written), with its message.
bool DecodeBase64BodyPart(CMimePartFile& window, const MimeBodyPart& part, const MimeContext& context);
