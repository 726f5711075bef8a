/*
 * Checks the file layer on real files: path checks, temporary names, windows over a byte range of
 * a file or image, and the decoding, writing and merging that use them. CMimePartFile is at the
 * centre; the tests follow its offsets and above all its ownership of files, which decides what
 * Release(true) deletes. The fixture gives a test its own directory through TMP and a host that
 * records the message boxes. Failures that modal reports are gathered in a global string, which
 * must be empty at the end.
 */
#include "internal_decoders.h"
#include "loading_conversions.h"
#include "message_file.h"
#include "merge_message.h"
#include "dos_path.h"
#include "modal.h"
#include "part_file.h"
#include "recording_host.h"
#include "temp_files.h"
#include "test_directory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>

namespace mime {

namespace {

// CollectFailure is a free function without access to the fixture, so it writes to this global;
// SetUp empties it, or one test's failure would show up in the next.
std::string g_failures;
void CollectFailure(const std::string& message) { g_failures += message + "\n"; }

// Each test works in a temporary directory of its own, named by TMP.
class WinFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    g_failures.clear();
    modal::SetFailureHandler(CollectFailure);
  }
  // A failure reported at any time during the test makes it fail here, even if its own checks
  // passed.
  void TearDown() override {
    modal::SetFailureHandler(nullptr);
    EXPECT_EQ(g_failures, "");
  }
  std::string Write(const std::string& name, const std::string& data) {
    std::string path = directory_ + "\\" + name;
    // Binary mode writes the bytes unchanged, which tests with fixed offsets need, and the
    // temporary stream closes the file before the path is returned.
    std::ofstream(path, std::ios::binary) << data;
    return path;
  }
  static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

  // The order matters: directory_ refers to a string inside temp_, and context_ is built with the
  // address of host_, so temp_ and host_ must come first.
  TestDirectory temp_{"mimetest"};
  const std::string& directory_ = temp_.Path();
  RecordingHost host_;
  MimeContext context_{&host_, 0, false};
};

TEST_F(WinFiles, PathChecks) {
  // Blanks at both ends are removed in the caller's string, which is why path is compared again
  // below.
  std::string path = "  C:\\windows\\win.ini  ";
  EXPECT_EQ(ValidateDosPath(path, kDosExtensionAllowed), kDosNameValid);
  EXPECT_EQ(path, "C:\\windows\\win.ini");
  std::string longExtension = "C:\\windows\\system32\\report.html";
  EXPECT_EQ(ValidateDosPath(longExtension, kDosExtensionAllowed), kDosNameBadExtension);
  std::string twoDots = "C:\\windows\\a.b.c";
  EXPECT_EQ(ValidateDosPath(twoDots, kDosExtensionAllowed), kDosNameBadExtension);
  // The name is also longer than eight characters, but the missing drive is what gets reported.
  // The test needs a machine without a drive Q.
  std::string missingDrive = "Q:\\TOOLONGNAME\\A.TXT";
  EXPECT_EQ(ValidateDosPath(missingDrive, kDosExtensionAllowed), kDosNameNoDrive);
  std::string empty = "   ";
  EXPECT_EQ(ValidateDosPath(empty, kDosExtensionAllowed), kDosNameEmpty);
}

TEST_F(WinFiles, TemporaryNamesStayInTheDirectory) {
  std::string name = MakeTempFileName(".TXT");
  EXPECT_EQ(name.rfind(directory_ + "\\Q-LN", 0), 0u) << name << " in " << directory_;
  EXPECT_EQ(name.substr(name.size() - 4), ".TXT");
  // An extension that holds a separator, is too long or lacks its period is dropped entirely, so
  // the name can't lead out of the directory.
  for (const char* unsafe : {"\\..\\..\\evil.exe", ".TOOLONG", ".a/b", "TXT"}) {
    std::string bare = MakeTempFileName(unsafe);
    EXPECT_EQ(bare.rfind(directory_ + "\\Q-LN", 0), 0u) << unsafe;
    // The search starts behind the directory, whose own path may contain periods.
    EXPECT_EQ(bare.find('.', directory_.size()), std::string::npos) << unsafe << ": " << bare;
  }
  CFile file;
  std::string created;
  // NewFile hands back the file already open, so it can be written at once.
  ASSERT_TRUE(NewFile(&created, file, ".MSG", context_));
  file.Write("x", 1);
  file.Close();
  EXPECT_TRUE(Exists(created));
}

TEST_F(WinFiles, MessageFileFoundWhateverItsExtension) {
  Write("MSG00001.TXT", "x");
  // The caller's string is changed to the name that was found, here from .TMP to .TXT.
  std::string name = directory_ + "\\MSG00001.TMP";
  ASSERT_TRUE(FindMessageFile(name));
  EXPECT_EQ(name, directory_ + "\\MSG00001.TXT");
  std::string missing = directory_ + "\\NOSUCH.TMP";
  EXPECT_FALSE(FindMessageFile(missing));
}

TEST_F(WinFiles, WindowReadsItsRangeOnly) {
  std::string data(300, '\0');
  // The letters run through the alphabet, so a range that is off by a byte shows: offset 100 holds
  // 'w', since 100 % 26 is 22.
  for (size_t i = 0; i < data.size(); ++i) data[i] = char('a' + i % 26);
  std::string path = Write("MESSAGE.TXT", data);
  CMimePartFile window(context_);
  // True opens the window at once, so Read can follow directly; the SetFile call further down
  // passes false and needs Open first.
  ASSERT_TRUE(window.SetFile(path, 100, 200, true));
  EXPECT_EQ(window.GetLength(), 100u);
  char buffer[400];
  // The request for 400 bytes is cut to the 100 between offsets 100 and 200.
  EXPECT_EQ(window.Read(buffer, 400), 100u);
  EXPECT_EQ(std::string(buffer, 100), data.substr(100, 100));
  EXPECT_TRUE(window.AtEnd());
  EXPECT_EQ(window.Tell(), 100u);
  window.Rewind();
  EXPECT_EQ(window.Tell(), 0u);
  EXPECT_FALSE(window.IsWholeFile());

  // The window counts from its own start, the reader from the start of the file: after Rewind,
  // Tell gives 0 but Position 100. Length is the window's end in the file, 200, not its size.
  PartFileReader reader(window);
  EXPECT_EQ(reader.Position(), 100u);
  EXPECT_EQ(reader.Length(), 200u);

  ASSERT_TRUE(window.SetFile(path, 0, CMimePartFile::kToEnd, false));
  EXPECT_TRUE(window.IsWholeFile());
  EXPECT_EQ(window.GetLength(), 300u);
  ASSERT_TRUE(window.Open());
  EXPECT_EQ(window.Read(buffer, 10), 10u);
}

TEST_F(WinFiles, WindowPastTheFileEndIsRefused) {
  std::string path = Write("SHORT.TXT", std::string(50, 'x'));
  CMimePartFile window(context_);
  // The file has 50 bytes, so an end of 51 is one too many. A refused window is left without a
  // name and with its end at kToEnd. An end before the start is refused too.
  EXPECT_FALSE(window.SetFile(path, 10, 51, false));
  EXPECT_EQ(window.GetFileName(), "");
  EXPECT_EQ(window.End(), CMimePartFile::kToEnd);
  EXPECT_FALSE(window.SetFile(path, 40, 20, false));
}

TEST_F(WinFiles, OwnedFilesGoWithTheirWindow) {
  std::string owned = Write("OWNED.TXT", "data");
  std::string kept = Write("KEPT.TXT", "data");
  {
    CMimePartFile window(context_);
    ASSERT_TRUE(window.SetOwnedFile(owned, 0, CMimePartFile::kToEnd, false));
    EXPECT_FALSE(window.IsKept());
    // The same Release(true) deletes the file given by SetOwnedFile and spares the one given by
    // SetFile.
    window.Release(true);
    CMimePartFile message(context_);
    ASSERT_TRUE(message.SetFile(kept, 0, CMimePartFile::kToEnd, false));
    message.Release(true);
  }
  EXPECT_FALSE(Exists(owned));
  EXPECT_TRUE(Exists(kept));

  CMimePartFile window(context_);
  ASSERT_TRUE(window.SetOwnedFile(kept, 0, CMimePartFile::kToEnd, false));
  // Asking for the name this way passes ownership to the caller, so the Release after it leaves
  // the file alone.
  EXPECT_EQ(window.DupFileName(), kept);
  window.Release(true);
  EXPECT_TRUE(Exists(kept));  // the name's new owner deletes it
}

TEST_F(WinFiles, OpenFailureIsReported) {
  CMimePartFile window(context_);
  // Even without a request to open the file, SetFile fails for one that doesn't exist and shows
  // the reason.
  EXPECT_FALSE(window.SetFile(directory_ + "\\ABSENT.TXT", 0, CMimePartFile::kToEnd, false));
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(host_.boxes[0].first, MimeBoxKind::PartFileError);
  EXPECT_EQ(host_.boxes[0].second,
            "Cannot open file '" + directory_ + "\\ABSENT.TXT' for the following reason: File not found");
}

// A window over a message image reads the range as the file would, and keeps the file's name.
TEST_F(WinFiles, ImageWindowReadsLikeTheFile) {
  std::string path = Write("IMAGE.TXT", "0123456789");
  // Declared before the window, so the image outlives the window set on it.
  std::shared_ptr<const MessageImage> read = ReadMessageImage(path);
  ASSERT_NE(read, nullptr);
  const MessageImage& image = *read;
  CMimePartFile window(context_);
  ASSERT_TRUE(window.SetImage(image, 2, 6));
  EXPECT_EQ(window.GetFileName(), path);
  EXPECT_TRUE(window.IsKept());
  EXPECT_FALSE(window.IsWholeFile());
  ASSERT_TRUE(window.Open());
  char buffer[8];
  EXPECT_EQ(window.Read(buffer, 8), 4u);
  EXPECT_EQ(std::string(buffer, 4), "2345");
  EXPECT_TRUE(window.AtEnd());
  // The offset counts from the start of the image, not of the window: from 5 to the end at 6 one
  // byte is left.
  EXPECT_TRUE(window.SeekAbsolute(5));
  EXPECT_EQ(window.Read(buffer, 8), 1u);
  EXPECT_FALSE(window.SetImage(image, 4, 11));
  ASSERT_TRUE(window.SetImage(image, 0, CMimePartFile::kToEnd));
  EXPECT_TRUE(window.IsWholeFile());
  EXPECT_EQ(window.GetLength(), 10u);

  EXPECT_EQ(ReadMessageImage(directory_ + "\\ABSENT.TXT"), nullptr);
  EXPECT_FALSE(window.SetImage(MessageImage(), 0, CMimePartFile::kToEnd));
}

}  // namespace

namespace {

// Decoded data is the window's own; written out, it becomes a file of the extension that goes with the window.
TEST_F(WinFiles, Base64PartBecomesOwnedDataAndThenAnOwnedFile) {
  // The header and its blank line take 13 bytes, the offset at which the window starts. The "="
  // ends the data, so "ignored" is not decoded although its letters are valid base64.
  std::string path = Write("MESSAGE.TXT", "Header: x\r\n\r\nQUJD\r\nREVG\r\nR0g=\r\nignored");
  CMimePartFile window(context_);
  ASSERT_TRUE(window.SetFile(path, 13, CMimePartFile::kToEnd, false));
  ASSERT_TRUE(DecodeBase64BodyPart(window, context_));
  // The decoded bytes have replaced the range in the message: the window is whole and its data not
  // kept, yet no file is behind it until WriteToTempFile makes one.
  EXPECT_TRUE(window.IsWholeFile());
  EXPECT_FALSE(window.IsKept());
  EXPECT_FALSE(window.HoldsOwnedFile());
  ASSERT_TRUE(window.Open());
  char buffer[16];
  UINT got = window.Read(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, got), "ABCDEFGH");

  std::string decodedName = WriteToTempFile(window, ".BIN", true, context_);
  ASSERT_FALSE(decodedName.empty());
  EXPECT_EQ(decodedName.substr(decodedName.size() - 4), ".BIN");
  EXPECT_TRUE(window.HoldsOwnedFile());
  EXPECT_EQ(window.GetFileName(), decodedName);
  std::ifstream in(decodedName, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "ABCDEFGH");
  // An open stream would keep Windows from deleting the file in Release.
  in.close();
  // The window already holds a file with this extension, so its name is returned and no second one
  // is written.
  EXPECT_EQ(WriteToTempFile(window, ".BIN", true, context_), decodedName);
  window.Release(true);
  EXPECT_FALSE(Exists(decodedName));
  EXPECT_TRUE(Exists(path));
}

// The describing header gives everything but the content lines, which come from the referenced message.
TEST_F(WinFiles, MergedMessageTakesTheContentLinesFromTheReferencedOne) {
  std::string referenced = Write("REF.MSG",
                                 "Subject: inner\r\nX-Own: dropped\r\nContent-Type: text/plain;\r\n"
                                 " charset=us-ascii\r\n\r\nbody line\r\n");
  // Subject counts as a content line and is matched in any letter case, so "inner" replaces
  // "outer". X-Own is dropped because it is neither a content line nor in the describing header.
  // Folded lines stay with their field.
  std::string merged = MergeToOneMessage(referenced, 0xFFFFFFFF,
                                         "Content-Type: message/rfc822\r\nFrom: a@x.example\r\n"
                                         "subject: outer\r\nTo: b@x.example,\r\n c@x.example\r\n",
                                         context_);
  ASSERT_FALSE(merged.empty());
  std::ifstream in(merged, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  EXPECT_EQ(text,
            "From: a@x.example\r\nTo: b@x.example,\r\n c@x.example\r\nSubject: inner\r\n"
            "Content-Type: text/plain;\r\n charset=us-ascii\r\n\r\nbody line\r\n");
  DeleteFileA(merged.c_str());

  // A referenced file that is missing gives an empty name and one error box, the only one of the
  // whole test.
  EXPECT_EQ(MergeToOneMessage(directory_ + "\\NONE.MSG", 0xFFFFFFFF, "From: a@x.example\r\n", context_), "");
  EXPECT_EQ(host_.Texts(MimeBoxKind::Error),
            std::vector<std::string>{"LOADING: Writing external message data to temporary file. (MergeToOneMessage)"});
}

}  // namespace

}  // namespace mime
