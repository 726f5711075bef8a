// Benchmark driver: splits a multipart message into its body structure, or decodes its base64 body.
//   mime_bench split MESSAGE          prints the number of parts found
//   mime_bench base64 MESSAGE OUTPUT  decodes the body after the header into OUTPUT
#include "base64_decoder.h"
#include "body_part.h"
#include "body_structure.h"
#include "header_block.h"
#include "mime_context.h"
#include "mime_file.h"
#include "part_header.h"

#include <cstdio>
#include <cstring>

using namespace mime;

namespace {

class QuietHost : public MimeHost {
 public:
  // Goes to stderr, so that stdout carries nothing but the part count.
  void Show(MimeBoxKind, const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void YieldToSpooler() override {}
};

// Fills top as the root of the tree: the header is read from offset 0, which also yields
// bodyStart, and the body runs to the end of the file.
void ReadTopHeader(MimeFile& file, MimeBodyPart& top, const MimeContext& context) {
  std::string header;
  GetPartHeader(file, 0, file.Length(), &header, &top.bodyStart, context);
  top.bodyEnd = file.Length();
  GetPartHeaderFields(header, top, context);
}

class FileSink : public ByteSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  // A short write counts as failure. The sink does not own the file; main closes it.
  bool Write(const char* data, size_t size) override { return std::fwrite(data, 1, size, file_) == size; }

 private:
  std::FILE* file_;
};

// Counts the parts below node, not node itself. A multipart/mixed holding a text and a
// multipart/alternative with two leaves gives 2 + 2 = 4; a node that is not multipart gives 0 and
// is not split.
size_t SplitAll(MimeFile& file, MimeBodyPart& node, const MimeContext& context) {
  if (!node.type || node.type->compare(0, 10, "multipart/") != 0) return 0;
  SplitMultipartBody(file, node, context);
  size_t count = node.children.size();
  for (auto& child : node.children) count += SplitAll(file, *child, context);
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mime_bench split MESSAGE | mime_bench base64 MESSAGE OUTPUT\n");
    return 2;
  }
  QuietHost host;
  MimeContext context(&host, 0xFFFF, true);
  StdioMimeFile file;
  int error;
  if (!file.Open(argv[2], &error)) {
    std::fprintf(stderr, "cannot open %s: %s\n", argv[2], std::strerror(error));
    return 1;
  }
  MimeBodyPart top;
  ReadTopHeader(file, top, context);
  if (std::strcmp(argv[1], "split") == 0) {
    std::printf("%zu parts\n", SplitAll(file, top, context));
    return 0;
  }
  if (std::strcmp(argv[1], "base64") == 0 && argc == 4) {
    std::FILE* out = std::fopen(argv[3], "wb");
    // Decoding reads from the current position, so the file is first moved past the header.
    if (out == nullptr || !file.Seek(top.bodyStart)) return 1;
    FileSink sink(out);
    bool ok = DecodeBase64Stream(file, top.bodyEnd - top.bodyStart, sink, context);
    // fclose comes first in the condition so that the file is closed even after a failed decode,
    // and an error in flushing the last buffered bytes also fails the run.
    return std::fclose(out) == 0 && ok ? 0 : 1;
  }
  return 2;
}
