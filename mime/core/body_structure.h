// The body structure of a message: multipart bodies split at their boundary into byte ranges of the
// message file, without copying anything.
#pragma once

#include <optional>
#include <string>

namespace mime {

class MessageImage;
class MimeContext;
class MimeFile;
struct MimeBodyPart;

// Parts nested this deep (in multiparts and enclosed messages together) are neither split nor opened as
// messages: the part is kept whole as an attachment, so that no input nests the conversion or the store deeper.
constexpr int kMaxMultipartDepth = 32;

// True, with the warning, when the part lies too deep to be split or opened; its type then becomes
// application/octet-stream.
bool KeepWholeWhenTooDeep(MimeBodyPart& node, const MimeContext& context);

// The boundary of a parameter list; none (with the reason in *error) when missing or invalid.
std::optional<std::string> BoundaryValue(const std::string& parameters, std::string* error);

// Splits the multipart node's body range into child nodes. False when the boundary is missing or invalid,
// when the closing delimiter is missing (the parts found stay), or when the node lies too deep (its type then
// becomes application/octet-stream).
bool SplitMultipartBody(MimeFile& file, MimeBodyPart& node, const MimeContext& context);

// SplitMultipartBody on the message file's bytes (an image that is not loaded fails as a file that cannot be
// opened).
bool ParseMIMEMessageBody(const MessageImage& message, MimeBodyPart& node, const MimeContext& context);

}  // namespace mime
