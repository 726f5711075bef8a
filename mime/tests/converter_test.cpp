// Messages of Python's test_email data converted into a store of the MAPI stand-in and read back through
// its interfaces. Expected values are those of Python's email package.
#include "body_structure.h"
#include "converter_fixture.h"
#include "loading_conversions.h"
#include "modal.h"
#include "mime_date.h"
#include "store_dump.h"

#include <ctime>

namespace mime {

namespace {

// The text part becomes the body and the image the only attachment, so one message covers header
// fields, the recipient table and attachment data.
TEST_F(Converter, MultipartWithBase64Image) {
  ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData("msg_07.txt"))));
  auto texts = Texts(message_, {PR_SUBJECT, PR_SENDER_NAME, PR_BODY, PR_DISPLAY_TO});
  EXPECT_EQ(texts[PR_SUBJECT], "Here is your dingus fish");
  EXPECT_EQ(texts[PR_SENDER_NAME], "Barry");
  EXPECT_EQ(texts[PR_BODY], "Hi there,\n\nThis is the dingus fish.\n");
  EXPECT_EQ(texts[PR_DISPLAY_TO], "Dingus Lovers");
  std::vector<Recipient> recipients = Recipients();
  ASSERT_EQ(recipients.size(), 1u);
  EXPECT_EQ(recipients[0].type, MAPI_TO);
  // The To field is split: the display name and the address go to separate recipient columns, and
  // PR_DISPLAY_TO shows the name alone.
  EXPECT_EQ(recipients[0].name, "Dingus Lovers");
  EXPECT_EQ(recipients[0].address, "cravindogs@cravindogs.com");

  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].method, ATTACH_BY_VALUE);
  EXPECT_EQ(attachments[0].fileName, "dingusfish.gif");
  EXPECT_EQ(attachments[0].extension, ".GIF");  // the image/gif row's type
  EXPECT_EQ(attachments[0].type, "image/gif");
  // The size is that of the decoded bytes; as Base64 they would take at least 4684 characters.
  // Together with the signature below it shows that the data was decoded before it was stored.
  EXPECT_EQ(attachments[0].data.size(), 3512u);
  EXPECT_EQ(attachments[0].data.substr(0, 6), "GIF87a");

  // The store's dump (MAPIDUMP.EXE's text) shows the message with its attachment.
  std::string dump = mapistore::DumpStore(openStore_->store(), "Local Store");
  EXPECT_NE(dump.find("Here is your dingus fish"), std::string::npos);
  EXPECT_NE(dump.find("dingusfish.gif"), std::string::npos);
}

// The body keeps the blank line that follows the one ending the header, so its text begins with a
// line break.
TEST_F(Converter, PlainMessageHasOnlyText) {
  ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData("msg_01.txt"))));
  auto texts = Texts(message_, {PR_SUBJECT, PR_SENDER_NAME, PR_BODY});
  EXPECT_EQ(texts[PR_SUBJECT], "This is a test message");
  EXPECT_EQ(texts[PR_SENDER_NAME], "John X. Doe");
  EXPECT_EQ(texts[PR_BODY], "\nHi,\n\nDo you like this message?\n\n-Me\n");
  EXPECT_TRUE(Attachments(message_).empty());
}

TEST_F(Converter, EncodedTextParts) {
  ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData("msg_10.txt"))));
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 4u);
  // The escape \xA1 ends before the T only because T is no hexadecimal digit. A letter from A to F
  // there would be read as part of the escape.
  EXPECT_EQ(attachments[0].data, "\xA1This is a Quoted Printable encoded message!\r\n");  // line breaks become CR LF
  EXPECT_EQ(attachments[1].data, "This is a Base64 encoded message.");
  // The line break encoded inside the Base64 data stays a bare LF, unlike the quoted-printable one
  // above.
  EXPECT_EQ(attachments[2].data, "This is a Base64 encoded message.\n");
  for (const Attachment& a : attachments) EXPECT_EQ(a.extension, ".TXT");
}

// A part of more than 0x8000 bytes goes to the store through a file of its own, which the store removes once
// it holds the data.
TEST_F(Converter, LargePartReachesTheStoreThroughAFileTheStoreRemoves) {
  // 40000 is above 0x8000, which is 32768, so the part takes the way through a file.
  std::string big(40000, 'x');
  // The first part has no header of its own and counts as text. It becomes the body, which leaves
  // the binary part as the only attachment.
  ASSERT_NO_FATAL_FAILURE(
      Convert("MIME-Version: 1.0\r\nSubject: big\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
              "--b\r\n\r\ntext\r\n--b\r\nContent-Type: application/octet-stream; name=\"data.bin\"\r\n\r\n" +
              big + "\r\n--b--\r\n"));
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].method, ATTACH_BY_REF_RESOLVE);
  // The bytes can be read although the method is a reference, because the store has taken them
  // over from the file.
  EXPECT_EQ(attachments[0].data, big);
  // rfind with position 0 can match only at the start, so this tests a prefix. The part's file
  // lies in the directory of the message file.
  EXPECT_EQ(attachments[0].path.rfind(directory_.Path() + "\\Q-LN", 0), 0u) << attachments[0].path;
  EXPECT_EQ(GetFileAttributesA(attachments[0].path.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Outside receive mode the part's file is named after the name parameter instead of Q-LN. After
// the C++ escapes the message holds r*e p:o\\rt.dat, where the doubled backslash is a quoted one.
// Without the asterisk, the blank, the colon and the backslash, report.dat is left.
TEST_F(Converter, KeptFileNameHasOnly83Characters) {
  std::string big(40000, 'y');
  ASSERT_NO_FATAL_FAILURE(
      Convert("MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\n"
              "text\r\n--b\r\nContent-Type: application/octet-stream; name=\"r*e p:o\\\\rt.dat\"\r\n\r\n" +
                  big + "\r\n--b--\r\n",
              false));
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].path, directory_.Path() + "\\report.dat");
  EXPECT_EQ(attachments[0].data, big);
}

// The enclosed message is stored as a message object in the attachment, so its subject and body
// are read through EmbeddedTexts and not from the attachment's data.
TEST_F(Converter, EmbeddedMessage) {
  ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData("msg_06.txt"))));
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].method, ATTACH_EMBEDDED_MSG);
  auto texts = EmbeddedTexts({PR_SUBJECT, PR_BODY});
  EXPECT_EQ(texts[PR_SUBJECT], "testing");
  EXPECT_EQ(texts[PR_BODY], "\n");
}

TEST_F(Converter, ConfigurationFileRows) {
  // The row gives a type made up for this test the text conversion, which shows below as the .TXT
  // extension.
  UseConfiguration("[INTERNAL CONV]\r\nMIME: application/x-thing\r\nMIMEtoMAPI: conversion: !text!\r\n");
  ASSERT_NO_FATAL_FAILURE(
      Convert("MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\n"
              "text\r\n--b\r\nContent-Type: application/x-thing\r\n\r\nthing\r\n--b--\r\n"));
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].extension, ".TXT");
  // The line break before a delimiter belongs to the delimiter, so the data ends without CR LF.
  EXPECT_EQ(attachments[0].data, "thing");
  ForgetConfiguration();
  // Zero loaded rows show that the configuration does not carry over to later conversions.
  EXPECT_EQ(CMimeMsg::Tables().LoadedConversions(), 0u);
}

// Joins the two 32-bit halves of a FILETIME into one number: a high half of 1 and a low half of 5
// give 4294967301. The cast comes before the shift because a 32-bit value cannot be shifted by 32.
// A missing property gives 0.
uint64_t TimeOf(IMAPIProp* object, ULONG tag) {
  SizedSPropTagArray<1> one = {1, {tag}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  uint64_t time = 0;
  if (SUCCEEDED(object->GetProps(one.get(), &count, &values)) && values[0].ulPropTag == tag)
    time = uint64_t(values[0].Value.ft.dwHighDateTime) << 32 | values[0].Value.ft.dwLowDateTime;
  mapicom::Free(values);
  return time;
}

// The second line starts like a uuencode header, but that needs a mode and a file name after
// begin. The count of 0 means that OpenMessage did all the work, and Convert skips the populate
// step.
TEST_F(Converter, TextWithoutMimeVersionOrUuencodeIsTheBodyAlone) {
  ASSERT_NO_FATAL_FAILURE(Convert("Subject: plain\r\n\r\nline one\r\nbegin without a mode\r\n"));
  EXPECT_EQ(parts_, 0u);
  EXPECT_EQ(Texts(message_, {PR_BODY})[PR_BODY], "line one\r\nbegin without a mode\r\n");
  EXPECT_TRUE(Attachments(message_).empty());
}

TEST_F(Converter, ASingleImageIsAnAttachmentWithoutBody) {
  ASSERT_NO_FATAL_FAILURE(
      Convert("MIME-Version: 1.0\r\nContent-Type: image/gif\r\nContent-Transfer-Encoding: base64\r\n\r\nR0lGODdh\r\n"));
  EXPECT_EQ(parts_, 1u);
  // count tells a body that is absent from one that is empty.
  EXPECT_EQ(Texts(message_, {PR_BODY}).count(PR_BODY), 0u);
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].type, "image/gif");
  // The eight Base64 characters R0lGODdh decode to these six bytes.
  EXPECT_EQ(attachments[0].data, "GIF87a");
}

// Tests both sides of the limit: 32767 bytes stay the body, while 32768 become an attachment. That
// size is still stored by value; the 40000 bytes of the large part tests are above 0x8000 and go
// through a file.
TEST_F(Converter, TextOf0x8000BytesIsAnAttachmentByValue) {
  const std::string header = "MIME-Version: 1.0\r\nContent-Type: text/plain\r\n\r\n";
  ASSERT_NO_FATAL_FAILURE(Convert(header + std::string(0x7FFF, 'a')));
  EXPECT_EQ(Texts(message_, {PR_BODY})[PR_BODY].size(), 0x7FFFu) << "one byte less is still the body";
  EXPECT_TRUE(Attachments(message_).empty());

  // This conversion makes a new message, so the checks below see nothing of the first one.
  ASSERT_NO_FATAL_FAILURE(Convert(header + std::string(0x8000, 'a')));
  EXPECT_EQ(Texts(message_, {PR_BODY}).count(PR_BODY), 0u);
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].method, ATTACH_BY_VALUE);
  EXPECT_EQ(attachments[0].data, std::string(0x8000, 'a'));
}

TEST_F(Converter, WithoutDateTheSubmitTimeIsTheDeliveryTime) {
  // Taken before the conversion writes the message file, so it is a lower bound for the file's
  // time.
  uint32_t before = uint32_t(std::time(nullptr));
  ASSERT_NO_FATAL_FAILURE(Convert("Subject: undated\r\n\r\ntext\r\n"));
  uint64_t delivered = TimeOf(message_, PR_MESSAGE_DELIVERY_TIME);
  // Two missing times would also be equal, since TimeOf gives 0 for each. The range check below
  // ties the value to the present.
  EXPECT_EQ(TimeOf(message_, PR_CLIENT_SUBMIT_TIME), delivered);
  // The message file's time, as the suite's date value that a Date field would give.
  uint32_t seconds = CMimeDate::ToTimeT(delivered);
  // Two seconds of slack on either side allow for a file time that is coarser than the clock.
  EXPECT_GE(seconds + 2, before);
  EXPECT_LE(seconds, uint32_t(std::time(nullptr)) + 2);
}

TEST_F(Converter, AnOleTypeGivesTheNoteAndAnAttachmentWithoutMethod) {
  // The row maps the type to *OLE with no conversion, the case that the converter announces in a
  // box.
  UseConfiguration("[EXTERNAL CONV]\r\nMIME: application/x-ole\r\nMAPI: *OLE\r\nMIMEtoMAPI: conversion: <none>\r\n");
  modal::Script script;
  // The box has to be scripted before the conversion that shows it. An empty Remaining afterwards
  // proves that it did appear.
  script.Box("LOADING: Attempt to use unsupported OLE type mapping (OpenAttachment)").Press(IDOK);
  ASSERT_NO_FATAL_FAILURE(
      Convert("MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\ntext\r\n"
              "--b\r\nContent-Type: application/x-ole\r\n\r\nobject\r\n--b--\r\n"));
  EXPECT_EQ(script.Remaining(), "");
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  // The -1 comes from Attachments, which found no PR_ATTACH_METHOD; the attachment itself exists
  // and keeps its type.
  EXPECT_EQ(attachments[0].method, -1) << "no method";
  EXPECT_EQ(attachments[0].type, "application/x-ole");
  ForgetConfiguration();
}

// No message is ever created here, which is why TearDown has to check message_ for null.
TEST_F(Converter, PopulateBeforeOpenFails) {
  modal::Script script;
  script.Box("LOADING: Attempt to populate an unopen message. (PopulateMessageAttachments)").Press(IDOK);
  CMimeMsg converter(&support_, true, nullptr);
  EXPECT_FALSE(converter.PopulateMessageAttachments());
  EXPECT_EQ(script.Remaining(), "");
}

// A message referenced as a local file becomes one embedded message with the header that describes it.
TEST_F(Converter, ExternalBodyReferencingAMessage) {
  std::string referenced = directory_.Path() + "\\REF.MSG";
  std::ofstream(referenced, std::ios::binary)
      << "Subject: inner subject\r\nMessage-ID: <1@x.example>\r\nFrom: own@x.example\r\n\r\ninner body\r\n";
  std::string quoted;
  // In a quoted parameter the backslash is the escape character, so each one in the path is
  // doubled: C:\REF.MSG is written as C:\\REF.MSG.
  for (char c : referenced) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
  modal::Script script;
  // The header after the external-body part's blank line describes the referenced message. It
  // gives a sender and a subject that differ from those in the file, so the checks can tell which
  // source was used.
  ASSERT_NO_FATAL_FAILURE(
      Convert("MIME-Version: 1.0\r\nSubject: outer\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
              "--b\r\nContent-Type: text/plain\r\n\r\nsee the message\r\n"
              "--b\r\nContent-Type: message/external-body; access-type=local-file; name=\"" +
                  quoted +
                  "\"\r\n\r\nContent-Type: message/rfc822\r\nFrom: Phantom <phantom@x.example>\r\n"
                  "Subject: phantom subject\r\n\r\n--b--\r\n",
              false));
  EXPECT_EQ(script.Remaining(), "");
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].method, ATTACH_EMBEDDED_MSG);
  auto texts = EmbeddedTexts({PR_SUBJECT, PR_BODY, PR_SENDER_NAME});
  // The two sources are mixed: the subject and body are those of the file, while the sender is the
  // one from the describing header and not the file's own From.
  EXPECT_EQ(texts[PR_SUBJECT], "inner subject");
  EXPECT_EQ(texts[PR_SENDER_NAME], "Phantom");
  EXPECT_EQ(texts[PR_BODY], "inner body\r\n");
  // The referenced file is still there with its beginning unchanged, unlike the files that the
  // converter makes for large parts.
  EXPECT_EQ(ReadFile(referenced).substr(0, 22), "Subject: inner subject");
}

// An external body that names a site (anon-ftp): the text that describes it is the part's data, stored by value.
TEST_F(Converter, ExternalBodyDescriptionIsStoredWithTheMessage) {
  ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData("msg_36.txt"))));
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].method, ATTACH_BY_VALUE);
  // An empty path shows that no file of its own stands behind the data.
  EXPECT_EQ(attachments[0].path, "");
  EXPECT_EQ(attachments[0].data.substr(0, 26), "EXTERNALLY REFERENCED DATA");
  EXPECT_NE(attachments[0].data.find("to the SITE: ftp.ietf.org"), std::string::npos);
}

// A group whose conversion is still the alternative rule when it is converted: the chosen alternative is
// converted in its place, and a group without alternatives converts nothing.
class AlternativeGroup : public Converter {
 protected:
  // Runs the group's conversion over the body; gives what the window shows afterwards.
  std::string ConvertGroup(const std::string& body, bool* done) {
    const std::string header = "MIME-Version: 1.0\r\nContent-Type: multipart/alternative; boundary=b\r\n\r\n";
    std::string file = directory_.Path() + "\\ALTERN.TXT";
    // Written in binary, so that string lengths equal file offsets. The group's bounds below rely
    // on this: the body starts at header.size() and ends body.size() bytes later.
    std::ofstream(file, std::ios::binary) << header << body;
    EXPECT_EQ(folder_->CreateMessage(nullptr, 0, &message_), S_OK);
    CMimeMsg converter(&support_, true, nullptr);
    uint32_t parts = 0;
    EXPECT_EQ(converter.OpenMessage(message_, file, &parts), message_);
    MimeContext context = converter.Context(true);
    MimeBodyPart group;
    group.type = "multipart/alternative";
    group.parameters = "boundary=b;";
    group.bodyStart = static_cast<uint32_t>(header.size());
    group.bodyEnd = static_cast<uint32_t>(header.size() + body.size());
    group.conversion = "!altern!";
    CMimePartFile window(context);
    // Limits the window to the group's bytes, so the header of the file is not part of what is
    // converted or shown.
    EXPECT_TRUE(window.SetFile(file, group.bodyStart, group.bodyEnd, false));
    bool converted = false;
    std::unique_ptr<CMimeEmbeddedMsg> embedded;
    *done = LoadingConversions(converter).DoMIMEConversion(group, window, &converted, true, &embedded);
    std::string shown;
    char block[64];
    for (window.Open(); !window.AtEnd();) {
      UINT got = window.Read(block, sizeof block);
      // A read that gives nothing ends the loop even if AtEnd does not yet report the end.
      if (got == 0) break;
      shown.append(block, got);
    }
    return shown;
  }
};

// Of the two alternatives the later one, HTML, is chosen. Afterwards the window shows its text
// alone, without part header, delimiters or the line break before the closing delimiter.
TEST_F(AlternativeGroup, TheChosenAlternativeIsConverted) {
  bool done = false;
  EXPECT_EQ(ConvertGroup("--b\r\nContent-Type: text/plain\r\n\r\nplain\r\n"
                         "--b\r\nContent-Type: text/html\r\n\r\n<p>html\r\n--b--\r\n",
                         &done),
            "<p>html");
  EXPECT_TRUE(done);
}

TEST_F(AlternativeGroup, AGroupWithoutAlternativesConvertsNothing) {
  modal::Script script;
  script.Box("Error parsing alternative body part (FindBestAlternMIMEMappingType)").Press(IDOK);
  bool done = false;
  // The window still shows the whole body, and the conversion reports that it is done although a
  // box announced the error.
  EXPECT_EQ(ConvertGroup("no delimiter at all\r\n", &done), "no delimiter at all\r\n");
  EXPECT_TRUE(done);
  EXPECT_EQ(script.Remaining(), "");
}

}  // namespace

}  // namespace mime
