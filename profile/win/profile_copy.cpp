#include "profile_copy.h"

#include <cstdio>
#include <memory>

namespace profile {
namespace {

constexpr size_t kBlock = 1024;

struct CloseFile {
  void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, CloseFile>;

std::string Quoted(const char* start, const FileDescription& file) {
  return start + file.what + "\n\"" + file.path + "\".";
}

}  // namespace

std::string CopyProfileBytes(const FileDescription& source, const FileDescription& destination) {
  File in(std::fopen(source.path.c_str(), "rb"));
  if (!in) return Quoted("Unable to open ", source);
  File out(std::fopen(destination.path.c_str(), "wb"));
  if (!out) return Quoted("Unable to open ", destination);
  char block[kBlock];
  for (;;) {
    size_t read = std::fread(block, 1, kBlock, in.get());
    if (read > 0 && std::fwrite(block, 1, read, out.get()) < read) break;
    if (read < kBlock) break;
  }
  bool failed = std::ferror(in.get()) || std::ferror(out.get());
  // What the stream still held reaches the disk only at the close: its failure is a failed copy too.
  failed = std::fclose(out.release()) != 0 || failed;
  return failed ? Quoted("Error copying ", destination) : std::string();
}

}  // namespace profile
