// The data of the part that a message/external-body part describes.
#pragma once

#include "body_part.h"
#include "mime_context.h"

#include <string>

namespace mime {

// Gives the child of the external-body node its data file: the named local file (only outside receive mode),
// a new text file that describes how to reach the data, or, when the access type is unknown or missing, the
// external-body part's own range of the message file. False when a file cannot be read or made.
bool ExternalBodyData(const std::string& messageFile, const MimeBodyPart& externalBody, MimeBodyPart& child,
                      const MimeContext& context);

}  // namespace mime
