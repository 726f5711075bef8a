// The record that is both the container file's and the mail user's identifier, and the text rules of names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "book_record.h"
#include "book_text.h"

namespace {

using namespace book;

// The record's memory as it stands, which is also its form in the file.
std::string Bytes(const BookRecord& record) { return std::string(reinterpret_cast<const char*>(&record), kRecordSize); }

// The layout is 4 bytes of flags, 16 of UID, 4 of version, 4 of type, then name and address of 81
// bytes each: 28 + 81 + 81 = 190. Existing files depend on these offsets.
TEST(BookRecord, HoldsItsFieldsAtTheirOffsetsLittleEndian) {
  std::string bytes = Bytes(MakeMailUserRecord("Ann Smith", "ann@one.example"));
  ASSERT_EQ(bytes.size(), 190u);
  // The lengths are given because a string made from the literal alone would end at its first zero
  // byte.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x80\0\0\0", 4));
  EXPECT_EQ(bytes.substr(4, 16), std::string(reinterpret_cast<const char*>(kProviderUid.ab), 16));
  EXPECT_EQ(bytes.substr(20, 8), std::string("\1\0\0\0\6\0\0\0", 8));
  EXPECT_EQ(bytes.substr(28, 10), std::string("Ann Smith\0", 10));
  EXPECT_EQ(bytes.substr(109, 16), std::string("ann@one.example\0", 16));
  // The address starts at 109 and its 15 characters and terminator end at 124; the 65 bytes left
  // up to 190 must be zero.
  EXPECT_EQ(bytes.substr(125), std::string(65, '\0'));
  // A container identifier has the same version but type 0 in place of 6.
  EXPECT_EQ(Bytes(MakeContainerId()).substr(20, 8), std::string("\1\0\0\0\0\0\0\0", 8));
}

TEST(BookRecord, FieldsEndWithinTheirEightyOneBytes) {
  // Of 85 characters 80 are kept, which leaves the last byte of the field for the terminator.
  BookRecord record = MakeMailUserRecord(std::string(85, 'n'), "a@b");
  EXPECT_EQ(RecordName(record), std::string(80, 'n'));
  // A damaged record without terminators: each field still ends after 80 characters.
  std::memset(record.name, 'x', sizeof record.name);
  std::memset(record.address, 'y', sizeof record.address);
  EXPECT_EQ(RecordName(record), std::string(80, 'x'));
  EXPECT_EQ(RecordAddress(record), std::string(80, 'y'));
}

TEST(BookRecord, SameMailUserIgnoresTheCaseOfNameAndAddressOnly) {
  BookRecord ann = MakeMailUserRecord("Ann Smith", "ann@one.example");
  BookRecord shouting = MakeMailUserRecord("ANN SMITH", "ANN@ONE.EXAMPLE");
  BookRecord other = MakeMailUserRecord("Ann Smith", "ann@two.example");
  EXPECT_TRUE(SameMailUser(&ann, kRecordSize, &shouting, kRecordSize));
  EXPECT_FALSE(SameMailUser(&ann, kRecordSize, &other, kRecordSize));
  // The version takes part in the comparison, so equal texts are not enough.
  BookRecord versionTwo = ann;
  versionTwo.version[0] = 2;
  EXPECT_FALSE(SameMailUser(&ann, kRecordSize, &versionTwo, kRecordSize));
  BookRecord container = MakeContainerId();
  // A container is no mail user, not even when compared with itself.
  EXPECT_FALSE(SameMailUser(&container, kContainerIdSize, &container, kContainerIdSize));
  // One byte short of a record is refused although both sides are the same memory.
  EXPECT_FALSE(SameMailUser(&ann, kRecordSize - 1, &ann, kRecordSize - 1));
}

// The UID is judged before the form. It ends at byte 20, so 19 bytes are an invalid identifier,
// while 24 bytes hold the UID but not the whole type and are badly formed.
TEST(BookRecord, IdentifiersAreClassifiedByUidTypeAndLength) {
  BookRecord user = MakeMailUserRecord("Ann", "ann@x");
  BookRecord foreign = user;
  foreign.uid[15] ^= 1;
  BookRecord list = user;
  list.type[0] = 8;
  struct Case {
    const char* what;
    const BookRecord* id;
    size_t size;
    SCODE status;
    EntryKind kind;
  } cases[] = {
      {"mail user", &user, 190, S_OK, EntryKind::kMailUser},
      {"container", &user, 28, MAPI_E_BAD_ENTRYID_FORM, EntryKind::kContainer},
      {"mail user of 189 bytes", &user, 189, MAPI_E_BAD_ENTRYID_FORM, EntryKind::kContainer},
      {"another provider's", &foreign, 190, MAPI_E_INVALID_ENTRYID, EntryKind::kContainer},
      {"another type", &list, 190, MAPI_E_BAD_ENTRYID_FORM, EntryKind::kContainer},
      {"too short for a UID", &user, 19, MAPI_E_INVALID_ENTRYID, EntryKind::kContainer},
      {"too short for a type", &user, 24, MAPI_E_BAD_ENTRYID_FORM, EntryKind::kContainer},
  };
  for (const Case& c : cases) {
    EntryKind kind = EntryKind::kContainer;
    EXPECT_EQ(ClassifyEntryId(c.id, c.size, &kind), c.status) << c.what;
    // The kind in the failing cases is only a filler and is not compared.
    if (c.status == S_OK) {
      EXPECT_EQ(kind, c.kind) << c.what;
    }
  }
  BookRecord container = MakeContainerId();
  // Starts as the other kind, so the check below passes only if the call writes its answer.
  EntryKind kind = EntryKind::kMailUser;
  EXPECT_EQ(ClassifyEntryId(&container, kContainerIdSize, &kind), S_OK);
  EXPECT_EQ(kind, EntryKind::kContainer);
  EXPECT_EQ(ClassifyEntryId(nullptr, 190, &kind), MAPI_E_INVALID_ENTRYID);
}

TEST(BookText, NamesLoseTheirExtraBlanksAndTabs) {
  EXPECT_EQ(NormalizeName("\tAnn  Smith "), "Ann Smith");
  // A name of blanks and tabs alone becomes empty.
  EXPECT_EQ(NormalizeName(" \t "), "");
  EXPECT_EQ(NormalizeSpaces("  an   sm "), "an sm");
  // NormalizeSpaces leaves tabs alone, and a single blank after one stays too; NormalizeName deals
  // with both.
  EXPECT_EQ(NormalizeSpaces("a\t b"), "a\t b");
  // LowerAnsi lowers the accented capital 0xC9 to 0xE9 but must leave 0xD7, the multiplication
  // sign, which lies among the capitals without being a letter.
  EXPECT_EQ(LowerAnsi("\xC9LAN \xD7 Z"), "\xE9lan \xD7 z");
  EXPECT_TRUE(SameIgnoringCase("Ann@X", "aNN@x"));
  // SameIgnoringCase does not fold accented letters, so the two functions are not interchangeable.
  EXPECT_FALSE(SameIgnoringCase("\xC9", "\xE9"));
}

}  // namespace
