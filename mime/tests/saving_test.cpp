// The saving direction on messages of the stand-in store: the header in both modes, the body's parts and
// their encodings, and what the loading direction makes of the text again.
#include "mime_tags.h"
#include "modal.h"
#include "external_program.h"
#include "saving_fixture.h"

namespace mime {

namespace {

// The match is byte for byte and ignores where a line starts, so "To: " is also found inside
// "Resent-To: ". Checks that mean one particular field put "\r\n" in front of its name. The
// searched text may hold NULs, but a part given as a literal ends at its first one.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Saving, PlainMessageHeaderInBothModes) {
  IMessage* m = NewMessage();
  SetText(m, PR_SUBJECT, "Quarterly figures");
  SetText(m, PR_BODY, "Hello.\r\nThe figures are in.\r\n");
  SetText(m, PR_MESSAGE_CLASS, "IPM.Note");
  SetLong(m, PR_PRIORITY, 1);
  AddRecipient(m, MAPI_TO, "Bob Reader", "bob@example.test");
  AddRecipient(m, MAPI_CC, "carol@example.test", "carol@example.test");
  AddRecipient(m, MAPI_BCC, "Hidden One", "hidden@example.test");
  // Both texts come from the same unchanged message, so whatever differs between them comes from
  // the mode alone.
  std::string saved = Save(m, false);
  std::string sent = Save(m, true);
  std::cout << saved << "\n-----\n" << sent;
  // Each row is looked for in both texts, and false means it must be absent. The two To rows tell
  // the modes apart by what follows the address: a saved line goes on with " []", the empty entry
  // identifier, so ">\r\n" cannot match it. The hidden recipient is searched for by field name and
  // by address, so that it cannot slip into the sent text under another field. Carol's name equals
  // her address, and sending then writes the address once, without angle brackets.
  struct Case {
    const char* field;
    bool inSaved, inSent;
  } cases[] = {
      {"Subject: Quarterly figures\r\n", true, true},
      {"X-MAPI-MessageClass: IPM.Note\r\n", true, true},
      {"Priority: Urgent\r\n", true, true},
      {"To: Bob Reader <bob@example.test> []\r\n", true, false},
      {"To: Bob Reader <bob@example.test>\r\n", false, true},
      {"Cc: carol@example.test\r\n", false, true},
      {"Bcc:", true, false},
      {"hidden@example.test", true, false},
      {"From: Ann Sender <ann@example.test>\r\n", true, true},
      {"MIME-Version: 1.0\r\n", true, true},
      {"X-MAPI-MessageFlags:", true, false},
      {"Date: ", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Has(saved, c.field), c.inSaved) << c.field << "\n" << saved;
    EXPECT_EQ(Has(sent, c.field), c.inSent) << c.field << "\n" << sent;
  }
}

}  // namespace

namespace {

// Each case: properties of a message, then the mode; what must and must not stand in the text.
TEST_F(Saving, ResentFieldsComeFromTheRecipientTable) {
  // A message passed on has two sets of readers. The recipient table holds the new ones and is
  // written as Resent-To and Resent-cc, while the plain To field is filled from the stored
  // PR_MIME_TO_NAMES.
  IMessage* m = NewMessage();
  SetText(m, PR_SUBJECT, "Passed on");
  SetText(m, PR_BODY, "Text.\r\n");
  SetTime(m, PR_CLIENT_SUBMIT_TIME, 17000000000000000ULL);
  SetTime(m, PR_ORIGINAL_SUBMIT_TIME, 16000000000000000ULL);
  SetText(m, PR_MIME_TO_NAMES, "Original Reader");
  AddRecipient(m, MAPI_TO, "New Reader", "new@example.test");
  AddRecipient(m, MAPI_CC, "Copy Reader", "copy@example.test");
  std::string saved = Save(m, false);
  EXPECT_TRUE(Has(saved, "Resent-To: New Reader <new@example.test> []\r\n")) << saved;
  EXPECT_TRUE(Has(saved, "Resent-cc: Copy Reader <copy@example.test> []\r\n")) << saved;
  // The stored reader has a name but no address, hence the empty "<>"; the name is accepted with
  // or without quotes. The leading "\r\n" keeps the Resent-To line from satisfying this check.
  EXPECT_TRUE(Has(saved, "\r\nTo: \"Original\" Reader <> []\r\n") || Has(saved, "\r\nTo: Original Reader <>")) << saved;
  EXPECT_TRUE(Has(saved, "Resent-Date: ")) << saved;
  EXPECT_TRUE(Has(saved, "Resent-From: Ann Sender <ann@example.test>\r\n")) << saved;
}

// A value outside the known ones costs the message only that field: the text is still written. A
// sensitivity of 0 that is set explicitly counts as invalid here, in line with SensitivityText(0)
// giving an empty text.
TEST_F(Saving, InvalidSensitivityAndPriorityGiveABoxAndNoField) {
  IMessage* m = NewMessage();
  SetText(m, PR_BODY, "Text.\r\n");
  SetLong(m, PR_SENSITIVITY, 0);
  SetLong(m, PR_PRIORITY, 5);
  modal::Script script;
  // The boxes are scripted with the priority first, although the sensitivity is set first: the
  // order is that of the writing, not of the properties.
  script.Box("SAVING: Invalid message priority - ignoring. (SaveMessage)").Press(IDOK);
  script.Box("SAVING: Invalid message sensitivity - ignoring. (SaveMessage)").Press(IDOK);
  std::string saved = Save(m, false);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_FALSE(Has(saved, "Sensitivity:"));
  EXPECT_FALSE(Has(saved, "\r\nPriority:"));
}

TEST_F(Saving, OneAttachmentWithoutTextIsTheWholeBody) {
  IMessage* m = NewMessage();
  SetText(m, PR_SUBJECT, "Picture");
  // The length is passed explicitly, and the nine bytes fill three base64 groups exactly: twelve
  // characters, "R0lGODlhAQID", with no padding. With no PR_BODY and a single attachment, the
  // part's own type and encoding stand in the message header.
  AttachByValue(m, "PHOTO.GIF", std::string("GIF89a\x01\x02\x03", 9));
  std::string saved = Save(m, true);
  EXPECT_FALSE(Has(saved, "multipart")) << saved;
  EXPECT_TRUE(Has(saved,
                  "Content-Type: image/gif; name=\"PHOTO.GIF\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                  "R0lGODlhAQID\r\n"))
      << saved;
}

TEST_F(Saving, TextAndAttachmentsBecomeMultipartMixed) {
  IMessage* m = NewMessage();
  SetText(m, PR_BODY, "See attached.\r\n");
  // The extension is one with no type of its own, so the part falls back to
  // application/octet-stream and keeps its name as a parameter.
  AttachByValue(m, "DATA.XYZ", std::string(100, '\x80'));
  AttachByValue(m, "NOTES.TXT", "plain notes\r\n");
  std::string saved = Save(m, true);
  size_t type = saved.find("Content-Type: multipart/mixed; boundary=\"");
  ASSERT_NE(type, std::string::npos) << saved;
  // 41 is the length of the text searched for above, up to and including the opening quote, so
  // start is the first character of the boundary. It has to change together with that text.
  size_t start = type + 41;
  std::string boundary = saved.substr(start, saved.find('"', start) - start);
  EXPECT_NE(boundary.find("=_Mail_Corvan2_="), std::string::npos);
  size_t text = saved.find("--" + boundary + "\r\nContent-Type: text/plain");
  size_t octet = saved.find("--" + boundary + "\r\nContent-Type: application/octet-stream; name=\"DATA.XYZ\"");
  size_t notes = saved.find("name=\"NOTES.TXT\"");
  size_t end = saved.find("\r\n--" + boundary + "--\r\n");
  // The chain also proves that the parts were found: npos is the largest size_t, so a missing
  // text, octet or notes makes one of the "<" tests false. A missing end would pass "notes < end",
  // which is why it alone is compared with npos.
  EXPECT_TRUE(text < octet && octet < notes && notes < end && end != std::string::npos) << saved;
}

TEST_F(Saving, TextEncodingsByCharacterAndLineLength) {
  // When saving, a line of 79 characters still goes 7bit and one of 80 goes quoted-printable, the
  // line end not counted. An 8-bit character changes both the charset and the encoding. The last
  // row has its long line at the very end without a line end, which must count as well. The
  // contentType texts are fragments, so only the first row pins down the whole parameter list.
  struct Case {
    std::string body;
    bool sending;
    const char* contentType;
    const char* encoding;
  } cases[] = {
      {"plain text\r\n", false, "text/plain; charset=US-ASCII; X-MAPIconverted=Yes; X-MAPIextension=\".TXT\"", "7bit"},
      {"caf\xE9\r\n", false, "text/plain; charset=ISO-8859-1;", "quoted-printable"},
      {std::string(79, 'a') + "\r\n", false, "charset=US-ASCII", "7bit"},
      {std::string(80, 'a') + "\r\n", false, "charset=US-ASCII", "quoted-printable"},
      {"short\r\n" + std::string(200, 'b'), true, "charset=US-ASCII", "quoted-printable"},
  };
  for (const Case& c : cases) {
    IMessage* m = NewMessage();
    SPropValue body = {};
    body.ulPropTag = PR_BODY;
    // The property borrows the buffer of c.body, which lives as long as the table; the cast is
    // needed only because lpszA is not const.
    body.Value.lpszA = const_cast<char*>(c.body.c_str());
    ASSERT_EQ(m->SetProps(1, &body, nullptr), S_OK);
    std::string saved = Save(m, c.sending);
    EXPECT_TRUE(Has(saved, c.contentType)) << saved;
    EXPECT_TRUE(Has(saved, std::string("Content-Transfer-Encoding: ") + c.encoding + "\r\n")) << saved;
  }
}

TEST_F(Saving, SentTextAttachmentsNeverCarryNulsRaw) {
  IMessage* m = NewMessage();
  SetText(m, PR_BODY, "Text.\r\n");
  // The length 5 is needed: built from the literal alone, the string would end before the NUL. In
  // the expected text the NUL becomes "=00", while the CR LF stays a real line end because the
  // part is encoded as text.
  AttachByValue(m, "NOTE.TXT", std::string("a\0b\r\n", 5));
  std::string sent = Save(m, true);
  EXPECT_TRUE(Has(sent, "Content-Transfer-Encoding: quoted-printable\r\n\r\na=00b\r\n")) << sent;
  EXPECT_EQ(sent.find('\0'), std::string::npos);
}

TEST_F(Saving, SendingEightBitTextStoredAsUsAsciiIsUntypedAndEncoded) {
  IMessage* m = NewMessage();
  SetText(m, PR_BODY, "na\xEFve\r\n");
  // The stored charset contradicts the body, which holds the byte EF. Sending drops the charset
  // instead of declaring a wrong one or picking another, and the other parameters stay.
  SetText(m, PR_MIME_BODY_PARAMETERS, "charset=US-ASCII;");
  std::string sent = Save(m, true);
  EXPECT_TRUE(Has(sent, "Content-Type: text/plain; X-MAPIconverted=Yes")) << sent;
  EXPECT_FALSE(Has(sent, "charset=")) << sent;
  // Untyped 7bit would carry the 8-bit byte raw: it goes quoted-printable.
  EXPECT_TRUE(Has(sent, "Content-Transfer-Encoding: quoted-printable\r\n\r\nna=EFve\r\n")) << sent;
}

// Values with a line break are treated in two ways. Words that go through the header encoder, such
// as the subject, keep the break in encoded form; a plain field value or an address cannot be
// encoded and is reported with a box.
TEST_F(Saving, NoValueStartsAHeaderLineOfItsOwn) {
  IMessage* m = NewMessage();
  SetText(m, PR_SUBJECT, "Hello\r\nBcc: victim@example.test");
  SetText(m, PR_BODY, "Text.\r\n");
  SetText(m, PR_MESSAGE_CLASS, "IPM.Note\r\nX-Injected: yes");
  AddRecipient(m, MAPI_TO, "Name\r\nX-Evil: 1", "to@example.test");
  AddRecipient(m, MAPI_CC, "Cc Name", "cc@example.test\r\nX-Evil: 2");
  modal::Script script;
  script.Box("A header field value holds a line break").Press(IDOK);
  script.Box("An address holds a line break").Press(IDOK);
  std::string sent = Save(m, true);
  EXPECT_EQ(script.Remaining(), "");
  // The search is for the start of a line, not for the words: parts of them may remain inside an
  // encoded word, as "Bcc" does in the subject checked next.
  for (const char* injected : {"\r\nBcc:", "\r\nX-Injected:", "\r\nX-Evil:"}) EXPECT_FALSE(Has(sent, injected)) << sent;
  // Words are split at blanks and not at line breaks, so "Hello", the break and "Bcc:" form one
  // word and are encoded together. The address after the blank is a word of its own and needs no
  // encoding.
  EXPECT_TRUE(Has(sent, "Subject: =?ISO-8859-1?Q?Hello=0D=0ABcc=3A?= victim@example.test\r\n")) << sent;
}

TEST_F(Saving, SendingWithoutTheUsersAddressIsRefused) {
  IMessage* m = NewMessage();
  SetText(m, PR_BODY, "Text.\r\n");
  modal::Script script;
  script.Box("SAVING: No mail address of the user to send from. (SaveMessage)").Press(IDOK);
  // The user's name alone is not enough for sending. The refusal shows as an empty result, so
  // nothing of a half-written message comes back.
  EXPECT_EQ(Save(m, true, "Ann Sender", ""), "");
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(Saving, AnEmbeddedMessageStaysMessageRfc822) {
  IMessage* m = NewMessage();
  IAttach* attach = NewAttachment(m);
  IMessage* inner = NewEmbedded(attach);
  SetText(inner, PR_SUBJECT, "Inner");
  AttachByValue(inner, "ONLY.BIN", "bytes");
  // The saving goes from the inside out: in MAPI the changes to an embedded message last only once
  // the attachment that holds it, and then the outer message, are saved too.
  ASSERT_EQ(inner->SaveChanges(KEEP_OPEN_READWRITE), S_OK);
  inner->Release();
  Done(attach);
  std::string sent = Save(m, true);
  // The outer message has no text and one attachment, the same shape as the single picture above,
  // yet the type stays message/rfc822. The part itself is 7bit; its inner attachment has its own
  // header inside it.
  EXPECT_TRUE(Has(sent, "Content-Type: message/rfc822\r\nContent-Transfer-Encoding: 7bit\r\n\r\n")) << sent;
  EXPECT_TRUE(Has(sent, "Subject: Inner\r\n")) << sent;
  EXPECT_TRUE(Has(sent, "name=\"ONLY.BIN\"")) << sent;
}

TEST_F(Saving, ReferencesOnASharedDriveAreSentWithTheirData) {
  std::string profile = directory_.Path() + "\\MAIL.PRF";
  std::string configuration = directory_.Path() + "\\SYSTEM.CFG";
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // Save is called. The settings are reached in steps: the profile section names the profile file,
  // which names the configuration file, whose SHAREDDRIVES row lists the drive.
  std::ofstream(profile, std::ios::binary) << "[SMTP]\r\nMIME_SystemDefaultsFile=" << configuration << "\r\n";
  std::ofstream(configuration, std::ios::binary) << "[SYSTEM]\r\nSHAREDDRIVES: c\r\n";
  support_.section.Set(PR_PROFILE_FILE_PATH, profile);
  support_.section.Set(PR_PROFILE_SECTION_NAME, "SMTP");
  std::string file = directory_.Path() + "\\SHARED.DAT";
  std::ofstream(file, std::ios::binary) << "shared data";
  IMessage* m = NewMessage();
  SetText(m, PR_BODY, "Text.\r\n");
  IAttach* attach = NewAttachment(m);
  SetLong(attach, PR_ATTACH_METHOD, ATTACH_BY_REFERENCE);
  SetText(attach, PR_ATTACH_FILENAME, "SHARED.DAT");
  SetText(attach, PR_ATTACH_PATHNAME, file);
  Done(attach);
  // The same reference gives two results. Saved, the part only names the file and carries none of
  // its bytes; sent, it carries the data itself, since a reader elsewhere may not reach the path.
  std::string saved = Save(m, false);
  EXPECT_TRUE(Has(saved, "Content-Type: message/external-body; access-type=local-file; name=\"")) << saved;
  EXPECT_FALSE(Has(saved, "c2hhcmVkIGRhdGE=")) << saved;
  std::string sent = Save(m, true);
  EXPECT_FALSE(Has(sent, "external-body")) << sent;
  EXPECT_TRUE(Has(sent, "c2hhcmVkIGRhdGE=")) << sent;  // the file's bytes in base64
}

TEST_F(Saving, FileRowsCountWhenSendingOnlyAndAFailingEncoderFallsBackToBase64) {
  std::string profile = directory_.Path() + "\\MAIL.PRF";
  std::string configuration = directory_.Path() + "\\USER.CFG";
  std::ofstream(profile, std::ios::binary)
      << "[SMTP]\r\nMIME_UserDefaultsFile=" << configuration << "\r\nMIME_WarningFlags=0\r\n";
  // The row gives .GIF files a type of their own and an encoding whose program exits with 1. One
  // file thus tests both whether the row is used and what happens when its encoder fails.
  std::ofstream(configuration, std::ios::binary)
      << "[EXTERNAL CONV]\r\nMIME: image/x-own\r\nMAPI: .GIF\r\nMAPItoMIME: conversion: <none>, encoding: "
         "x-failing\r\n\r\n"
      << "[ENCODING]\r\nNAME: x-failing\r\nDECODER: <none>\r\nENCODER: " << QuoteArgument(WinePath(CORVAN_TEST_PROGRAM))
      << " exit 1\r\n";
  support_.section.Set(PR_PROFILE_FILE_PATH, profile);
  support_.section.Set(PR_PROFILE_SECTION_NAME, "SMTP");
  IMessage* m = NewMessage();
  AttachByValue(m, "IMAGE.GIF", "GIF89a");
  std::string saved = Save(m, false);
  EXPECT_TRUE(Has(saved, "Content-Type: image/gif")) << saved;
  // The script is set up after the plain save, which is expected to use the built-in image/gif and
  // not to run the failing program. The boxes then follow the failure outwards: the program, the
  // part, the fallback to base64.
  modal::Script script;
  script.Box("Execution of this external program failed, with a return code of: 1").Press(IDOK);
  script.Box("External encoding program failed when trying to encode a part as 'x-failing'").Press(IDOK);
  script.Box("Cannot find method for 'x-failing', encoding, assuming the default (base64).").Press(IDOK);
  std::string sent = Save(m, true);
  EXPECT_EQ(script.Remaining(), "");
  // The header names the encoding that was really used.
  EXPECT_TRUE(Has(sent,
                  "Content-Type: image/x-own; name=\"IMAGE.GIF\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                  "R0lGODlh\r\n"))
      << sent;
}

}  // namespace

namespace {

TEST_F(Saving, ATimeNoDateCanShowIsNoDate) {
  IMessage* m = NewMessage();
  SetText(m, PR_BODY, "Text.\r\n");
  // Counted in FILETIME's units of 100 nanoseconds this lies beyond the year 30000, which a
  // four-digit year cannot show. Saving leaves the field out, while sending still writes a Date.
  SetTime(m, PR_CLIENT_SUBMIT_TIME, 0x7FFFFFFFFFFFFFFFULL);
  std::string saved = Save(m, false);
  std::string sent = Save(m, true);
  EXPECT_FALSE(Has(saved, "Date:")) << saved;
  EXPECT_TRUE(Has(sent, "\r\nDate: ")) << sent;
  EXPECT_FALSE(Has(sent, CMimeDate::kInvalidText)) << sent;
}

}  // namespace

}  // namespace mime
