// Uuencoded files inside a plain text body, each made a part of its own.
#pragma once

#include <memory>
#include <vector>

namespace mime {

class MimeContext;
class MimeFile;
struct MimeBodyPart;

// Splits the text node's range at its complete uuencoded blocks. The node keeps the text before the first
// block (or becomes the first block when no text precedes it); the nodes returned follow it in order. Empty
// when the text holds no complete block, and the node is then left as it is.
std::vector<std::unique_ptr<MimeBodyPart>> FindEmbeddedUUEncode(MimeFile& file, MimeBodyPart& text,
                                                                const MimeContext& context);

}  // namespace mime
