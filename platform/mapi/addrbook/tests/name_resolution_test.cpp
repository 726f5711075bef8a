#include <gtest/gtest.h>

#include "name_resolution.h"

namespace {

using addrbook::BookEntry;

TEST(NameCandidates, ExactNamesAndAddressesComeBeforeBeginnings) {
  const std::vector<BookEntry> book = {{"Ann Smith", "ann@one.example"},
                                       {"Anna Jones", "anna@two.example"},
                                       {"Bob Brown", "bob@one.example"},
                                       {"Bob Brown", "robert@two.example"}};
  struct Case {
    const char* name;
    std::vector<size_t> expected;
  };
  const Case cases[] = {
      {"ann smith", {0}},         // letter case does not matter
      {"ANNA@TWO.EXAMPLE", {1}},  // an address names its entry
      {"Ann", {0, 1}},            // two names begin with it: ambiguous
      {"Anna", {1}},              // only one begins with it
      {"Bob Brown", {2, 3}},      // two entries of that exact name
      {"Smith", {}},              // only the beginning of a name counts
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(addrbook::NameCandidates(c.name, book), c.expected) << c.name;
}

}  // namespace
