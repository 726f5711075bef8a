// A multipart body: the first line gives the boundary parameter, the rest is split, nested parts too. The
// whole input is also searched as a text body for uuencoded files.
#include "body_part.h"
#include "body_structure.h"
#include "fuzz_host.h"
#include "mime_file.h"
#include "uuencode_finder.h"

#include <algorithm>

using namespace mime;

namespace {

void SplitAll(MimeFile& file, MimeBodyPart& node, const MimeContext& context) {
  if (!SplitMultipartBody(file, node, context)) return;
  for (auto& child : node.children) {
    if (child->bodyEnd < child->bodyStart || child->bodyEnd > file.Length()) __builtin_trap();
    if (child->type && child->type->rfind("multipart/", 0) == 0) SplitAll(file, *child, context);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* newline = std::find(data, data + size, '\n');
  MimeBodyPart top;
  top.type = "multipart/mixed";
  top.parameters = FuzzText(data, static_cast<size_t>(newline - data));
  uint32_t start = newline == data + size ? static_cast<uint32_t>(size) : static_cast<uint32_t>(newline - data + 1);
  MemoryMimeFile file(data, static_cast<uint32_t>(size));
  top.bodyStart = start;
  SilentHost host;
  MimeContext context(&host, 0, false);
  SplitAll(file, top, context);

  MimeBodyPart text;
  text.bodyEnd = static_cast<uint32_t>(size);
  uint32_t covered = 0;
  auto following = FindEmbeddedUUEncode(file, text, context);
  covered = text.bodyEnd - text.bodyStart;
  for (auto& node : following) covered += node->bodyEnd - node->bodyStart;
  if (!following.empty() && covered != size) __builtin_trap();  // the pieces cover the text exactly
  return 0;
}
