/*
 * Checks which file ExternalBodyData gives the child part for an external reference. The outcome
 * is one of three: a new file of instructions that the child owns, the referenced local file, or
 * the message file itself, the last two not owned. The access type and the receive mode, the last
 * argument of MimeContext, decide between them. The fixture writes the message and makes the
 * external part span all of it.
 */
#include "external_body_data.h"
#include "recording_host.h"
#include "test_directory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>

namespace mime {

namespace {

class ExternalData : public ::testing::Test {
 protected:
  void SetUp() override {
    message_ = temp_.Path() + "\\MESSAGE.TXT";
    // Binary mode keeps the line ends, so offsets into body_ are also offsets into the file. The
    // stream is a temporary and closes at the end of the statement, before a test reads the file.
    std::ofstream(message_, std::ios::binary) << body_;
    external_.bodyStart = 0;
    external_.bodyEnd = static_cast<uint32_t>(body_.size());
    child_.type = "text/plain";
  }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const std::string body_ = "Content-Type: text/plain\r\n\r\nsend paper.ps\r\n";
  // Declared before the parts, so it is destroyed after them and then deletes the files left in
  // the directory.
  TestDirectory temp_{"mimeext"};
  std::string message_;
  MimeBodyPart external_, child_;
  RecordingHost host_;
};

TEST_F(ExternalData, FtpIsDescribedInText) {
  external_.parameters = "access-type=ftp;site=ftp.example.org;name=paper.ps;";
  ASSERT_TRUE(ExternalBodyData(message_, external_, child_, MimeContext(&host_, 0, false)));
  EXPECT_TRUE(child_.ownsDataFile);
  std::string text = Contents(child_.dataFileName);
  EXPECT_EQ(text.rfind("EXTERNALLY REFERENCED DATA", 0), 0u);
  EXPECT_NE(text.find("Use the FTP protocol (using MODE: ASCII) to the SITE: ftp.example.org"), std::string::npos);
  EXPECT_EQ(host_.Texts(MimeBoxKind::Notice).size(), 1u);
}

TEST_F(ExternalData, MailServerTextComesFromThePart) {
  external_.parameters = "access-type=mail-server;server=listserv@example.org;";
  ASSERT_TRUE(ExternalBodyData(message_, external_, child_, MimeContext(&host_, 0, true)));
  std::string text = Contents(child_.dataFileName);
  // Only what follows the blank line of the part goes into the text; its Content-Type line does
  // not.
  EXPECT_NE(text.find("MAIL SERVER: listserv@example.org\r\nContaining the following text:\r\n\r\nsend paper.ps\r\n"),
            std::string::npos);
  EXPECT_TRUE(host_.boxes.empty());  // no notice in receive mode
}

TEST_F(ExternalData, LocalFileIsNeverOpenedWhenReceiving) {
  // Backslashes are escaped twice, for C++ and for the quoted parameter: the parameter holds two
  // in a row, and the name found has one.
  external_.parameters = "access-type=local-file;name=\"C:\\\\windows\\\\win.ini\";";
  ASSERT_TRUE(ExternalBodyData(message_, external_, child_, MimeContext(&host_, 0, true)));
  EXPECT_TRUE(child_.ownsDataFile);
  EXPECT_NE(child_.dataFileName, "C:\\windows\\win.ini");
  EXPECT_NE(Contents(child_.dataFileName).find("The data can be found in the FILE: 'C:\\windows\\win.ini'"),
            std::string::npos);

  // The same reference outside receive mode yields the local file itself, marked as not owned
  // because it isn't the child's to delete.
  MimeBodyPart outside;
  ASSERT_TRUE(ExternalBodyData(message_, external_, outside, MimeContext(&host_, 0, false)));
  EXPECT_EQ(outside.dataFileName, "C:\\windows\\win.ini");
  EXPECT_FALSE(outside.ownsDataFile);
}

TEST_F(ExternalData, UnknownAccessGivesTheRawPart) {
  external_.parameters = "access-type=x-new;";
  ASSERT_TRUE(ExternalBodyData(message_, external_, child_, MimeContext(&host_, 0, false)));
  // The child falls back to the range of the part in the message file, which it must not own.
  EXPECT_EQ(child_.dataFileName, message_);
  EXPECT_FALSE(child_.ownsDataFile);
  EXPECT_EQ(child_.bodyEnd, body_.size());
  EXPECT_EQ(host_.Texts(MimeBoxKind::Notice),
            std::vector<std::string>{
                "LOADING: Cannot get data for 'x-new' externally referenced body part - Providing raw information"});
}

}  // namespace

}  // namespace mime
