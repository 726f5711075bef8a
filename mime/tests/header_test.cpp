/*
 * Checks how header text is read, from single bytes up to the fields of a body part.
 * CMimeLineReader walks a MimeFile in memory, ReadHeaderLine and GetPartHeader use it to cut out
 * the header block, and FindHeaderField and GetPartHeaderFields take the fields from that block.
 * Most inputs are literals whose expected results can be counted by hand. Errors go to a
 * RecordingHost, whose box texts are compared word for word.
 */
#include "body_part.h"
#include "body_structure.h"
#include "header_block.h"
#include "header_table.h"
#include "header_values.h"
#include "line_reader.h"
#include "mime_file.h"
#include "part_header.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <cstring>

namespace mime {

namespace {

TEST(HeaderTable, RowsAndLookup) {
  // The upper half of the tag, 0x0037, is the property identifier, and the lower half, 0x001E, is
  // the type for 8-bit strings.
  EXPECT_EQ(HeaderTable[kRowSubject].tag, 0x0037001Eu);
  EXPECT_EQ(FindHeaderRow("subject:"), kRowSubject);
  EXPECT_EQ(FindHeaderRow("From:"), 73);
  EXPECT_EQ(FindHeaderRow("Return-Path:"), 92);
  EXPECT_EQ(FindHeaderRow("Content-Type:"), 85);  // the message's row comes before the part's
  EXPECT_STREQ(HeaderTable[kRowPartDescription].name, "Content-Description:");
  // The row after the last one is an end mark with an empty name and a zero tag, so the array has
  // kHeaderRows + 1 entries.
  EXPECT_STREQ(HeaderTable[kHeaderRows].name, "");
  EXPECT_EQ(HeaderTable[kHeaderRows].tag, 0u);
}

TEST(HeaderBlock, FindsFieldsWithoutRegardToCaseAndUnfolds) {
  const char* block = "Received: x\r\n\ty\r\nsubject: Hello\r\n\tthere  world\r\nTo: a@b\r\n";
  const char* line;
  const char* body;
  ASSERT_TRUE(FindHeaderField("Subject:", block, &line, &body));
  // The line break and the tab become one blank, while the two blanks inside the text stay as they
  // are.
  EXPECT_EQ(FieldBody(body, true), "Hello there  world");
  int folds = -1;
  // The raw length is measured, with the fold and without the final line break: 20 characters
  // here, against 18 once the body is unfolded.
  EXPECT_EQ(MeasureFieldBody(body, &folds), std::strlen("Hello\r\n\tthere  world"));
  EXPECT_EQ(folds, 1);
  EXPECT_FALSE(FindHeaderField("Cc:", block, &line, &body));
  EXPECT_FALSE(FindHeaderField("y", block, &line, &body));  // a continuation line is not a field
}

TEST(HeaderBlock, PartFieldsAreMarkedOnceUsed) {
  RecordingHost host;
  std::string block =
      "Content-Type: text/plain;\r\n charset=us-ascii\r\nContent-Transfer-Encoding: Base64 (comment)\r\n"
      "Content-Description: A\r\n  note\r\nContent-ID: <id@x>\r\n";
  MimeBodyPart part;
  // This call changes block itself to mark the fields it has used. That is why the lookup of
  // Content-Type at the end of the test fails, and why it must come after this call.
  GetPartHeaderFields(block, part, ShowAll(host));
  EXPECT_EQ(part.type.value_or(""), "text/plain");
  // The parameters are stored with a closing semicolon even though the header has none. The
  // comment after Base64 is dropped, and the fold in the description shrinks to one blank.
  EXPECT_EQ(part.parameters, "charset=us-ascii;");
  EXPECT_EQ(part.transferEncoding, "Base64");
  EXPECT_EQ(part.description, "A note");
  EXPECT_EQ(part.contentId, "<id@x>");
  const char* line;
  const char* body;
  EXPECT_FALSE(FindHeaderField("Content-Type:", block.c_str(), &line, &body));
}

TEST(HeaderValues, NumbersBooleansAndBinaries) {
  EXPECT_EQ(HeaderLongValue("1234 bytes", 7), 1234u);
  // The default of 7 is for an absent value only. Text that does not begin with a digit gives 0,
  // and digits followed by other text give the number before it.
  EXPECT_EQ(HeaderLongValue("-12", 7), 0u);
  EXPECT_EQ(HeaderLongValue(nullptr, 7), 7u);
  EXPECT_TRUE(HeaderBooleanValue("yes"));
  EXPECT_TRUE(HeaderBooleanValue("True"));
  EXPECT_FALSE(HeaderBooleanValue("1"));
  EXPECT_FALSE(HeaderBooleanValue(nullptr));

  RecordingHost host;
  std::vector<uint8_t> bytes;
  // The first number is the count of bytes, and the bytes follow in hexadecimal. The fold and the
  // comment in brackets between them are skipped.
  EXPECT_TRUE(HeaderBinaryValue("3 0A ff\r\n (c) 10", &bytes, ShowAll(host)));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x0A, 0xFF, 0x10}));

  // The number in the error names the hex digit that failed: in "fg" the second, in "xf" the
  // first.
  struct Bad {
    const char* text;
    const char* error;
  } bad[] = {
      {"3 0A fg 10", "LOADING: Duff Hex Data (Binary) #2"},
      {"3 0A xf 10", "LOADING: Duff Hex Data (Binary) #1"},
      {"4000000000 0A", "LOADING: Duff Hex Data (Binary) #1"},  // a count the text does not hold
  };
  for (const Bad& b : bad) {
    // A fresh host for each case keeps the boxes of earlier cases out of the comparison.
    RecordingHost h;
    EXPECT_FALSE(HeaderBinaryValue(b.text, &bytes, ShowAll(h))) << b.text;
    // The vector still holds three bytes from the good value when the first bad case starts, so
    // this shows that a failure empties it.
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(h.Texts(MimeBoxKind::Error), std::vector<std::string>{b.error}) << b.text;
  }
}

TEST(LineReader, ReadsARangeByteByByte) {
  std::string data(10000, '\0');
  // Steps of 7 run through all 256 byte values, zero and 0xFF included. A 0xFF has to come back as
  // 255 and not be mistaken for the -1 that marks the end.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  data += "beyond the range";
  // The file holds 16 bytes more than the range given to Attach, so the -1 after 10000 bytes comes
  // from the range and not from the end of the file.
  MemoryMimeFile file(data.data(), static_cast<uint32_t>(data.size()));
  CMimeLineReader reader;
  ASSERT_TRUE(reader.Attach(&file, 10000));
  MemoryMimeFile other(data.data(), 4);
  // A reader that already has a file refuses another one, and the reads below still deliver the
  // first file.
  EXPECT_FALSE(reader.Attach(&other));
  for (size_t i = 0; i < 10000; ++i) ASSERT_EQ(reader.GetChar(), static_cast<unsigned char>(data[i])) << i;
  EXPECT_EQ(reader.GetChar(), -1);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(LineReader, StepsBackAndCollectsAcrossRefills) {
  std::string data;
  for (int i = 0; i < 4 * static_cast<int>(CMimeLineReader::kBufferSize); ++i) data.push_back(char('a' + i % 26));
  MemoryMimeFile file(data.data(), static_cast<uint32_t>(data.size()));
  CMimeLineReader reader;
  ASSERT_TRUE(reader.Attach(&file));
  reader.GetChar();
  // Collecting starts at offset 1, after the byte already read.
  reader.ResetLine();
  uint32_t n = CMimeLineReader::kBufferSize - 1;
  for (uint32_t i = 0; i < n; ++i) reader.GetChar();  // the end of the first buffer
  int afterRefill = reader.GetChar();                 // refills
  EXPECT_EQ(afterRefill, data[n + 1]);
  ASSERT_TRUE(reader.UngetChar());
  // With a buffer of B bytes, the position was B + 1 after the refill. Two steps back lead to B -
  // 1, which is n and lies in the buffer that was already replaced.
  ASSERT_TRUE(reader.UngetChar());  // back over the refill
  EXPECT_EQ(reader.Tell(), n);
  std::optional<std::string> taken = reader.TakeLine();
  ASSERT_TRUE(taken);
  // The bytes stepped back over are not part of the line: it runs from offset 1 to n - 1, and the
  // next read delivers the byte at n.
  EXPECT_EQ(*taken, data.substr(1, n - 1));
  EXPECT_EQ(reader.GetChar(), data[n]);

  reader.ResetLine();
  // Three buffers' worth of bytes starting at offset n + 1 end exactly at the end of the data, so
  // the line has to be kept across several refills.
  for (uint32_t i = 0; i < 3 * CMimeLineReader::kBufferSize; ++i) reader.GetChar();
  EXPECT_EQ(reader.TakeLine().value_or(""), data.substr(n + 1, 3 * CMimeLineReader::kBufferSize));
  // Taking the line ends the collection, so a second call has nothing to give.
  EXPECT_FALSE(reader.TakeLine());
}

TEST(HeaderLines, BlockEndsAtTheEmptyLine) {
  const char text[] = "From: a\r\nSubject: b\r\n c\r\n\r\nbody";
  MemoryMimeFile file(text, sizeof text - 1);
  CMimeLineReader reader;
  reader.Attach(&file);
  reader.ResetLine();
  // Starts at 1 to include the call that returns false: two calls return true here and the third
  // ends the loop.
  int lines = 1;
  while (ReadHeaderLine(reader, true, false)) ++lines;
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(reader.TakeLine().value_or(""), "From: a\r\nSubject: b\r\n c\r\n");

  // Plain \n line ends are accepted as well as \r\n.
  const char blankFold[] = "From: a\n \t\nbody";
  MemoryMimeFile second(blankFold, sizeof blankFold - 1);
  CMimeLineReader reader2;
  reader2.Attach(&second);
  EXPECT_TRUE(ReadHeaderLine(reader2, true, false));
  EXPECT_FALSE(ReadHeaderLine(reader2, true, false));  // a fold of blanks alone ends the block
}

}  // namespace

namespace {

TEST(PartHeader, ReadsUpToTheEmptyLineAndConsumesIt) {
  const char text[] = "xxContent-Type: text/plain;\r\n\tcharset=us-ascii\r\n\r\nbody";
  MemoryMimeFile file(text, sizeof text - 1);
  RecordingHost host;
  std::string header;
  uint32_t bodyStart = 0;
  // The header starts at offset 2, behind two foreign bytes. bodyStart counts from the start of
  // the file and not from that offset, as the next check uses it directly on text.
  ASSERT_TRUE(GetPartHeader(file, 2, sizeof text - 1, &header, &bodyStart, ShowAll(host)));
  EXPECT_EQ(header, "Content-Type: text/plain;\r\n\tcharset=us-ascii\r\n");
  EXPECT_EQ(std::string(text + bodyStart), "body");

  // A start of 20 behind an end of 10 is refused with an error box instead of being read as an
  // empty header.
  EXPECT_FALSE(GetPartHeader(file, 20, 10, &header, &bodyStart, ShowAll(host)));
  EXPECT_EQ(host.Texts(MimeBoxKind::Error),
            std::vector<std::string>{"LOADING: End of block before beginning. (GetPartHeader)"});
}

// A zero byte in a header becomes a blank, so that the fields after it are still found.
TEST(PartHeader, ZeroBytesBecomeBlanks) {
  const char text[] = "Subject: a\0b\r\nFrom: c@d\r\n\r\nbody";
  // The length comes from sizeof, less the final zero, since strlen would stop at the zero byte in
  // the subject.
  MemoryMimeFile file(text, sizeof text - 1);
  RecordingHost host;
  std::string header;
  uint32_t bodyStart = 0;
  ASSERT_TRUE(GetPartHeader(file, 0, CMimeLineReader::kEndOfFile, &header, &bodyStart, ShowAll(host)));
  EXPECT_EQ(header, "Subject: a b\r\nFrom: c@d\r\n");
  const char* line = nullptr;
  const char* body = nullptr;
  // The lookup works on a C string, so a zero byte left in the header would hide this field.
  EXPECT_TRUE(FindHeaderField("From:", header.c_str(), &line, &body));

  // And in the header of a part of a multipart body.
  const char multipart[] = "--b\r\nContent-Type: text/plain\0\r\nContent-Description: after\r\n\r\nx\r\n--b--";
  MemoryMimeFile parts(multipart, sizeof multipart - 1);
  MimeBodyPart node;
  node.type = "multipart/mixed";
  node.parameters = "boundary=b;";
  // The boundary is taken from node.parameters, and the header of each part is read into a child
  // node. The zero byte stands in the first field, so the description after it proves that reading
  // went on.
  ASSERT_TRUE(SplitMultipartBody(parts, node, ShowAll(host)));
  ASSERT_EQ(node.children.size(), 1u);
  EXPECT_EQ(node.children[0]->description, "after");
}

}  // namespace

}  // namespace mime
