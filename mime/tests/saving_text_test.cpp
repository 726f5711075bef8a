// The saving direction's text pieces: header words, addresses, identifiers, Content-Type parameters, and
// the transfer encoders.
#include "content_type_writer.h"
#include "header_writing.h"
#include "recording_host.h"
#include "transfer_encoders.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

TEST(HeaderWords, EncodingAndQuoting) {
  // The text is split into words at blanks, and runs of blanks and tabs shrink to one blank.
  // Neighbouring words that need encoding share one encoded word with "_" for the blank, because a
  // reader drops the blanks between two encoded words. Quoting works word by word, so "Smith, J."
  // gives two quoted words. Without encoding, a word with an 8-bit character is left out.
  struct Case {
    std::string text;
    bool encode, quote;
    std::string written;
  } cases[] = {
      {"Re: caf\xE9 au lait", true, false, "Re: =?ISO-8859-1?Q?caf=E9?= au lait"},
      {"caf\xE9 cr\xE8me", true, false, "=?ISO-8859-1?Q?caf=E9_cr=E8me?="},
      {"  two   blanks\tand a tab ", true, false, "two blanks and a tab"},
      {"Smith, J.", true, true, "\"Smith,\" \"J.\""},
      {"say \"hi\"", true, true, "say \"\\\"hi\\\"\""},
      {"a.b", true, false, "a.b"},
      {"line\r\nbreak", true, false, "=?ISO-8859-1?Q?line=0D=0Abreak?="},
      {"x\xE9y", false, false, ""},
      {std::string("a\0b", 3), true, false, "=?ISO-8859-1?Q?a=00b?="},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    EXPECT_EQ(EncodeTextStringForInternet(c.text, c.encode, c.quote, ShowAll(host)), c.written) << c.text;
  }
}

TEST(HeaderWords, RefusedWordsAreLeftOutWithABox) {
  RecordingHost host;
  // With US-ASCII as the character set, the word with E9 cannot be written. Only that word is
  // lost, its neighbours stay joined by one blank, and exactly one box reports it.
  MimeContext ascii(&host, 0, false, "US-ASCII");
  EXPECT_EQ(EncodeTextStringForInternet("plain caf\xE9 words", true, false, ascii), "plain words");
  ASSERT_EQ(host.Texts(MimeBoxKind::Error).size(), 1u);
  EXPECT_NE(host.Texts(MimeBoxKind::Error)[0].find("Cannot encode non US-ASCII word as US-ASCII"), std::string::npos);

  RecordingHost other;
  // A blank or "?" in the character set's name would break the encoded word, in which "?"
  // separates the fields. The name is therefore refused and the word left out. The second host
  // keeps these boxes apart from the first ones.
  MimeContext bad(&other, 0, false, "ISO 8859?1");
  EXPECT_EQ(EncodeTextStringForInternet("caf\xE9", true, false, bad), "");
  EXPECT_NE(other.Texts(MimeBoxKind::Error).at(0).find("Character Set name invalid"), std::string::npos);
}

TEST(HeaderWords, EncodedWordsStayWithin75Characters) {
  RecordingHost host;
  std::string text;
  for (int i = 0; i < 40; ++i) text += "\xE9t\xE9 ";
  std::string written = EncodeTextStringForInternet(text, true, false, ShowAll(host));
  size_t start = 0, words = 0;
  while ((start = written.find("=?", start)) != std::string::npos) {
    size_t end = written.find("?=", start + 2 + 12);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end + 2 - start, kMaxEncodedWord);
    start = end + 2;
    ++words;
  }
  // Every one of the 40 words needs encoding. Joined they would take 40 times 7 characters plus 39
  // underscores, 319 in all, so one encoded word cannot hold them.
  EXPECT_GT(words, 1u);
}

TEST(Addresses, DestinationsWhenSavingAndSending) {
  RecordingHost host;
  MimeContext context = ShowAll(host);
  AddressText plain{"Bob Reader", "bob@x.test", false, {}, false};
  // The identifier is written after the address as its byte count and its hex digits, [3:0aff10],
  // and only when saving. An address without one still gets empty brackets there.
  AddressText withId{"Smith, J.", "js@x.test", true, {0x0A, 0xFF, 0x10}, true};
  // The name holds the address and the address field is empty. Sending writes the name bare, as if
  // it were the address. Saving keeps the two apart: the name is quoted because of its "@", and
  // "<>" shows that the address is empty.
  AddressText nameOnly{"ann@x.test", "", false, {}, false};
  struct Case {
    const AddressText* address;
    bool withNames, sending;
    std::string written;
  } cases[] = {
      {&plain, true, true, "Bob Reader <bob@x.test>"},
      {&plain, false, true, "bob@x.test"},
      {&plain, true, false, "Bob Reader <bob@x.test> []"},
      {&withId, true, false, "\"Smith,\" \"J.\" <js@x.test> [3:0aff10]"},
      {&withId, true, true, "\"Smith,\" \"J.\" <js@x.test>"},
      {&nameOnly, true, true, "ann@x.test"},
      {&nameOnly, true, false, "\"ann@x.test\" <>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DestinationText(*c.address, c.withNames, c.sending, context), c.written) << c.written;
  EXPECT_EQ(OriginatorText("Ann Sender", "ann@x.test", true, context), "Ann Sender <ann@x.test>");
  EXPECT_EQ(OriginatorText("Ann Sender", "ann@x.test", false, context), "ann@x.test");
  // With no address the name takes its place between the brackets; with neither, the result is
  // empty and not "<>".
  EXPECT_EQ(OriginatorText("Ann Sender", "", true, context), "Ann Sender <Ann Sender>");
  EXPECT_EQ(OriginatorText("", "", true, context), "");
}

TEST(Addresses, LongListsAreFolded) {
  std::vector<std::string> addresses;
  for (int i = 0; i < 12; ++i)
    addresses.push_back("Recipient Number " + std::to_string(i) + " <r" + std::to_string(i) + "@example.test>");
  std::string field = FoldedAddressField("To:", addresses);
  size_t start = 0;
  int lines = 0;
  // The last line has no CR LF, so the loop goes on while text remains and then takes the end of
  // the field as the line's end. After that, start lies two past the size, find gives npos and the
  // loop stops.
  for (size_t end; (end = field.find("\r\n", start)) != std::string::npos || start < field.size(); ++lines) {
    if (end == std::string::npos) end = field.size();
    EXPECT_LE(end - start, kFoldColumn);
    if (lines > 0) {
      EXPECT_EQ(field[start], ' ');
    }
    start = end + 2;
  }
  EXPECT_GT(lines, 1);
  // Ties the folding to the check on header values: each break must be followed by a blank, or the
  // field would be refused as holding a line of its own.
  EXPECT_TRUE(HeaderValueIsSafe(field, true));
  EXPECT_EQ(FoldedAddressField("Cc:", {"a@x"}), "Cc: a@x");
}

TEST(Identifiers, MessageIdsAndValues) {
  std::string smtp = "SMTP:abc@x.test";
  // An identifier that begins with "SMTP:" is a real message id and loses only that prefix. Other
  // bytes are wrapped as a four-digit count and hex digits, so {0A, FF} gives 0002.0aff, and no
  // bytes give no id at all.
  EXPECT_EQ(MessageIdText(std::vector<uint8_t>(smtp.begin(), smtp.end())), "<abc@x.test>");
  EXPECT_EQ(MessageIdText({0x0A, 0xFF}), "<MAPI.Id.0002.0aff@MAPI.to.RFC822>");
  EXPECT_EQ(MessageIdText({}), "");
  EXPECT_EQ(EntryIdBrackets({}), " []");
  const uint8_t bytes[] = {1, 0xAB};
  EXPECT_EQ(BinaryValueText(bytes, 2), "00000002 01ab");
  EXPECT_EQ(PriorityText(-1), "Non-Urgent");
  // An empty text stands for a value that has no name in the header.
  EXPECT_EQ(PriorityText(2), "");
  EXPECT_EQ(SensitivityText(0), "");
  EXPECT_EQ(SensitivityText(3), "Company-Confidential");
}

TEST(HeaderValues, LineBreaksAndNulsAreRefused) {
  // With folds set, a CR LF passes only if a blank follows it; at the very end it is refused,
  // since the next field would then start after an extra break. Without folds even a lone LF is
  // refused.
  struct Case {
    std::string value;
    bool folds, safe;
  } cases[] = {
      {"plain", false, true},  {"a\r\nBcc: x", false, false},
      {"a\nb", false, false},  {std::string("a\0b", 3), false, false},
      {"a\r\n b", true, true}, {"a\r\nb", true, false},
      {"a\r\n", true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HeaderValueIsSafe(c.value, c.folds), c.safe) << c.value;
  std::string kept = "Received: from a\n\tby b";
  std::string line;
  // The size includes the closing NUL, which c_str() guarantees, and which must not appear in the
  // line. The lone LF becomes CR LF, and the tab after it makes it a valid fold. The second text
  // fails because "To:" follows its break directly.
  ASSERT_TRUE(KeptLineText(reinterpret_cast<const uint8_t*>(kept.c_str()), kept.size() + 1, &line));
  EXPECT_EQ(line, "Received: from a\r\n\tby b");
  std::string injected = "X-Kept: a\r\nTo: evil@x";
  EXPECT_FALSE(KeptLineText(reinterpret_cast<const uint8_t*>(injected.c_str()), injected.size() + 1, &line));
}

TEST(ContentTypeText, ParametersAreQuotedAndAddedOnce) {
  std::string text = "text/plain";
  // The last argument lets a value stand without quotes where its characters allow it: US-ASCII
  // stays bare, while the boundary below needs quotes for its "=". With false, .TXT is quoted.
  AppendParameter(text, "charset=", "US-ASCII", true);
  // The first value of a parameter wins: charset is already there, so iso-8859-1 is skipped and
  // only format=flowed is added.
  AddParameterList(text, "charset=\"iso-8859-1\";format=flowed;");
  AddParameter(text, "X-MAPIconverted=Yes");
  std::string name;
  AppendParameter(name, "X-MAPIextension=", ".TXT", false);
  AddParameter(text, name);
  EXPECT_EQ(text, "text/plain; charset=US-ASCII; format=flowed; X-MAPIconverted=Yes; X-MAPIextension=\".TXT\"");
  std::string multipart = "multipart/mixed";
  AppendParameter(multipart, "boundary=", "1=_Mail_Corvan2_=2", true);
  EXPECT_EQ(multipart, "multipart/mixed; boundary=\"1=_Mail_Corvan2_=2\"");
  EXPECT_FALSE(AddParameterIfAbsent(multipart, "noequals"));

  RecordingHost host;
  // Blanks around the separators and the comment in parentheses are dropped. A type without a
  // subtype gives no value at all.
  EXPECT_EQ(ContentTypeFromText("text / html ; charset = \"x\" (c)", ShowAll(host)), "text/html; charset=\"x\"");
  EXPECT_FALSE(ContentTypeFromText("text", ShowAll(host)).has_value());
}

TEST(ContentTypeText, StoredParametersAreCheckedAndCompacted) {
  RecordingHost host;
  std::string good = " charset = us-ascii ; format=flowed;";
  EXPECT_TRUE(CheckStoredParameters(good, ShowAll(host)));
  EXPECT_EQ(good, "charset=us-ascii;format=flowed;");
  // Every stored parameter must end in ";". The last one here does not, so the string is cut back
  // in place to the part that was good, and the caller gets both false and a shortened list.
  std::string missing = "charset=us-ascii; format=flowed";
  EXPECT_FALSE(CheckStoredParameters(missing, ShowAll(host)));
  EXPECT_EQ(missing, "charset=us-ascii;");
  EXPECT_NE(host.Texts(MimeBoxKind::Error).at(0).find("Missing ;"), std::string::npos);
}

// Each block is one Feed call, so a test can place a block's edge in the middle of a line end or a
// base64 group. Finish comes last, because the encoder may still hold bytes that wait for what
// follows.
std::string Encode(bool base64, bool binary, const std::vector<std::string>& blocks) {
  std::string out;
  Base64Encoder b(binary);
  QuotedPrintableEncoder q(binary);
  for (const std::string& block : blocks) {
    if (base64)
      b.Feed(block.data(), block.size(), out);
    else
      q.Feed(block.data(), block.size(), out);
  }
  if (base64)
    b.Finish(out);
  else
    q.Finish(out);
  return out;
}

TEST(TransferEncoders, Base64Lines) {
  // 54 bytes make 72 characters, a full line, plus CR LF: 74. The 55th byte starts a second line,
  // which therefore begins at offset 74.
  std::string line54 = Encode(true, true, {std::string(54, 'a')});
  EXPECT_EQ(line54.size(), 74u);
  std::string line55 = Encode(true, true, {std::string(55, 'a')});
  EXPECT_EQ(line55.substr(74), "YQ==\r\n");
  EXPECT_EQ(Encode(true, false, {"a\n", "b"}), "YQ0KYg==\r\n");  // a CR LF b
  // The CR ends one block and the LF starts the next; they must still count as one line end and
  // give the same output as the lone LF above.
  EXPECT_EQ(Encode(true, false, {"a\r", "\nb"}), "YQ0KYg==\r\n");
  EXPECT_EQ(Encode(true, true, {}), "\r\n");
}

TEST(TransferEncoders, QuotedPrintable) {
  // As text, line ends stay real and only a blank right before one is encoded; as binary, CR and
  // LF are data and become =0D=0A. The output closes with one CR LF, added only where the text
  // lacks it. In the last row the soft break comes after 73 characters, leaving 27 of the 100.
  struct Case {
    bool binary;
    std::vector<std::string> blocks;
    std::string written;
  } cases[] = {
      {false, {"a b \r\n"}, "a b=20\r\n"},
      {true, {"a b \r\n"}, "a=20b=20=0D=0A\r\n"},
      {false, {"x=y"}, "x=3Dy\r\n"},
      {false, {"end "}, "end=20\r\n"},
      {false, {"one\r", "\ntwo\nthree\r"}, "one\r\ntwo\r\nthree\r\n"},
      {false, {"caf\xE9"}, "caf=E9\r\n"},
      {false, {}, "\r\n"},
      {false, {std::string(100, 'x')}, std::string(73, 'x') + "=\r\n" + std::string(27, 'x') + "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Encode(false, c.binary, c.blocks), c.written);
  // Blanks are the hard case for the limit of 76, since one grows from one character to three when
  // it has to be encoded at a line's end.
  std::string blanks = Encode(false, false, {std::string(75, ' ') + "x"});
  for (size_t start = 0, end; (end = blanks.find("\r\n", start)) != std::string::npos; start = end + 2)
    EXPECT_LE(end - start, 76u);
}

TEST(TextClassifier, LongLinesEightBitAndNuls) {
  // The limit of 80 is reached by 80 characters before the line end, not by 79, which matches the
  // body encodings chosen when saving. Length and content are judged separately: a long line can
  // be plain, and a NUL makes text not plain without making it 8-bit.
  struct Case {
    std::string text;
    bool longLine, plain, eightBit, nul;
  } cases[] = {
      {std::string(79, 'a') + "\r\n", false, true, false, false},
      {std::string(80, 'a') + "\r\n", true, true, false, false},
      {"short\r\n" + std::string(80, 'a'), true, true, false, false},
      {"caf\xE9", false, false, true, false},
      {std::string("a\0b", 3), false, false, false, true},
      {"tab\there", false, true, false, false},
  };
  for (const Case& c : cases) {
    TextClassifier classifier(80);
    classifier.Feed(c.text.data(), c.text.size());
    // Needed before the results are read, since a last line without a line end has nothing else to
    // close it.
    classifier.Finish();
    EXPECT_EQ(classifier.LongLine(), c.longLine) << c.text;
    EXPECT_EQ(classifier.PlainAscii(), c.plain) << c.text;
    EXPECT_EQ(classifier.EightBit(), c.eightBit) << c.text;
    EXPECT_EQ(classifier.HasNul(), c.nul) << c.text;
  }
}

TEST(TransferEncoders, CopiesWithLineEnds) {
  std::string out;
  LineEndCopier text(false);
  // The first block ends in a CR whose LF opens the second. The pair gives one CR LF, while the
  // lone LF and the lone CR each become a full one.
  text.Feed("a\nb\r", 4, out);
  text.Feed("\nc\rd", 4, out);
  EXPECT_EQ(out, "a\r\nb\r\nc\r\nd");
  std::string raw;
  LineEndCopier copy(true);
  copy.Feed("a\nb", 3, raw);
  EXPECT_EQ(raw, "a\nb");
}

}  // namespace

}  // namespace mime
