// External conversion programs started directly, with the tests' own program and Wine's cmd.
#include "body_part.h"
#include "external_program.h"
#include "fake_support.h"
#include "modal.h"
#include "recording_host.h"
#include "test_directory.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace mime {

namespace {

// The path is quoted so that a blank in it cannot split it into two arguments once it stands in a
// command template.
std::string Program() { return QuoteArgument(WinePath(CORVAN_TEST_PROGRAM)); }

// Starts real processes through RunMIMEExternalConversion with a fake spooler behind the
// converter. A test sets part_ and support_ first, since Run reads both at the moment of the call.
class ExternalProgram : public testing::Test {
 protected:
  void SetUp() override { CMime::ForgetSettings(); }
  void TearDown() override { CMime::ForgetSettings(); }

  // Runs the template with the script answering the expected box (none when empty).
  bool Run(const std::string& commandTemplate, const std::string& box, bool receiveMode = false) {
    // The script has to exist before the conversion, because a box is answered while the call is
    // still running. An empty box text registers nothing, and Remaining() afterwards shows whether
    // an expected box failed to appear.
    modal::Script script;
    if (!box.empty()) script.Box(box).Press(IDOK);
    CMime converter(&support_, nullptr);
    MimeContext context = converter.Context(receiveMode);
    bool ok = RunMIMEExternalConversion(commandTemplate, in_, out_, part_, receiveMode, converter, context);
    EXPECT_EQ(script.Remaining(), "") << commandTemplate;
    return ok;
  }

  // Must stay ahead of in_ and out_: members are initialised in the order of declaration, and both
  // paths are built from directory_.Path().
  TestDirectory directory_{"mimeprog"};
  std::string in_ = directory_.Path() + "\\IN.TXT";
  std::string out_ = directory_.Path() + "\\OUT.TXT";
  MimeBodyPart part_;
  FakeSupport support_;
};

TEST(CommandLine, Placeholders) {
  MimeBodyPart part;
  part.type = "text/plain";
  part.mapiType = ".TXT";
  part.parameters = "charset=iso-8859-1;name=\"a b\";";
  part.description = "my notes";
  CommandValues values{"C:\\T\\IN.TXT", "C:\\T\\OUT\\", "text/plain", ".TXT", "C:\\T\\IN.TXT", ".TXT", &part};
  struct Case {
    const char* commandTemplate;
    const char* line;
  } cases[] = {
      {"p 100%% %x", "p 100% x"},
      {"p %INFILE %outfile", "p \"C:\\T\\IN.TXT\" \"C:\\T\\OUT\\\\\""},
      {"p %MIMEtype %MAPItype %s %t", "p \"text/plain\" \".TXT\" \"C:\\T\\IN.TXT\" \".TXT\""},
      {"p %{charset} %{name} %{none}.", "p \"iso-8859-1\" \"a b\" ."},
      {"p %(desc) %(description) %(other)", "p \"my notes\" \"my notes\" "},
      {"p %(desc %{x", "p (desc {x"},
      {"p %", "p "},
  };
  for (const Case& c : cases) {
    std::string line;
    EXPECT_TRUE(ExpandCommandLine(c.commandTemplate, values, &line)) << c.commandTemplate;
    EXPECT_EQ(line, c.line) << c.commandTemplate;
  }
  std::string line;
  for (const char* bad : {"say \"hi\"", "100%", "tab\there"}) {
    // values holds a pointer to part, so the next expansion sees the new description without
    // values being built again.
    part.description = bad;
    EXPECT_FALSE(ExpandCommandLine("p %(description)", values, &line)) << bad;
  }
  // The template has no placeholder, so its length alone, one character over the limit, makes it
  // fail.
  EXPECT_FALSE(ExpandCommandLine(std::string(kMaxCommandLine + 1, 'x'), values, &line));
}

TEST_F(ExternalProgram, CopiesTheInputToTheOutput) {
  std::ofstream(in_, std::ios::binary) << "data";
  EXPECT_TRUE(Run(Program() + " copy %infile %outfile", ""));
  EXPECT_EQ(ReadFile(out_), "data");
}

TEST_F(ExternalProgram, EachValueIsOneArgument) {
  // The trailing backslash and the semicolon inside the quotes are the hard cases: the first must
  // not swallow the closing quote, the second must not end the parameter. The & must arrive as an
  // ordinary character, although a command shell would split the line there.
  part_.description = "two words\\";
  part_.parameters = "name=\"a; b\";";
  EXPECT_TRUE(Run(Program() + " args %outfile %(description) %{name} x&y", ""));
  EXPECT_EQ(ReadFile(out_), "[two words\\][a; b][x&y]");
}

TEST_F(ExternalProgram, ExitCodesAndStartFailures) {
  EXPECT_FALSE(Run(Program() + " exit 3", "Execution of this external program failed, with a return code of: 3"));
  // The low byte of 256 is zero, so an exit code cut down to eight bits would look like success
  // here.
  EXPECT_FALSE(Run(Program() + " exit 256", "Execution of this external program failed, with a return code of: 256"));
  EXPECT_FALSE(Run("cmd.exe /c exit 300", "Execution of this external program failed, with a return code of: 300"));
  EXPECT_TRUE(Run("cmd.exe /c exit 0", ""));
  EXPECT_FALSE(Run("C:\\nowhere\\missing.exe %infile", "Could not start execution of this external program"));
  // A value that cannot be expanded ends in the same box as a program that cannot be started. The
  // absent output file tells that nothing ran.
  part_.description = "say \"hi\"";
  EXPECT_FALSE(Run(Program() + " args %outfile %(description)", "Could not start execution of this external program"));
  EXPECT_EQ(GetFileAttributesA(out_.c_str()), INVALID_FILE_ATTRIBUTES);  // never started
}

TEST_F(ExternalProgram, StopRequestEndsTheProgram) {
  // The top bit of this value is clear, so SUCCEEDED() is true for it and a check for failure
  // codes alone would miss the request.
  support_.yieldResult = 0x00040580;  // the spooler asks to stop
  DWORD started = GetTickCount();
  EXPECT_FALSE(Run(Program() + " wait", "", true));
  // The unsigned subtraction stays right even if the tick count wraps to zero between the two
  // calls.
  EXPECT_LT(GetTickCount() - started, 30000u);
  EXPECT_GE(support_.yields, 1);
}

TEST(TaskSlots, SixthReservationFails) {
  RecordingHost host;
  MimeContext context(&host, 0, false);
  int slots[kTaskSlots];
  for (int& slot : slots) ASSERT_TRUE(ReserveTaskSlot(&slot, context));
  int sixth = -1;
  EXPECT_FALSE(ReserveTaskSlot(&sixth, context));
  EXPECT_EQ(host.Texts(MimeBoxKind::Error), std::vector<std::string>{"INTERNAL: Not Enough Resources to start task."});
  // Reservations are not tied to an object of this test, so they are given back for whatever runs
  // later in the same process.
  for (int slot : slots) FreeTaskSlot(slot);
}

}  // namespace

}  // namespace mime
