// Runs the real program (the native command, or UNBINHEX.EXE under Wine) on files made by binhex and on
// hand-made ones, and checks its exit code, its output byte for byte and the files it writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "binhex_writer.h"
#include "program_runner.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
const std::string kSeparator = "\\";
#else
const std::string kSeparator = "/";
#endif

// The expected texts below are compared byte for byte, so their spelling, indents and mix of "\n"
// and "\r\n" must match what the program prints.
const std::string kProgram = host_path(UNBINHEX_PROGRAM);
// Stops at the indent before the path; the tests append the path, ": ", the strerror text and a
// newline.
const std::string kCannotOpenOutput = "\nERROR: Cannot open ouput file.\n       ";
const std::string kEofInData = "\nERROR: unexpected EOF found while converting data.\r\n";
const std::string kEofBeforeData = "\nERROR: unexpected EOF found while looking for beginning of data.\r\n";

// A missing fixture makes read_file throw, so the test fails rather than comparing against empty
// text.
std::string fixture(const std::string& name) { return read_file(host_path(UNBINHEX_FIXTURES "/" + name)); }

struct Header {
  std::string mac_name, type, creator;
  unsigned flags;
  long data_length, resource_length;
};

// The report prints the lengths stated in the header, so a stated resource length wins over the
// real size of the fork. With stated_resource_length set to -1 and no resource bytes, the expected
// length is -1, not 0.
Header header_of(const MacFile& file) {
  return {file.name,
          file.type,
          file.creator,
          file.flags,
          static_cast<long>(file.data.size()),
          static_cast<long>(file.stated_resource_length.value_or(static_cast<int32_t>(file.resource.size())))};
}

// Zero keeps its prefix: flags 0 give "0x0" and flags 0x100 give "0x100".
std::string hex(unsigned number) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", number);
  return text;
}

// The "Create time" expected here is the input file's modification time, so `input` must still
// exist and be unchanged since the run. ctime supplies the final newline and uses the local time
// zone, which the program has to share.
std::string expected_report(const fs::path& input, const Header& header, const std::string& data_path) {
  struct stat status;
  EXPECT_EQ(stat(input.string().c_str(), &status), 0);
  time_t modified = status.st_mtime;
  return "BinHex 4.0 File Info:\n"
         "     Filename: " +
         header.mac_name +
         "\n"
         "     Output file: " +
         data_path +
         "\n"
         "     Filetype: " +
         header.type + ",      Author: " + header.creator + ",      Flags: " + hex(header.flags) +
         "\n"
         "     Data length: " +
         std::to_string(header.data_length) + ",      Rsrc length: " + std::to_string(header.resource_length) +
         "\n"
         "     Create time: " +
         std::ctime(&modified);
}

// An empty `resource_path` means that an outfile was given: the resource fork is then checked but
// not written, and the second line names no file.
std::string expected_progress(const std::string& data_path, const std::string& resource_path) {
  return "\nINFO:\n      Extracting Data Fork to file: '" + data_path + "'\n" +
         (resource_path.empty() ? "      Checking Resource for of file.\n"
                                : "      Extracting Resource Fork to file: '" + resource_path + "'\n");
}

// The stored CRC comes first and the calculated one second; swapping the arguments would still
// compile.
std::string crc_failure(unsigned stored, unsigned calculated) {
  return "\nERROR: CRC failure.\r\n       CRC in file: " + hex(stored) + ", calculated CRC: " + hex(calculated) +
         "\r\n";
}

// The program's captured output goes to a second directory, so that work_.names() lists just the
// input and what the program itself wrote. Both directories belong to the fixture object and are
// fresh for each test, but runs within one test share them.
class UnbinhexProgram : public testing::Test {
 protected:
  // Runs the program in the work directory.
  ProgramRun unbinhex(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), kProgram);
    return run_program(arguments, work_.path(), captures_.path());
  }

  // Writes `contents` as the input file and decodes it.
  ProgramRun unbinhex_text(const std::string& contents, std::vector<std::string> more_arguments = {}) {
    // The input is named relative to the work directory, where the program runs. It goes in front
    // of `more_arguments`, so a name passed there becomes the outfile. A second call in the same
    // test overwrites in.hqx.
    write_file(work_ / "in.hqx", contents);
    more_arguments.insert(more_arguments.begin(), "in.hqx");
    return unbinhex(more_arguments);
  }

  ScratchDirectory work_;
  ScratchDirectory captures_;
};

// What one fixture should give: `fixture` is the stem of its .hqx, .data and .rsrc files, and the
// two names are the files the program should create from header.mac_name.
struct RoundTrip {
  const char* fixture;
  Header header;
  const char* data_name;
  const char* resource_name;
};

// Other tests use kRoundTrips[2], the both_forks entry, by its index, so new entries belong after
// it. That entry also shows the naming rule: "Read Me.txt" is cut at the space but keeps its
// extension, giving Read.txt, and the resource fork replaces the extension, giving Read.RSR.
const RoundTrip kRoundTrips[] = {
    {"data_only", {"notes.txt", "TEXT", "MACA", 0, 1550, 0}, "notes.txt", "notes.RSR"},
    {"resource_only", {"Icons", "RSRC", "RSED", 0, 0, 700}, "Icons", "Icons.RSR"},
    {"both_forks", {"Read Me.txt", "TEXT", "ttxt", 0x100, 1550, 768}, "Read.txt", "Read.RSR"},
    {"empty_forks", {"Empty", "APPL", "CODE", 0, 0, 0}, "Empty", "Empty.RSR"},
    {"runs", {"Runs.dat", "DATA", "RUNS", 0, 2421, 2421}, "Runs.dat", "Runs.RSR"},
    {"short_group_2", {"Mid", "TEXT", "ttxt", 0, 19, 0}, "Mid", "Mid.RSR"},
    {"short_group_3", {"Mid", "TEXT", "ttxt", 0, 20, 0}, "Mid", "Mid.RSR"},
    {"random", {"random.bin", "BINA", "????", 0x2000, 100000, 50000}, "random.bin", "random.RSR"},
};

TEST_F(UnbinhexProgram, DecodesFilesMadeByBinhexIntoBothForks) {
  for (const RoundTrip& trip : kRoundTrips) {
    SCOPED_TRACE(trip.fixture);
    // A directory for each trip keeps the files of earlier trips out of the exact set of names
    // checked below.
    ScratchDirectory work;
    std::string input = std::string(trip.fixture) + ".hqx";
    write_file(work / input, fixture(input));
    ProgramRun run = run_program({kProgram, input}, work.path(), captures_.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.out, expected_report(work / input, trip.header, trip.data_name) +
                           expected_progress(trip.data_name, trip.resource_name));
    // Both output files must exist even when a fork has no bytes: empty_forks expects Empty and
    // Empty.RSR, each of length 0.
    EXPECT_EQ(work.names(), (std::set<std::string>{input, trip.data_name, trip.resource_name}));
    EXPECT_EQ(read_file(work / trip.data_name), fixture(std::string(trip.fixture) + ".data"));
    EXPECT_EQ(read_file(work / trip.resource_name), fixture(std::string(trip.fixture) + ".rsrc"));
  }
}

// The report still states the resource length of 768, but the exact set of names shows that no
// .RSR file was made.
TEST_F(UnbinhexProgram, WithAnOutfileWritesOnlyTheDataForkAndChecksTheResourceFork) {
  write_file(work_ / "both.hqx", fixture("both_forks.hqx"));
  ProgramRun run = unbinhex({"both.hqx", "out.bin"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.out,
            expected_report(work_ / "both.hqx", kRoundTrips[2].header, "out.bin") + expected_progress("out.bin", ""));
  EXPECT_EQ(work_.names(), (std::set<std::string>{"both.hqx", "out.bin"}));
  EXPECT_EQ(read_file(work_ / "out.bin"), fixture("both_forks.data"));
}

// The two forks part ways here: the data fork lands in the directory the program runs in, the
// resource fork beside the input in "in".
TEST_F(UnbinhexProgram, ResourceForkGoesToTheInputFilesDirectory) {
  fs::create_directory(work_ / "in");
  write_file(work_ / "in" / "both.hqx", fixture("both_forks.hqx"));
  std::string input = "in" + kSeparator + "both.hqx";
  ProgramRun run = unbinhex({input});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, expected_report(work_ / "in" / "both.hqx", kRoundTrips[2].header, "Read.txt") +
                         expected_progress("Read.txt", "in" + kSeparator + "Read.RSR"));
  EXPECT_EQ(read_file(work_ / "Read.txt"), fixture("both_forks.data"));
  EXPECT_EQ(read_file(work_ / "in" / "Read.RSR"), fixture("both_forks.rsrc"));
}

#ifdef _WIN32
TEST_F(UnbinhexProgram, InputOnADriveWithoutBackslashPutsTheResourceForkOnThatDrive) {
  write_file(work_ / "both.hqx", fixture("both_forks.hqx"));
  // The first two characters of the path are the drive letter and its colon. A path such as
  // "C:both.hqx" is relative to the current directory of that drive, which is the work directory
  // during the run.
  std::string drive = work_.path().string().substr(0, 2);
  ProgramRun run = unbinhex({drive + "both.hqx"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.out.find("      Extracting Resource Fork to file: '" + drive + "Read.RSR'\n"), std::string::npos);
  EXPECT_EQ(read_file(work_ / "Read.RSR"), fixture("both_forks.rsrc"));
}
#endif

// The syntax line shows the program's file name without its directory, although it is started by
// its full path.
TEST_F(UnbinhexProgram, WrongNumberOfParameters) {
  std::string usage =
      "\nERROR: Wrong number of parameters.\r\n       Syntax: " + fs::path(UNBINHEX_PROGRAM).filename().string() +
      " infile [ outfile ]\r\n";
  // One and two arguments are valid, so none and three are the nearest counts on either side.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"a", "b", "c"}}) {
    ProgramRun run = unbinhex(arguments);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.errors, usage);
    EXPECT_EQ(run.out, "");
  }
}

// The name's length is one byte in the header, so 255 is the longest name that can be stated, and
// 254 the longest accepted. The refusal comes before the report, so standard output stays empty.
TEST_F(UnbinhexProgram, EmbeddedNameOf255BytesIsTooLong) {
  ProgramRun run = unbinhex_text(binhex_file(MacFile(std::string(255, 'n'))));
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.errors, "\nERROR: Embedded BinHex filename too long.\r\n");
  EXPECT_EQ(run.out, "");

  ProgramRun longest = unbinhex_text(binhex_file(MacFile(std::string(254, 'n'))));
  EXPECT_EQ(longest.exit_code, 0);
  // The accepted name is cut to eight characters for the file on disk.
  EXPECT_TRUE(fs::exists(work_ / "nnnnnnnn"));
}

TEST_F(UnbinhexProgram, InputFileThatCannotBeOpened) {
  ProgramRun run = unbinhex({"missing.hqx"});
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_EQ(run.errors,
            std::string("\nERROR: Cannot open input file.\n       missing.hqx: ") + std::strerror(ENOENT) + "\n");
  EXPECT_EQ(run.out, "");
}

// The directory "nowhere" does not exist, so the open fails with ENOENT. By then the report and
// the data fork line are already out, because both are printed before the file is opened.
TEST_F(UnbinhexProgram, OutputFileThatCannotBeOpened) {
  MacFile file("Report");
  std::string outfile = "nowhere" + kSeparator + "out.bin";
  ProgramRun run = unbinhex_text(binhex_file(file), {outfile});
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_EQ(run.errors, kCannotOpenOutput + outfile + ": " + std::strerror(ENOENT) + "\n");
  EXPECT_EQ(run.out, expected_report(work_ / "in.hqx", header_of(file), outfile) +
                         "\nINFO:\n      Extracting Data Fork to file: '" + outfile + "'\n");
}

// The cases cover a name from the header and one given as outfile, in upper, lower and mixed case,
// with and without an extension: "nul.txt" is refused just like "CON". The refusal carries EACCES
// and exit code 4, like an open that failed.
TEST_F(UnbinhexProgram, DeviceNamesAreNeverOpened) {
  struct {
    const char* mac_name;
    std::vector<std::string> outfile;
    const char* refused;
  } cases[] = {
      {"CON", {}, "CON"},           {"nul.txt", {}, "nul.txt"}, {"Com1", {}, "Com1"},
      {"LPT9.doc", {}, "LPT9.doc"}, {"Report", {"aux"}, "aux"}, {"Report", {"prn.txt"}, "prn.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mac_name);
    MacFile file(c.mac_name);
    file.data = "to no device";
    ProgramRun run = unbinhex_text(binhex_file(file), c.outfile);
    EXPECT_EQ(run.exit_code, 4);
    EXPECT_EQ(run.errors, kCannotOpenOutput + c.refused + ": " + std::strerror(EACCES) + "\n");
#ifndef _WIN32
    // The cases share one work directory, so a file made by any earlier case would show up here
    // too.
    EXPECT_EQ(work_.names(), std::set<std::string>{"in.hqx"});
#endif
  }
}

// The name is cut at its first space, so " Report" leaves nothing to open.
TEST_F(UnbinhexProgram, EmptyDosNameCannotBeOpened) {
  ProgramRun run = unbinhex_text(binhex_file(MacFile(" Report", "data")));
  EXPECT_EQ(run.exit_code, 4);
  // The extra two characters are the ": " that follows the empty path. The system's error text
  // after it is not compared.
  EXPECT_EQ(run.errors.substr(0, kCannotOpenOutput.size() + 2), kCannotOpenOutput + ": ");
  EXPECT_NE(run.out.find("      Extracting Data Fork to file: ''\n"), std::string::npos);
}

// The output can hit the input in three ways: through the data fork's name, through the resource
// fork's name ("Mac" gives Mac.RSR) and through the outfile. Opening it for writing would empty
// the file still being read.
TEST_F(UnbinhexProgram, NeverCreatesTheInputFileAnew) {
  struct {
    const char* input;
    const char* mac_name;
    std::vector<std::string> outfile;
    const char* refused;
  } cases[] = {
      {"Report.hqx", "Report.hqx", {}, "Report.hqx"},
      {"Mac.RSR", "Mac", {}, "Mac.RSR"},
      {"in.hqx", "Report", {"in.hqx"}, "in.hqx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    std::string text = binhex_file(MacFile(c.mac_name, "data", "resource"));
    write_file(work_ / c.input, text);
    std::vector<std::string> arguments = c.outfile;
    arguments.insert(arguments.begin(), c.input);
    ProgramRun run = unbinhex(arguments);
    EXPECT_EQ(run.exit_code, 4);
    EXPECT_EQ(run.errors, kCannotOpenOutput + c.refused + ": " + std::strerror(EACCES) + "\n");
    // The input must keep its bytes, not merely still exist.
    EXPECT_EQ(read_file(work_ / c.input), text);
  }
}

// After the "(This file" line, a '#' that starts a line ends the search with exit code 5, even if
// a ':' line follows. The second text shows that a lone "\r" ends a line too and that nothing need
// follow the '#'.
TEST_F(UnbinhexProgram, HashAtALineStartBeforeTheDataIsAnotherFormat) {
  for (const char* text : {"(This file must be converted with BinHex 4.0)\r\nnote: not yet\r\n#TEXT\r\n:!!",
                           "(This file must be converted with BinHex 4.0)\nx\r#"}) {
    ProgramRun run = unbinhex_text(text);
    EXPECT_EQ(run.exit_code, 5) << text;
    EXPECT_EQ(run.errors, "\nERROR: Do not understand this format of BinHex data.\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(UnbinhexProgram, EndOfFileBeforeTheData) {
  // The first text has a ':' line but no "(This file" line before it, the second has a colon only
  // in the middle of a line, and the third is empty. None of them starts the data.
  for (const char* text : {"no BinHex here\n:!!!!\n", "(This file must be converted with BinHex 4.0)\n\n a:b\n", ""}) {
    ProgramRun run = unbinhex_text(text);
    EXPECT_EQ(run.exit_code, 6) << text;
    EXPECT_EQ(run.errors, kEofBeforeData);
    EXPECT_EQ(run.out, "");
  }
}

// The ':' and '#' lines ahead of the "(This file" line must be passed over, as must the colon
// inside the note after it. The text is put together by hand to place these decoys around a valid
// stream.
TEST_F(UnbinhexProgram, LooksForTheDataAfterTheThisFileLine) {
  MacFile file("Report", "the data");
  std::string characters = six_bit_characters(run_length_escaped(expanded_stream(file)));
  ProgramRun run = unbinhex_text(
      "From: someone\n:!!!!\n#not looked at\n"
      "(This file must be converted with BinHex 4.0)\n"
      "a note: with a colon\n:" +
      characters + ":\n");
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(read_file(work_ / "Report"), "the data");
}

TEST_F(UnbinhexProgram, EndOfFileInsideAForkKeepsWhatWasWritten) {
  MacFile file("Report");
  // The letters change from byte to byte, so lost or shifted bytes would break the prefix
  // comparison below.
  for (int i = 0; i < 300; ++i) file.data += static_cast<char>('a' + i % 26);
  std::string text = binhex_file(file);
  ProgramRun run = unbinhex_text(text.substr(0, text.size() / 2));
  EXPECT_EQ(run.exit_code, 6);
  EXPECT_EQ(run.errors, kEofInData);
  EXPECT_EQ(run.out, expected_report(work_ / "in.hqx", header_of(file), "Report") +
                         "\nINFO:\n      Extracting Data Fork to file: 'Report'\n");
  // The exact number of bytes written is left open; what counts is that over 100 arrived and that
  // they are the start of the fork.
  std::string written = read_file(work_ / "Report");
  EXPECT_GT(written.size(), 100u);
  EXPECT_EQ(written, file.data.substr(0, written.size()));

  // The data ending inside the header is an early end as well.
  ProgramRun in_header = unbinhex_text(binhex_text("%!!!"));
  // '%' has the value 4 and '!' the value 0, so "%!!!" decodes to the bytes 0x10, 0, 0: a name
  // length of 16 with only two bytes after it.
  EXPECT_EQ(in_header.exit_code, 6);
  EXPECT_EQ(in_header.errors, kEofInData);
}

// The bad character has no exit code of its own. It is reported and then treated as the end of the
// data, so the early-end message follows and the code is 6.
TEST_F(UnbinhexProgram, BadCharacterEndsTheData) {
  MacFile file("Report", std::string(120, 'd'));
  std::string text = binhex_file(file);
  text.insert(text.size() - 30, "~");
  ProgramRun run = unbinhex_text(text);
  EXPECT_EQ(run.exit_code, 6);
  EXPECT_EQ(run.errors, "ERROR: Bad character in BinHex encoding: '~'\n" + kEofInData);
}

TEST_F(UnbinhexProgram, CrcFailures) {
  MacFile file("Both", "data fork", "resource fork");
  // The header CRC covers the length byte, the name, a zero byte, type, creator, flags and both
  // fork lengths: 1 + 4 + 1 + 4 + 4 + 2 + 4 + 4 = 24 bytes for "Both", which is 20 plus the name's
  // size.
  std::string header = expanded_stream(file).substr(0, 20 + file.name.size());
  struct {
    BadCrc bad;
    uint16_t calculated;
    std::string out;
  } cases[] = {
      {BadCrc::kHeader, crc_of(header), ""},
      {BadCrc::kData, crc_of(file.data), "\nINFO:\n      Extracting Data Fork to file: 'Both'\n"},
      {BadCrc::kResource, crc_of(file.resource), expected_progress("Both", "Both.RSR")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.bad));
    ProgramRun run = unbinhex_text(binhex_file(file, c.bad));
    EXPECT_EQ(run.exit_code, 7);
    // The damaged CRC is expected to differ from the right one in its lowest bit.
    EXPECT_EQ(run.errors, crc_failure(c.calculated ^ 1, c.calculated));
    EXPECT_EQ(run.out, c.out.empty() ? "" : expected_report(work_ / "in.hqx", header_of(file), "Both") + c.out);
  }
}

// A negative length is taken as an empty fork: the report shows -1, the .RSR file is still created
// with no bytes, and the run succeeds.
TEST_F(UnbinhexProgram, NegativeForkLengthDecodesNothing) {
  MacFile file("Report", "data");
  file.stated_resource_length = -1;
  ProgramRun run = unbinhex_text(binhex_file(file));
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.out,
            expected_report(work_ / "in.hqx", header_of(file), "Report") + expected_progress("Report", "Report.RSR"));
  EXPECT_EQ(read_file(work_ / "Report.RSR"), "");
}

#ifndef _WIN32
// /dev/full can be opened but fails writes with ENOSPC, so this reaches the write error rather
// than the open error. Both give exit code 4 and differ in the message.
TEST_F(UnbinhexProgram, WriteFailureIsNotSuccess) {
  write_file(work_ / "random.hqx", fixture("random.hqx"));
  ProgramRun run = unbinhex({"random.hqx", "/dev/full"});
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_EQ(run.errors,
            std::string("\nERROR: Cannot write output file.\n       /dev/full: ") + std::strerror(ENOSPC) + "\n");
}
#endif

}  // namespace
