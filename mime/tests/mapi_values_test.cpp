/*
 * Header texts, parsed addresses and address book containers go in here, and the MAPI values built
 * from them are checked field by field. Nearly all memory comes from fake::kAllocators, whose
 * global state the fixture resets before and after each test and then checks for leftover blocks.
 * Failures show up as an unset property, a false result or a box text kept by the recording host.
 * Header tests call Allocate before any setter, because the setters write into the array that it
 * provides.
 */
#include "address_list.h"
#include "address_search.h"
#include "fake_mapi.h"
#include "header_properties.h"
#include "header_table.h"
#include "recipients.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

// Base of the tests that build MAPI values. The allocation counter is global, so a test that
// changes it would affect the next one without the resets here.
class MapiValues : public ::testing::Test {
 protected:
  void SetUp() override { fake::AllocationsLeft() = -1; }
  void TearDown() override {
    fake::AllocationsLeft() = -1;
    // TearDown runs after the test body's locals are destroyed, so a HeaderProperties object has
    // already given up its memory. A root still listed here is a buffer that nobody freed.
    EXPECT_TRUE(fake::Roots().empty());
  }
  RecordingHost host_;
  MimeContext context_{&host_, 0, false};
};

TEST_F(MapiValues, HeaderTextsByPropertyType) {
  HeaderProperties props(fake::kAllocators, context_);
  ASSERT_TRUE(props.Allocate());
  EXPECT_FALSE(props.IsSet(kRowSubject));
  EXPECT_EQ(props.Values()[kRowSubject].ulPropTag, HeaderProperties::kUnsetTag);

  // The encoded word becomes the single byte 0xE9 and the folded line break with its tab becomes
  // one blank. The second call changes nothing, since the first value set for a row stays.
  props.SetHeaderProp(kRowSubject, "=?ISO-8859-1?Q?caf=E9?= and\r\n\tmore", true);
  props.SetHeaderProp(kRowSubject, "second subject", true);
  ASSERT_TRUE(props.IsSet(kRowSubject));
  EXPECT_STREQ(props.Values()[kRowSubject].Value.lpszA, "caf\xe9 and more");

  // A number is read from the leading digits, so the text after 1234 is ignored.
  props.SetHeaderProp(kRowMessageSize, "1234 bytes", true);
  EXPECT_EQ(props.Values()[kRowMessageSize].Value.ul, 1234u);
  props.SetHeaderProp(kRowReadReceipt, "True", true);
  EXPECT_EQ(props.Values()[kRowReadReceipt].Value.b, 1);

  props.SetHeaderProp(kRowExpiryDate, "Tue, 05 Mar 1996 14:05:00 GMT", true);
  const FILETIME& ft = props.Values()[kRowExpiryDate].Value.ft;
  // The quotient turns 100-nanosecond units into seconds. 826034700 is 5 March 1996 14:05:00
  // counted from 1970, so these time values start at 1970 and not at 1601 as Windows file times
  // do.
  EXPECT_EQ((uint64_t(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) / 10000000ULL, 826034700u);

  // The text is a byte count followed by that many hexadecimal pairs, in either case. Here 3 is
  // followed by 0A, ff and 10, so byte 1 is 0xFF.
  props.SetHeaderProp(kRowIcon, "3 0A ff 10", true);
  ASSERT_TRUE(props.IsSet(kRowIcon));
  EXPECT_EQ(props.Values()[kRowIcon].Value.bin.cb, 3u);
  EXPECT_EQ(props.Values()[kRowIcon].Value.bin.lpb[1], 0xFF);
  props.SetHeaderProp(kRowMiniIcon, "3 0A fg 10", true);  // a bad pair: not set
  EXPECT_FALSE(props.IsSet(kRowMiniIcon));
}

TEST_F(MapiValues, HeaderLinesGrowWithoutCopiesPerLine) {
  HeaderProperties props(fake::kAllocators, context_);
  ASSERT_TRUE(props.Allocate());
  // Each call adds one more value to the same multivalued property, unlike the single-valued rows
  // above, where later calls are ignored.
  for (int i = 0; i < 5000; ++i)
    props.HeaderValueToProp(kRowMimeHeaderLines, PR_MIME_HEADER_LINES, ("Received: " + std::to_string(i)).c_str(),
                            false, 0);
  const SBinaryArray& lines = props.Values()[kRowMimeHeaderLines].Value.MVbin;
  ASSERT_EQ(lines.cValues, 5000u);
  EXPECT_STREQ(reinterpret_cast<char*>(lines.lpbin[4999].lpb), "Received: 4999");
  // The stored size counts the terminating null: "Received: 0" has 11 characters, so cb is 12.
  EXPECT_EQ(lines.lpbin[0].cb, std::string("Received: 0").size() + 1);
  // Limits the blocks recorded under the root to fewer than 10020 for 5000 lines. Growth that left
  // many extra blocks for each added line would go past it.
  EXPECT_LT(fake::Roots().begin()->second.size(), 5000u * 2 + 20);
}

TEST_F(MapiValues, EntryIdentifiersWithoutMemoryNameTheirForm) {
  HeaderProperties props(fake::kAllocators, context_);
  ASSERT_TRUE(props.Allocate());
  // Set only after Allocate has succeeded, so that the failure falls on the entry identifiers and
  // not on the property array itself.
  fake::AllocationsLeft() = 0;
  props.SetEntryIds(kRowSenderEntry, {{1, 2, 3}});
  props.SetEntryIds(kRowToEntries, {{1, 2, 3}, {4, 5}});
  fake::AllocationsLeft() = -1;
  EXPECT_FALSE(props.IsSet(kRowSenderEntry));
  EXPECT_FALSE(props.IsSet(kRowToEntries));
  std::vector<std::string> errors = host_.Texts(MimeBoxKind::Error);
  // At least two, because the test fixes only the first two messages. Their order follows the two
  // calls, and the form named in each tells the single value from the array.
  ASSERT_GE(errors.size(), 2u);
  EXPECT_EQ(errors[0], "LOADING: Serious memory allocation error (GetDisplayNames[SBinary])");
  EXPECT_EQ(errors[1], "LOADING: Serious memory allocation problem (GetDisplayNames[SBinaryArray])");
}

TEST_F(MapiValues, MessageIdentifiers) {
  HeaderProperties props(fake::kAllocators, context_);
  ASSERT_TRUE(props.Allocate());
  // The angle brackets go and "SMTP:" is put in front. The second identifier is ignored because
  // the row is already set.
  props.ConvertMessageID(kRowMessageIdentifier, "<1234@local.example>");
  props.ConvertMessageID(kRowMessageIdentifier, "<other@local.example>");
  const SBinary& id = props.Values()[kRowMessageIdentifier].Value.bin;
  EXPECT_EQ(std::string(reinterpret_cast<char*>(id.lpb), id.cb), "SMTP:1234@local.example");
  // An identifier of this form carries its bytes as hexadecimal digits: ABCD becomes the two bytes
  // 0xAB and 0xCD, with no "SMTP:" in front.
  props.ConvertMessageID(kRowParentKey, "<MAPI.Id.0002.ABCD@MAPI.to.RFC822>");
  EXPECT_EQ(props.Values()[kRowParentKey].Value.bin.cb, 2u);
  EXPECT_EQ(props.Values()[kRowParentKey].Value.bin.lpb[0], 0xAB);
}

TEST_F(MapiValues, RecipientGroupOfParsedAddresses) {
  // Ann's bracket gives her a two-byte entry identifier. The piece with the unclosed parenthesis
  // yields no recipient, and parsing goes on to bob, so two entries are left.
  auto addresses = ParseAddressList("\"Ann\" <ann@x> [2:0A0B], (bad, bob@y", context_);
  LPADRLISTCOMP group = BuildRecipientGroup(addresses, MAPI_TO, fake::kAllocators, context_);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->ulRecipType, ULONG(MAPI_TO));
  ASSERT_EQ(group->cEntries, 2u);
  // Properties are read by position: recipient type, display name, entry identifier, address type,
  // address. Code that reorders them breaks these checks.
  const SPropValue* ann = group->aEntries[0].rgPropVals;
  ASSERT_EQ(group->aEntries[0].cValues, 5u);
  EXPECT_EQ(ann[0].Value.ul, ULONG(MAPI_TO));
  EXPECT_STREQ(ann[1].Value.lpszA, "Ann");
  EXPECT_EQ(ann[2].ulPropTag, ULONG(PR_ENTRYID));
  EXPECT_EQ(ann[2].Value.bin.cb, 2u);
  EXPECT_STREQ(ann[3].Value.lpszA, "SMTP:");
  EXPECT_STREQ(ann[4].Value.lpszA, "ann@x");
  const SPropValue* bob = group->aEntries[1].rgPropVals;
  // Without an entry identifier the slot stays in place with an error type, which keeps the later
  // positions the same for every recipient. The missing display name is filled with the address.
  EXPECT_EQ(PROP_TYPE(bob[2].ulPropTag), ULONG(PT_ERROR));
  EXPECT_STREQ(bob[1].Value.lpszA, "bob@y");
  // The caller owns the group. This one call has to release the entries and their properties too,
  // or TearDown finds a root left.
  fake::FreeBuffer(group);
}

TEST_F(MapiValues, NewAddressBookEntries) {
  fake::Container container;
  // The container supplies the template identifier that the new entry is created from, and the
  // entry supplies the identifier that is returned after the save.
  container.Set(PR_SAMPLE_USER_ENTRYID, "template");
  container.entry.Set(PR_ENTRYID, "new-entry");
  auto id = MakeAddresseesDetails("Ann", "ann@x", {nullptr, &container}, fake::kAllocators, context_);
  ASSERT_TRUE(id);
  EXPECT_EQ(std::string(id->begin(), id->end()), "new-entry");
  EXPECT_EQ(container.templateUsed, "template");
  EXPECT_EQ(container.createFlags, 1u);
  EXPECT_EQ(container.entry.written[PR_DISPLAY_NAME], "Ann");
  EXPECT_EQ(container.entry.written[PR_EMAIL_ADDRESS], "ann@x");
  EXPECT_EQ(container.entry.written[PR_ADDRTYPE], "SMTP:");
  EXPECT_EQ(container.entry.saves, 1);
  // One reference left means that the function has released the one it received on creation.
  EXPECT_EQ(container.entry.references, 1u);
  EXPECT_TRUE(host_.boxes.empty());
}

// Each container gets one step further before it fails: no template to read, no entry created, no
// identifier on the created entry. Each failure gives an empty result and one message of its own.
TEST_F(MapiValues, ContainersThatRefuse) {
  fake::Container noTemplate;
  EXPECT_FALSE(MakeAddresseesDetails("Ann", "ann@x", {nullptr, &noTemplate}, fake::kAllocators, context_));
  fake::Container readOnly;
  readOnly.Set(PR_SAMPLE_USER_ENTRYID, "template");
  readOnly.readOnly = true;
  EXPECT_FALSE(MakeAddresseesDetails("Ann", "ann@x", {nullptr, &readOnly}, fake::kAllocators, context_));
  fake::Container noId;
  noId.Set(PR_SAMPLE_USER_ENTRYID, "template");
  EXPECT_FALSE(MakeAddresseesDetails("Ann", "ann@x", {nullptr, &noId}, fake::kAllocators, context_));
  EXPECT_EQ(host_.Texts(MimeBoxKind::Error),
            (std::vector<std::string>{
                "LOADING: Could not get sample user entryid from address book container. (MakeAddresseesDetails)",
                "LOADING: Could not create a new address book entry (Read Only Container?) (MakeAddresseesDetails)",
                "LOADING: Error reading entry ID from new address book entry. (MakeAddresseesDetails)"}));
  // The entry had already been created when this failure came, so it must be released on the error
  // path as well.
  EXPECT_EQ(noId.entry.references, 1u);
}

TEST(SameAddress, IgnoresCaseAndASourceRoute) {
  struct Case {
    const char* first;
    const char* second;
    bool same;
  } cases[] = {
      {"ann@x.example", "ANN@X.EXAMPLE", true},
      {"@relay.example:ann@x.example", "ANN@X.EXAMPLE", true},
      {"@relay.example,@other:ann@x.example", "@third:ann@x.example", true},
      {"@relay.example", "relay.example", false},
      {"ann@x.example", "ann@y.example", false},
      {"ann@x.example:b", "b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameAddress(c.first, c.second), c.same) << c.first << " / " << c.second;
}

}  // namespace

}  // namespace mime
