/*
 * Checks the search for uuencoded blocks in a text part and the texts that describe externally
 * referenced data. Find wraps a string in a memory file and passes a part that spans it;
 * FindEmbeddedUUEncode changes that part in place and returns the parts that come after it. Range
 * turns a part's offsets back into text, so the tests compare pieces of the original string. The
 * external body tests need only part fields and parameter strings.
 */
#include "body_part.h"
#include "external_body.h"
#include "mime_file.h"
#include "recording_host.h"
#include "uuencode_finder.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

// The first character of a data line gives its byte count plus 32, and three bytes take four
// characters: "M" is 77 - 32 = 45 bytes, so 60 characters follow. The lone backquote is a count of
// zero and closes the data.
const std::string kBlock =
    "begin 644 hello.txt\r\n"
    "82&5L;&\\L('5U96YC;V1E9\"!W;W)L9\"$*\r\n"
    "M>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX\r\n"
    "`\r\n"
    "end\r\n";

struct Found {
  MimeBodyPart text;
  std::vector<std::unique_ptr<MimeBodyPart>> following;
};

Found Find(const std::string& body) {
  // One host serves all calls, so its boxes pile up; nothing here reads them.
  static RecordingHost host;
  MemoryMimeFile file(body.data(), static_cast<uint32_t>(body.size()));
  Found found;
  found.text.bodyEnd = static_cast<uint32_t>(body.size());
  found.following = FindEmbeddedUUEncode(file, found.text, ShowAll(host));
  return found;
}

// The end offset is exclusive.
std::string Range(const std::string& body, const MimeBodyPart& part) {
  return body.substr(part.bodyStart, part.bodyEnd - part.bodyStart);
}

TEST(Uuencode, ABlockInTheMiddleMakesThreeParts) {
  const std::string body = "Here it is:\r\n" + kBlock + "Regards\r\n";
  Found f = Find(body);
  ASSERT_EQ(f.following.size(), 2u);
  // The original part shrinks to the text before the block; the block and the text after it become
  // new parts.
  EXPECT_EQ(Range(body, f.text), "Here it is:\r\n");
  const MimeBodyPart& file = *f.following[0];
  EXPECT_EQ(Range(body, file), kBlock);
  EXPECT_EQ(file.type.value_or(""), "application/octet-stream");
  EXPECT_EQ(file.parameters, "name=\"hello.txt\";");
  EXPECT_EQ(file.transferEncoding, "X-uuencode");
  EXPECT_EQ(file.description, "Text Embbedded uuencoded file.");
  EXPECT_FALSE(f.following[1]->type);
  EXPECT_EQ(Range(body, *f.following[1]), "Regards\r\n");
}

// No empty text part is made before, between or after blocks: the given part itself becomes the
// first file, leaving one new part for the second.
TEST(Uuencode, BlockAtTheStartTakesTheNode) {
  const std::string body = kBlock + kBlock;
  Found f = Find(body);
  EXPECT_EQ(f.text.type.value_or(""), "application/octet-stream");
  EXPECT_EQ(Range(body, f.text), kBlock);
  ASSERT_EQ(f.following.size(), 1u);
  EXPECT_EQ(Range(body, *f.following[0]), kBlock);
}

TEST(Uuencode, IncompleteOrMalformedBlocksStayText) {
  // In the second case "M" announces 60 characters and only 4 follow. In the fourth, "end" must
  // begin its line. A rejected block leaves the part's type and range untouched.
  const std::string cases[] = {
      "begin 64 hello.txt\r\n`\r\nend\r\n",            // a two-digit mode
      "begin 644 hello.txt\r\nM>'AX\r\n`\r\nend\r\n",  // a line shorter than its count
      "begin 644 hello.txt\r\n82&5L\r\n",              // no end
      "begin 644 hello.txt\r\n`\r\nthe end\r\n",
      "begin 644 \r\n`\r\nend\r\n",  // no name
  };
  for (const std::string& body : cases) {
    Found f = Find(body);
    EXPECT_TRUE(f.following.empty()) << body;
    EXPECT_FALSE(f.text.type) << body;
    EXPECT_EQ(f.text.bodyEnd, body.size()) << body;
  }
}

TEST(Uuencode, NameWithQuotesIsKeptWhole) {
  // The name runs to the end of its line, blanks included, and its quotes get backslashes to fit
  // in a quoted value. The final "end" counts even without a line end.
  Found f = Find("begin 600 a \"b\".txt\r\n`\r\nend");
  EXPECT_EQ(f.text.parameters, "name=\"a \\\"b\\\".txt\";");
}

TEST(ExternalBody, AccessTypes) {
  MimeBodyPart part;
  // No access type at all gives -1, which differs from kAccessUnknown for a name that isn't
  // recognized.
  EXPECT_EQ(GetAccessType(part), -1);
  part.parameters = "access-type=ANON-FTP;";
  EXPECT_EQ(GetAccessType(part), kAccessAnonFtp);
  part.parameters = "access-type=\"local-file\";";
  EXPECT_EQ(GetAccessType(part), kAccessLocalFile);
  part.parameters = "access-type=x-new;";
  EXPECT_EQ(GetAccessType(part), kAccessUnknown);
  EXPECT_FALSE(ExternalBodyReadsLocalFile(kAccessLocalFile, true));
  EXPECT_TRUE(ExternalBodyReadsLocalFile(kAccessLocalFile, false));
  EXPECT_FALSE(ExternalBodyReadsLocalFile(kAccessFtp, false));
}

// Type and description come from the child, the place and size from the external part's
// parameters. A missing mode reads as ASCII, and a missing mail server as "Unknown".
TEST(ExternalBody, DescriptionsOfTheAccessTypes) {
  MimeBodyPart external, child;
  child.type = "application/postscript";
  child.description = "The paper";
  external.parameters = "access-type=anon-ftp;site=ftp.example.org;name=paper.ps;directory=pub;size=1000;";
  std::string ftp = ExternalBodyDescription(external, child, kAccessAnonFtp, "");
  EXPECT_EQ(ftp,
            "EXTERNALLY REFERENCED DATA\r\n\r\nData Type: application/postscript\r\nDescription: The paper"
            "\r\nSize of decoded data: 1000 bytes\r\n\r\nTo Access the data:\r\n\r\n"
            "Use the FTP protocol (using MODE: ASCII) to the SITE: ftp.example.org"
            "\r\nUsing the logon name of 'anonymous' and your email address as the password."
            "\r\nThe data can be found in the FILE: 'paper.ps' in the DIRECTORY: 'pub'");

  external.parameters = "access-type=mail-server;subject=get it;";
  std::string mail = ExternalBodyDescription(external, child, kAccessMailServer, "send paper.ps\r\n");
  EXPECT_NE(mail.find("Send a mail message to the MAIL SERVER: Unknown\r\nWith the SUBJECT: get it\r\n"
                      "Containing the following text:\r\n\r\nsend paper.ps\r\n"),
            std::string::npos);

  external.parameters = "access-type=local-file;name=/etc/passwd;site=host.example.org;";
  std::string local = ExternalBodyDescription(external, child, kAccessLocalFile, "");
  EXPECT_NE(local.find("Use the local file system on the SITE: host.example.org\r\n"
                       "The data can be found in the FILE: '/etc/passwd'"),
            std::string::npos);
}

}  // namespace

}  // namespace mime
