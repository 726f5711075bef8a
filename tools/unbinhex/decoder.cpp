/*
 * Decodes a BinHex 4.0 stream into a data fork file and, when no output name is given, a resource
 * fork file. Bytes are pulled through a chain: characters from BlockInput, packed bytes from
 * SixBitReader, expanded bytes from RunLengthExpander, and these feed a CRC. The stream is read
 * once, front to back, so the order start, header, data fork, resource fork is fixed. A decoding
 * error prints its message and then throws Failure, which decode_binhex turns into the exit code.
 */
#include "decoder.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "block_input.h"
#include "crc16.h"
#include "data_start.h"
#include "dos_names.h"
#include "exit_codes.h"
#include "file_error.h"
#include "fork_file.h"
#include "run_length.h"
#include "six_bit_reader.h"

namespace {

// Thrown once the failure's message is out.
struct Failure {
  int exit_code;
};

constexpr char kEofInData[] = "\nERROR: unexpected EOF found while converting data.\r\n";

class Decoder {
 public:
  Decoder(FILE* input, const DecodeRequest& request, FILE* out, FILE* errors)
      : request_(request),
        out_(out),
        errors_(errors),
        input_(input),
        chars_(input),
        bytes_(chars_, errors),
        expanded_(bytes_) {}

  void run() {
    find_start();
    read_header();
    report();
    std::fprintf(out_, "\nINFO:\n      Extracting Data Fork to file: '%s'\n", data_path_.c_str());
    decode_fork(data_path_, data_length_);
    if (resource_path_)
      std::fprintf(out_, "      Extracting Resource Fork to file: '%s'\n", resource_path_->c_str());
    else
      std::fputs("      Checking Resource for of file.\n", out_);
    decode_fork(resource_path_, resource_length_);
  }

 private:
  [[noreturn]] void fail(int exit_code, const char* message) {
    std::fputs(message, errors_);
    throw Failure{exit_code};
  }

  [[noreturn]] void fail_on_file(const char* message, const std::string& path, int error) {
    report_file_error(errors_, message, path, error);
    throw Failure{kExitCannotOpen};
  }

  void find_start() {
    switch (find_data_start(input_, chars_)) {
      case DataStart::kFound:
        return;
      case DataStart::kOtherFormat:
        fail(kExitOtherFormat, "\nERROR: Do not understand this format of BinHex data.\n");
      case DataStart::kEndOfFile:
        fail(kExitUnexpectedEof, "\nERROR: unexpected EOF found while looking for beginning of data.\r\n");
    }
  }

  // The end of the data becomes a failure here, so callers can take each result as a real byte.
  unsigned char next_byte() {
    int byte = expanded_.next();
    if (byte == EOF) fail(kExitUnexpectedEof, kEofInData);
    return static_cast<unsigned char>(byte);
  }

  // Feeds the header CRC on the way. The stored CRC bytes are read with next_byte instead and so
  // stay out of it.
  unsigned char next_header_byte() {
    unsigned char byte = next_byte();
    crc_.add(byte);
    return byte;
  }

  // Reads the high byte first: the bytes 00 00 01 2C give 0x12C, which is 300.
  uint32_t next_header_number(int size) {
    uint32_t number = 0;
    while (size-- > 0) number = number << 8 | next_header_byte();
    return number;
  }

  void read_header() {
    // Reset once only: the header, the forks and their CRCs form one encoded stream, so a group or
    // a run may cross from one into the next.
    bytes_.reset();
    expanded_.reset();
    int length = next_header_byte();
    // The longest length let through is 254. It fills name_[0] to name_[254], which leaves the
    // last two elements at zero, so the name is terminated whatever the version byte holds.
    if (length + 1 >= 256) fail(kExitNameTooLong, "\nERROR: Embedded BinHex filename too long.\r\n");
    // The version byte lands after the name and ends it (it is 0 in this format).
    for (int i = 0; i <= length; ++i) name_[i] = static_cast<char>(next_header_byte());
    data_path_ = request_.output_path ? *request_.output_path : dos_name(name_);
    if (!request_.output_path) resource_path_ = resource_fork_path(request_.input_path, name_);
    for (char& c : type_) c = static_cast<char>(next_header_byte());
    for (char& c : creator_) c = static_cast<char>(next_header_byte());
    flags_ = next_header_number(2);
    data_length_ = static_cast<int32_t>(next_header_number(4));
    resource_length_ = static_cast<int32_t>(next_header_number(4));
    // Comes before the report and before an output file is opened, so a damaged header creates no
    // file.
    check_crc(crc_);
  }

  void report() {
    std::fputs("BinHex 4.0 File Info:\n", out_);
    std::fprintf(out_, "     Filename: %s\n", name_);
    std::fprintf(out_, "     Output file: %s\n", data_path_.c_str());
    // The precision of 4 is required: type_ and creator_ have no terminating zero.
    std::fprintf(out_, "     Filetype: %.4s, ", type_);
    std::fprintf(out_, "     Author: %.4s, ", creator_);
    std::fprintf(out_, "     Flags: 0x%x\n", flags_);
    std::fprintf(out_, "     Data length: %ld, ", static_cast<long>(data_length_));
    std::fprintf(out_, "     Rsrc length: %ld\n", static_cast<long>(resource_length_));
    // The text from ctime ends with its own line feed; a time it cannot convert gives null, and
    // then only the line end is printed.
    const char* time_text = std::ctime(&request_.input_time);
    std::fprintf(out_, "     Create time: %s", time_text ? time_text : "\n");
  }

  // A device would swallow the fork or hang on it, and creating the input file anew would destroy it before
  // it is read: both are refused as files that cannot be opened.
  bool refused_output(const std::string& path) const {
    std::error_code no_such_file;
    // With an error code passed in, equivalent returns false when it cannot compare, so an output
    // file that does not exist yet is not refused.
    return names_device(path) || std::filesystem::equivalent(request_.input_path, path, no_such_file);
  }

  void open_fork_file(ForkFile& file, const std::string& path) {
    constexpr char kCannotOpen[] = "\nERROR: Cannot open ouput file.\n       ";
    if (refused_output(path)) fail_on_file(kCannotOpen, path, EACCES);
    if (!file.open(path)) fail_on_file(kCannotOpen, path, errno);
  }

  // Decodes a fork of `length` bytes (none when negative) into the file at `path`, or only checks it.
  void decode_fork(const std::optional<std::string>& path, int32_t length) {
    // Without a path the file stays unopened and close returns true, so *path in the last line is
    // read only when a path was given.
    ForkFile file;
    if (path) open_fork_file(file, *path);
    Crc16 crc;  // a local register stays out of memory in this loop
    for (int32_t i = 0; i < length; ++i) {
      unsigned char byte = next_byte();
      crc.add(byte);
      file.put(byte);
    }
    // A mismatch or an early end of data throws past close; the ForkFile destructor then still
    // writes the bytes decoded so far.
    check_crc(crc);
    if (!file.close()) fail_on_file("\nERROR: Cannot write output file.\n       ", *path, errno);
  }

  // Compares the CRC computed so far with the two stored bytes that follow.
  void check_crc(const Crc16& crc) {
    uint16_t calculated = crc.value();
    // High byte first: 0x31 then 0xC3 gives 0x31C3. Two statements keep the order of the two reads
    // fixed.
    uint16_t stored = static_cast<uint16_t>(next_byte() << 8);
    stored = static_cast<uint16_t>(stored | next_byte());
    if (stored == calculated) return;
    std::fputs("\nERROR: CRC failure.\r\n", errors_);
    std::fprintf(errors_, "       CRC in file: 0x%x, ", stored);
    std::fprintf(errors_, "calculated CRC: 0x%x\r\n", calculated);
    throw Failure{kExitCrcFailure};
  }

  const DecodeRequest& request_;
  FILE* out_;
  FILE* errors_;
  FILE* input_;
  // Keep this order of declaration: bytes_ holds a reference to chars_ and expanded_ one to
  // bytes_, and members are built from top to bottom.
  BlockInput chars_;
  SixBitReader bytes_;
  RunLengthExpander expanded_;
  Crc16 crc_;  // of the header

  char name_[257] = {};
  char type_[4] = {};
  char creator_[4] = {};
  unsigned flags_ = 0;
  int32_t data_length_ = 0;
  int32_t resource_length_ = 0;
  std::string data_path_;
  std::optional<std::string> resource_path_;  // none: the resource fork is only checked
};

}  // namespace

int decode_binhex(FILE* input, const DecodeRequest& request, FILE* out, FILE* errors) {
  try {
    // Only Failure is caught; other exceptions, such as one for lack of memory, go on to the
    // caller.
    Decoder(input, request, out, errors).run();
    return kExitSuccess;
  } catch (const Failure& failure) {
    return failure.exit_code;
  }
}
