// The records of the container file and the record changes of saving and deleting.
#include <gtest/gtest.h>

#include "container_image.h"

namespace {

using namespace book;

std::string Bytes(const BookRecord& record) { return std::string(reinterpret_cast<const char*>(&record), kRecordSize); }

TEST(ContainerImage, OnlyWholeRecordsMakeAFile) {
  // 380 is two records of 190 bytes; one byte more leaves a torn end.
  EXPECT_TRUE(IsWholeRecords(380));
  EXPECT_FALSE(IsWholeRecords(381));
  std::string file = Bytes(MakeMailUserRecord("Ann", "a@x")) + Bytes(MakeMailUserRecord("Bob", "b@x"));
  ASSERT_EQ(RecordsOf(file).size(), 2u);
  EXPECT_EQ(RecordName(RecordsOf(file)[1]), "Bob");
}

TEST(ContainerImage, TheDuplicateCheckRefusesAHeldUserAndATornEnd) {
  std::string file = Bytes(MakeMailUserRecord("Ann Smith", "ann@x"));
  // The comparison ignores case in both name and address.
  EXPECT_EQ(CheckNotHeld(file, MakeMailUserRecord("ANN SMITH", "Ann@X")), MAPI_E_CALL_FAILED);
  EXPECT_EQ(CheckNotHeld(file, MakeMailUserRecord("Ann Smith", "ann@y")), S_OK);
  // The user is not held here, yet the seven extra bytes make 197, which is no multiple of 190,
  // and that alone refuses the save.
  EXPECT_EQ(CheckNotHeld(file + "partial", MakeMailUserRecord("Ann Smith", "ann@y")), MAPI_E_CALL_FAILED);
  // An empty file counts as whole and holds nobody.
  EXPECT_EQ(CheckNotHeld("", MakeMailUserRecord("Ann Smith", "ann@y")), S_OK);
}

// Deleting one entry must take one record even when the file holds the same user twice. The flags
// in matched tell the caller which entries were found, and they are read as well as written.
TEST(ContainerImage, EachEntryRemovesTheFirstEqualRecordOnly) {
  BookRecord ann = MakeMailUserRecord("Ann", "a@x"), bob = MakeMailUserRecord("Bob", "b@x");
  BookRecord zed = MakeMailUserRecord("Zed", "z@x");
  std::string file = Bytes(ann) + Bytes(bob) + Bytes(ann);
  BookRecord annShouting = MakeMailUserRecord("ANN", "A@X");
  std::vector<bool> matched(2, false);
  std::string kept = RemoveEntries(file, {{&annShouting, kRecordSize}, {&zed, kRecordSize}}, matched);
  // The entry in capitals takes the first Ann; the second stays because that entry is used up.
  EXPECT_EQ(kept, Bytes(bob) + Bytes(ann));
  EXPECT_EQ(matched, (std::vector<bool>{true, false}));

  // An entry already matched removes nothing more; a short identifier matches nothing.
  matched = {true, false};
  // The first entry is marked as matched beforehand and the second has only 28 bytes, so the file
  // comes back unchanged.
  EXPECT_EQ(RemoveEntries(file, {{&ann, kRecordSize}, {&bob, kContainerIdSize}}, matched), file);
}

}  // namespace
