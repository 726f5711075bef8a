/*
 * Checks how header text is split into addresses, names and entry identifiers, and how message
 * identifiers become bytes. The tests parse a literal field with a RecordingHost, which collects
 * the messages shown, and then compare both the list and those messages. A failed address is
 * expected to keep its place in the list with parsed false, so the sizes count failures too.
 */
#include "address_list.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

// Receive mode is off by default, which lets the bracketed entry identifiers be read.
std::vector<ParsedAddress> Parse(const char* text, RecordingHost& host, bool receiveMode = false) {
  return ParseAddressList(text, MimeContext(&host, 0, receiveMode));
}

struct AddressCase {
  const char* field;
  const char* name;
  const char* address;
};

// Covers where the display name comes from: the phrase before the angle brackets, else a comment
// beside the address, else the address itself. A comment inside the address, as in the Wilt case,
// is dropped. The semicolon in "Smith; Jones" disappears from the name; JoinDisplayNames puts "; "
// between names.
TEST(AddressList, Rfc822AppendixAForms) {
  const AddressCase cases[] = {
      {"Jones@Registry.Org", "Jones@Registry.Org", "Jones@Registry.Org"},
      {"\"Joe Q. Public\" <john.q.public@example.com>", "Joe Q. Public", "john.q.public@example.com"},
      {"Smith@Registry.Org (Mary Smith)", "Mary Smith", "Smith@Registry.Org"},
      {"(Mary   Smith) Smith@Registry.Org", "Mary Smith", "Smith@Registry.Org"},
      {"George Jones <Group@Host>", "George Jones", "Group@Host"},
      {"Wilt . (the  Stilt) Chamberlain@NBA.US", "Wilt.Chamberlain@NBA.US", "Wilt.Chamberlain@NBA.US"},
      {"<@node.test,@other.test:user@host.test>", "@node.test,@other.test:user@host.test",
       "@node.test,@other.test:user@host.test"},
      {"Al <al@[10.0.0.1]>", "Al", "al@[10.0.0.1]"},
      {"=?ISO-8859-1?Q?Andr=E9?= Pirard <PIRARD@vm1.ulg.ac.be>", "Andr\xe9 Pirard", "PIRARD@vm1.ulg.ac.be"},
      {"\"Smith; Jones\" <sj@x>", "Smith Jones", "sj@x"},
      {"localpart", "localpart", "localpart"},
  };
  for (const AddressCase& c : cases) {
    // A new host for each case keeps a message from one field out of the check of the next.
    RecordingHost host;
    std::vector<ParsedAddress> list = Parse(c.field, host);
    // Stops the test before list[0] is read from an empty list.
    ASSERT_EQ(list.size(), 1u) << c.field;
    EXPECT_TRUE(list[0].parsed) << c.field;
    EXPECT_EQ(list[0].displayName, c.name) << c.field;
    EXPECT_EQ(list[0].address.value_or("<none>"), c.address) << c.field;
    EXPECT_TRUE(host.boxes.empty()) << c.field;
  }
}

TEST(AddressList, NameIsAddressFlag) {
  RecordingHost host;
  EXPECT_TRUE(Parse("jones@x", host)[0].nameIsAddress);
  EXPECT_FALSE(Parse("jones@x (Jones)", host)[0].nameIsAddress);
}

TEST(AddressList, GroupsAndEmptyAddresses) {
  RecordingHost host;
  auto list = Parse("Friends: a@x, b@y; c@z, Nobody:;, <>", host);
  // The four are a@x, b@y, c@z and "<>". The empty group "Nobody:;" adds no element, and "<>"
  // counts as parsed although it has no address.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(list[0].inGroup);
  EXPECT_TRUE(list[1].inGroup);
  EXPECT_FALSE(list[2].inGroup);
  EXPECT_EQ(list[2].address.value_or(""), "c@z");
  EXPECT_TRUE(list[3].parsed);
  EXPECT_FALSE(list[3].address);
  EXPECT_FALSE(list[3].resolvable);
  EXPECT_TRUE(host.boxes.empty());
}

TEST(AddressList, EntryIdentifiersOutsideReceiveModeOnly) {
  RecordingHost host;
  auto list = Parse("a@x [3:0A0B0C], b@y [], c@z", host);
  ASSERT_EQ(list.size(), 3u);
  ASSERT_TRUE(list[0].entryId);
  EXPECT_EQ(*list[0].entryId, (std::vector<uint8_t>{0x0A, 0x0B, 0x0C}));
  // Empty brackets mark an address as one not to be looked up, which ResolveEntryIds respects.
  EXPECT_FALSE(list[1].resolvable);

  RecordingHost receiving;
  auto received = Parse("a@x [3:0A0B0C]", receiving, true);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_FALSE(received[0].parsed);  // the bracket is not part of an address there
}

TEST(AddressList, EntryIdentifierCountMustMatchItsPairs) {
  // In turn: two pairs where three are announced, one pair against the largest 32-bit count, three
  // pairs against two, and half a pair with no closing bracket. The address itself survives each
  // time, and exactly one error is shown.
  for (const char* field : {"a@x [3:0A0B]", "a@x [4294967295:00]", "a@x [2:0A0B0C]", "a@x [2:0A0"}) {
    RecordingHost host;
    auto list = Parse(field, host);
    ASSERT_EQ(list.size(), 1u) << field;
    EXPECT_FALSE(list[0].entryId) << field;
    EXPECT_EQ(host.Texts(MimeBoxKind::Error),
              std::vector<std::string>{"LOADING: Invalid entryID format (GetInternetNameEmail)"})
        << field;
  }
}

TEST(AddressList, BadAddressIsSkippedWithAWarning) {
  RecordingHost host;
  auto list = Parse("good@x, @@bad, other@y", host);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].parsed);
  EXPECT_FALSE(list[1].parsed);
  EXPECT_TRUE(list[2].parsed);
  ASSERT_EQ(host.Texts(MimeBoxKind::Warning).size(), 1u);
  EXPECT_NE(host.Texts(MimeBoxKind::Warning)[0].find("'@@bad'"), std::string::npos);
  // The failed address leaves no gap or extra separator in the joined names.
  EXPECT_EQ(JoinDisplayNames(list, false), "good@x; other@y");
}

TEST(AddressList, OneAddressAmongFailuresKeepsTheGoodOnes) {
  RecordingHost host;
  auto list = Parse("a@x, (unclosed, b@y", host);
  // The unclosed comment ends at the comma instead of swallowing b@y. The second argument decides
  // whether failed addresses appear in the result with their source text.
  EXPECT_EQ(JoinDisplayNames(list, false), "a@x; b@y");
  EXPECT_EQ(JoinDisplayNames(list, true), "a@x; (unclosed; b@y");
}

TEST(AddressList, LongListsParseInLinearTime) {
  std::string field;
  // The field ends with ", ", so the exact count below also shows that a trailing comma adds no
  // empty address.
  for (int i = 0; i < 100000; ++i) field += "user" + std::to_string(i) + "@example.com, ";
  RecordingHost host;
  auto list = Parse(field.c_str(), host);
  EXPECT_EQ(list.size(), 100000u);
}

TEST(MessageIds, MapiAndSmtpForms) {
  // The count 0003 agrees with the three hex pairs, so the bytes are decoded. Other identifiers
  // are kept as text behind "SMTP:", without the angle brackets and the phrase before them, even
  // across a folded line.
  auto mapi = MessageIdBytes("<MAPI.Id.0003.0A0B0C@MAPI.to.RFC822>");
  ASSERT_TRUE(mapi);
  EXPECT_EQ(*mapi, (std::vector<uint8_t>{0x0A, 0x0B, 0x0C}));
  auto smtp = MessageIdBytes("Phrase\r\n <1234@local.machine.example>");
  ASSERT_TRUE(smtp);
  EXPECT_EQ(std::string(smtp->begin(), smtp->end()), "SMTP:1234@local.machine.example");
  // A count that the hex does not bear out is not trusted.
  auto wrongCount = MessageIdBytes("<MAPI.Id.9999.0A@MAPI.to.RFC822>");
  ASSERT_TRUE(wrongCount);
  EXPECT_EQ(std::string(wrongCount->begin(), wrongCount->end()), "SMTP:MAPI.Id.9999.0A@MAPI.to.RFC822");
  EXPECT_FALSE(MessageIdBytes("no angle brackets"));
}

}  // namespace

}  // namespace mime
