// Feeds arbitrary bytes to the decoder from memory, once writing the forks under their made names and once
// into a named output file. The decoder works in a private temporary directory; the fuzzer's own files are
// named relative to the directory it started in, so each run goes there and comes back.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "decoder.h"

namespace {

// A private temporary directory, removed when the fuzzer exits.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    char pattern[] = "/tmp/fuzz_unbinhex.XXXXXX";
    if (!mkdtemp(pattern)) abort();
    path_ = pattern;
    if (mkdir((path_ + "/in").c_str(), 0700) != 0) abort();
  }
  ~ScratchDirectory() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& scratch_directory() {
  static const ScratchDirectory directory;
  return directory.path();
}

class InScratchDirectory {
 public:
  InScratchDirectory() : back_(open(".", O_RDONLY | O_DIRECTORY)) {
    if (back_ < 0 || chdir(scratch_directory().c_str()) != 0) abort();
  }
  ~InScratchDirectory() {
    if (fchdir(back_) != 0) abort();
    close(back_);
  }

 private:
  int back_;
};

void decode(const uint8_t* data, size_t size, const DecodeRequest& request, FILE* sink) {
  // fmemopen refuses an empty buffer.
  FILE* input = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : fopen("/dev/null", "rb");
  if (!input) abort();
  decode_binhex(input, request, sink, sink);
  fclose(input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FILE* sink = fopen("/dev/null", "w");
  InScratchDirectory here;
  DecodeRequest made_names;
  made_names.input_path = "in/sample.hqx";
  decode(data, size, made_names, sink);
  DecodeRequest named_output;
  named_output.input_path = "sample.hqx";
  named_output.output_path = "out.bin";
  decode(data, size, named_output, sink);
  return 0;
}
