/*
 * Checks how an address book item is split and joined at its tab, how a field matches a search
 * text, and how a search walks the list. The list cases share five items, one of them without a
 * tab, and vary the start index and the search.
 */
#include <gtest/gtest.h>

#include "address_book_items.h"

namespace {

TEST(AddressBookItems, SplitAtTheFirstTab) {
  AddressBookItem item = SplitAddressBookItem("Anne Smith\tanne@example.com\tx");
  EXPECT_EQ(item.name, "Anne Smith");
  EXPECT_EQ(item.address, "anne@example.com\tx");
  EXPECT_TRUE(item.hasTab);
  item = SplitAddressBookItem("Nobody");
  EXPECT_EQ(item.name, "Nobody");
  EXPECT_EQ(item.address, "");
  EXPECT_FALSE(item.hasTab);
  EXPECT_EQ(JoinAddressBookItem("A", "a@b"), "A\ta@b");
}

TEST(AddressBookItems, FieldMatching) {
  struct Case {
    const char* field;
    const char* text;
    bool atStart;
    bool matches;
  };
  const Case cases[] = {
      {"Smith, Anne", "smi", true, true},
      {"Anne Smith", "smi", true, false},
      {"Anne Smith", "SMITH", false, true},
      {"Anne Smith", "ith", false, true},
      {"Anne", "Anne Smith", false, false},
      {"Anne", "Annex", true, false},
      {"\xE9t\xE9", "\xC9T\xC9", false, false},  // only A to Z ignore case
      {"anything", "", false, true},
  };
  for (const Case& c : cases) {
    AddressSearch search{c.text, true, c.atStart};
    EXPECT_EQ(AddressFieldMatches(c.field, search), c.matches) << c.field << " / " << c.text;
  }
}

TEST(AddressBookItems, TheScanWrapsUpToItsStartAndSkipsItemsWithoutTab) {
  const std::vector<std::string> items = {"Adam\tadam@x", "Smith A\ta@x", "Smithless", "Smith B\tb@y", "Zed\tz@y"};
  AddressSearch byName{"smith", true, true};
  AddressSearch byAddress{"@y", false, false};
  struct Case {
    int start;
    const AddressSearch* search;
    int found;
  };
  // The start item is examined first: from 3, "@y" finds 3, not 4. From 2, "Smithless" is passed
  // over for want of a tab. From 4 the scan wraps to 0 and finds 1, and a start of 5, one past the
  // end, does the same.
  const Case cases[] = {{0, &byName, 1},    {2, &byName, 3},    {4, &byName, 1},   {5, &byName, 1},
                        {3, &byAddress, 3}, {0, &byAddress, 3}, {1, &byAddress, 3}};
  for (const Case& c : cases) EXPECT_EQ(FindAddressBookItem(items, c.start, *c.search), c.found) << c.start;
  AddressSearch missing{"nobody", true, false};
  // A full round without a match ends with -1, as does an empty list.
  EXPECT_EQ(FindAddressBookItem(items, 2, missing), -1);
  EXPECT_EQ(FindAddressBookItem({}, 0, byName), -1);
}

}  // namespace
