/*
 * Chooses conversions for body parts and checks the resulting conversion, extension, table row and
 * notices. Parts are built by hand or split from a text, then passed to a ConversionChooser that
 * works on the fixture's tables. The chooser writes its result into a part and can move the
 * caller's node pointer from a group of alternatives to the chosen child, so results are read
 * through that pointer. Later tests cover part numbers and the nesting cap.
 */
#include "body_structure.h"
#include "conversion_choice.h"
#include "mime_file.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

struct Chosen {
  std::string conversion;
  std::string mapiType;
  // No test expects -3, so a row that the chooser left unset shows up as a failure. The value -1
  // is taken: it means that no row matched.
  int32_t row = -3;
  std::vector<std::string> notices;
};

// A multipart node split from its body.
MimeBodyPart SplitPart(const char* type, const std::string& body, RecordingHost& host) {
  MimeBodyPart part;
  part.type = type;
  part.parameters = "boundary=b;";
  MemoryMimeFile file(body.data(), static_cast<uint32_t>(body.size()));
  // A failed split is reported but does not stop the helper; the caller still gets the part.
  EXPECT_TRUE(SplitMultipartBody(file, part, ShowAll(host)));
  return part;
}

class ConversionChoiceTest : public testing::Test {
 protected:
  Chosen Choose(const char* type, const char* parameters, bool receiveMode = false) {
    MimeBodyPart part;
    // A null type leaves the part untyped, which is not the same as an empty type.
    if (type != nullptr) part.type = type;
    part.parameters = parameters;
    return ChooseFor(part, receiveMode);
  }
  Chosen ChooseFor(MimeBodyPart& part, bool receiveMode = false, bool tableOrder = false) {
    RecordingHost host;
    MimeContext context = ShowAll(host, receiveMode);
    ConversionChooser chooser(tables, context, tableOrder, nullptr, nullptr);
    // The search starts at the part itself. For alternatives the pointer may afterwards name a
    // child, so the results below come from node and not from part.
    MimeBodyPart* node = &part;
    Chosen chosen;
    EXPECT_TRUE(chooser.FindMIMEConversion(part, 1, false, node, &chosen.row));
    chosen.conversion = node->conversion;
    chosen.mapiType = node->mapiType;
    chosen.notices = host.Texts(MimeBoxKind::Notice);
    return chosen;
  }
  // Rows are looked up by type because their indexes move when a test loads rows in front. A type
  // without a row gives -1, the same value the chooser gives when nothing matches.
  int32_t RowOf(const char* type) const {
    for (size_t i = 0; i < tables.Conversions().size(); ++i) {
      if (tables.Conversions()[i].mimeType == type) return static_cast<int32_t>(i);
    }
    return -1;
  }

  // Every test starts with the built-in rows. Choose builds a new chooser for each call, so rows
  // added in between take effect.
  ConversionTables tables;
};

TEST_F(ConversionChoiceTest, BuiltInRows) {
  struct Case {
    const char* type;
    const char* parameters;
    const char* conversion;
    const char* mapiType;
    const char* row;
  } cases[] = {
      {"image/gif", "name=\"pic.gif\";", "<none>", ".GIF", "image/gif"},
      {"IMAGE/JPEG", "", "<none>", ".JPG", "image/jpeg"},
      {"text/plain", "charset=us-ascii;", "!text!", ".TXT", "text/plain"},
      {"text/html", "", "!text!", ".TXT", "text/*"},
      {nullptr, "", "!text!", ".TXT", "text/plain"},  // untyped: the default type
      {"message/rfc822", "", "!message!", "*MSG", "message/rfc822"},
      {"message/news", "", "!message!", "*MSG", "message/*"},
      {"application/octet-stream", "name=\"arc.zip\";", "!octet!", ".zip", "application/octet-stream"},
      {"application/octet-stream", "", "!octet!", ".BIN", "application/octet-stream"},
      {"application/postscript", "X-MAPIextension=.DOC;name=\"x.ps\";", "<none>", ".PS", "application/postscript"},
  };
  for (const Case& c : cases) {
    Chosen chosen = Choose(c.type, c.parameters);
    EXPECT_EQ(chosen.conversion, c.conversion) << c.type << c.parameters;
    EXPECT_EQ(chosen.mapiType, c.mapiType) << c.type << c.parameters;
    EXPECT_EQ(chosen.row, RowOf(c.row)) << c.type << c.parameters;
    EXPECT_TRUE(chosen.notices.empty());
  }
}

TEST_F(ConversionChoiceTest, UnknownTypeFallsBackToBinary) {
  Chosen kept = Choose("application/x-thing", "name=\"report.xyz\";");
  EXPECT_EQ(kept.conversion, "!octet!");
  EXPECT_EQ(kept.mapiType, ".xyz");
  // No row matched, so the binary conversion here is the fallback and not the octet-stream row.
  EXPECT_EQ(kept.row, -1);
  EXPECT_EQ(kept.notices,
            std::vector<std::string>{"Cannot find a conversion for a 'application/x-thing' MIME body part.\nIt will be "
                                     "treated as binary '.xyz' data. It may not be possible to view or use this data "
                                     "without further processing."});
  // With X-MAPIconverted=yes the extension in the name is not used and .BIN takes its place; with
  // No it is used as usual.
  EXPECT_EQ(Choose("application/x-thing", "name=\"report.xyz\";X-MAPIconverted=yes;").mapiType, ".BIN");
  EXPECT_EQ(Choose("application/x-thing", "name=\"report.xyz\";X-MAPIconverted=No;").mapiType, ".xyz");
  EXPECT_TRUE(Choose("application/x-thing", "", true).notices.empty());  // receive mode: no notice
}

TEST_F(ConversionChoiceTest, ExtensionFromTheMessageKeepsTo83Names) {
  // A valid X-MAPIextension goes before the extension of the name.
  EXPECT_EQ(Choose("application/x-thing", "X-MAPIextension=.DOC;name=\"ab.txt\";").mapiType, ".DOC");
  // Without its dot the value is passed over and the name decides.
  EXPECT_EQ(Choose("application/x-thing", "X-MAPIextension=DOC;name=\"ab.txt\";").mapiType, ".txt");
  // A backslash in the extension leads to .BIN, even though the name offers .txt.
  EXPECT_EQ(Choose("application/x-thing", "X-MAPIextension=\".D\\\\C\";name=\"ab.txt\";").mapiType, ".BIN");
  // Seven characters after the dot are more than the three that an 8.3 name allows.
  EXPECT_EQ(Choose("application/x-thing", "X-MAPIextension=.TOOLONG;").mapiType, ".BIN");
  // The extension of X-MAPIfilename goes before that of name.
  EXPECT_EQ(Choose("application/x-thing", "X-MAPIfilename=\"bb.wav\";name=\"ab.txt\";").mapiType, ".wav");
}

TEST_F(ConversionChoiceTest, LoadedRowsAndExactExtension) {
  MimeTypeMapping user;
  user.mimeType = "image/*";
  user.mimeToMapi = "<none>";
  user.mapiType = ".IMG";
  tables.AddConversion(user);
  EXPECT_EQ(Choose("image/gif", "name=\"pic.GIF\";").mapiType, ".GIF");  // the extension beats table order
  EXPECT_EQ(Choose("image/gif", "").mapiType, ".IMG");

  MimeTypeMapping ascii;
  ascii.mimeType = "text/plain";
  ascii.mimeToMapi = "<none>";
  ascii.mapiType = ".ASC";
  ascii.test = "charset=us-ascii;";
  tables.AddConversion(ascii);
  // The row's test holds although the part writes the value in capitals and quotes. Without a
  // charset, as in the next check, the row is passed over and the built-in one gives .TXT.
  EXPECT_EQ(Choose("text/plain", "charset=\"US-ASCII\";").mapiType, ".ASC");
  EXPECT_EQ(Choose("text/plain", "").mapiType, ".TXT");
}

TEST(TestParameters, Lists) {
  // The first argument is the condition and the second the part's parameters; an empty condition
  // is met by any part.
  EXPECT_TRUE(TestMIMEParameters("", "a=1;"));
  // Order, case and quotes make no difference.
  EXPECT_TRUE(TestMIMEParameters("charset=us-ascii;format=flowed;", "format=Flowed;charset=\"US-ASCII\";"));
  // Each pair of the condition has to be present, so the missing format fails it.
  EXPECT_FALSE(TestMIMEParameters("charset=us-ascii;format=flowed;", "charset=us-ascii;"));
  // The semicolon inside the quotes belongs to the value and does not separate parameters.
  EXPECT_TRUE(TestMIMEParameters("name=\"a;b\";x=1;", "x=1;name=\"A;B\";"));
  EXPECT_FALSE(TestMIMEParameters("name=\"a;b\";x=1;", "name=\"a;b\";x=2;"));
}

TEST_F(ConversionChoiceTest, Alternatives) {
  const std::string body =
      "--b\r\nContent-Type: text/plain\r\n\r\nplain\r\n--b\r\nContent-Type: text/html\r\n\r\n<p>html\r\n--b--\r\n";
  // Both alternatives can be converted. Without the flag the later one, html, is chosen; with it
  // the plain text is.
  for (bool tableOrder : {false, true}) {
    RecordingHost host;
    MimeBodyPart part = SplitPart("multipart/alternative", body, host);
    MimeBodyPart* node = &part;
    MimeContext context = ShowAll(host);
    ConversionChooser chooser(tables, context, tableOrder, nullptr, nullptr);
    int32_t row = -3;
    ASSERT_TRUE(chooser.FindMIMEConversion(part, 1, false, node, &row));
    EXPECT_EQ(*node->type, tableOrder ? "text/plain" : "text/html");
    EXPECT_EQ(row, RowOf(tableOrder ? "text/plain" : "text/*"));
    // Asked again, the same alternative.
    MimeBodyPart* again = &part;
    // The second call starts from the group again and has to reach the same child, so a repeated
    // question does not change the answer.
    ASSERT_TRUE(chooser.FindMIMEConversion(part, 1, false, again, &row));
    EXPECT_EQ(again, node);
  }
}

TEST_F(ConversionChoiceTest, PartNumbers) {
  const std::string body = "--b\r\n\r\none\r\n--b\r\n\r\ntwo\r\n--b--\r\n";
  RecordingHost host;
  MimeBodyPart part = SplitPart("multipart/digest", body, host);
  MimeContext context = ShowAll(host);
  ConversionChooser chooser(tables, context, false, nullptr, nullptr);
  const char* defaultType = nullptr;
  // Part numbers count from 1 when the third argument is false, so 2 is the second child.
  EXPECT_EQ(chooser.GetNthMIMEBodyPartDetails(part, 2, false, nullptr, &defaultType), part.children[1].get());
  // In a digest, a part without a type of its own is a message, not plain text.
  EXPECT_STREQ(defaultType, "message/rfc822");
  // With true they count from 0, so 1 is again the second child.
  EXPECT_EQ(chooser.GetNthMIMEBodyPartDetails(part, 1, true, nullptr, &defaultType), part.children[1].get());
  EXPECT_EQ(chooser.GetNthMIMEBodyPartDetails(part, 3, false, nullptr, &defaultType), nullptr);
  EXPECT_EQ(chooser.GetNthMIMEBodyPartDetails(part, 0, false, nullptr, &defaultType), nullptr);
  // Numbers 3 and 0 both give null, yet just one error is recorded for the two calls.
  EXPECT_EQ(host.Texts(MimeBoxKind::Error),
            std::vector<std::string>{"LOADING: Illegal part passed (GetNthMIMEBodyPartDetails)"});
}

// Alternatives nested a thousand deep: the choice goes down to the cap, where the group is kept whole.
TEST_F(ConversionChoiceTest, NestingEndsAtTheCap) {
  std::string body = "Content-Type: text/plain\r\n\r\ninnermost\r\n";
  // The text is built from the inside out, so level 1 ends up outermost. Each level offers a short
  // text first and the next group last, and the preference for the later alternative leads the
  // choice down through the levels.
  for (int level = 1000; level >= 1; --level) {
    std::string b = "b" + std::to_string(level);
    body = "Content-Type: multipart/alternative; boundary=" + b + "\r\n\r\n--" + b + "\r\n\r\ntext\r\n--" + b + "\r\n" +
           body + "\r\n--" + b + "--\r\n";
  }
  // The nested groups have not been split yet, so this chooser gets the message text to split them
  // from. The earlier tests pass null because their parts are already split.
  auto image = std::make_shared<MessageImage>("nested", body);
  MimeBodyPart top;
  top.type = "multipart/alternative";
  top.parameters = "boundary=b1;";
  // The body begins behind the first blank line, which ends the header of level 1.
  top.bodyStart = static_cast<uint32_t>(body.find("\r\n\r\n") + 4);
  top.bodyEnd = static_cast<uint32_t>(body.size());
  RecordingHost host;
  MimeContext context = ShowAll(host, true);
  ConversionChooser chooser(tables, context, false, image, nullptr);
  MimeBodyPart* node = &top;
  int32_t row = -3;
  ASSERT_TRUE(chooser.FindMIMEConversion(top, 1, false, node, &row));
  // The descent stops at the cap, far above level 1000. The group found there is treated as binary
  // data, and one warning covers the whole descent.
  EXPECT_EQ(node->depth, kMaxMultipartDepth);
  EXPECT_EQ(node->type.value_or(""), "application/octet-stream");
  EXPECT_EQ(node->mapiType, ".BIN");
  EXPECT_EQ(host.Texts(MimeBoxKind::Warning).size(), 1u);

  // An enclosed message that deep is not opened either.
  MimeBodyPart message;
  message.type = "message/rfc822";
  message.depth = kMaxMultipartDepth;
  EXPECT_EQ(ChooseFor(message, true).conversion, "!octet!");
  // The first choice left its result in the part. Type, conversion and row are set back so that
  // the second call looks the conversion up anew.
  message.type = "message/rfc822";
  // One level above the cap the message is still opened.
  message.depth = kMaxMultipartDepth - 1;
  message.conversion.clear();
  message.conversionRow = MimeBodyPart::kRowNotLookedUp;
  EXPECT_EQ(ChooseFor(message, true).conversion, "!message!");
}

}  // namespace

}  // namespace mime
