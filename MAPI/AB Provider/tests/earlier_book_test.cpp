// The earlier version's text address books and what importing one adds.
#include <gtest/gtest.h>

#include "earlier_book.h"

namespace {

using namespace book;

TEST(EarlierBook, LinesAreSplitAtTheTabAndCut) {
  // The literal is split after \x01 because the A of "Ann" is a hex digit and would otherwise
  // become part of the escape.
  std::string text =
      "\r\n\x01"
      "Ann\tann@x\r\n\r\nBob only\n" +
      std::string(600, 'n') + "\t" + "x";
  std::vector<EarlierLine> lines = ReadEarlierLines(text);
  // Empty lines are dropped, and so is the control byte before the first name, which leaves three
  // lines.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].name, "Ann");
  EXPECT_EQ(lines[0].address, "ann@x");
  EXPECT_EQ(lines[1].name, "Bob only");
  EXPECT_EQ(lines[1].address, "");
  // With no tab found, the whole line counts as the name, and that is cut to 250 characters.
  EXPECT_EQ(lines[2].name, std::string(250, 'n'));  // the tab lies past the 500 bytes examined
  EXPECT_EQ(lines[2].address, "");
}

// An address in angle brackets wins over the text around it, a comment in nested parentheses is
// dropped, and of several plain words the last one is taken.
TEST(EarlierBook, AddressesAndNamesAreConverted) {
  struct Case {
    const char* raw;
    const char* address;
    bool doubtful;
  } cases[] = {
      {"Ann Smith <ann@one.example>", "ann@one.example", false},
      {"ann@one.example (Ann (work) Smith)", "ann@one.example", false},
      {"old words ann@one.example", "ann@one.example", false},
      {"ann@one.example> <x@y>", "x@y", true},
      {"  plain@one.example  ", "plain@one.example", false},
  };
  for (const Case& c : cases) {
    bool doubtful = false;
    EXPECT_EQ(ConvertEarlierAddress(c.raw, &doubtful), c.address) << c.raw;
    EXPECT_EQ(doubtful, c.doubtful) << c.raw;
  }
  // Quotes, angle brackets and outer blanks are stripped from names, while the blank inside stays.
  EXPECT_EQ(ConvertEarlierName("  \"Ann Smith\" "), "Ann Smith");
  EXPECT_EQ(ConvertEarlierName("<Ann>"), "Ann");
  EXPECT_EQ(ConvertEarlierName(" Ann "), "Ann");
}

// The address alone decides whether a line is already held: "Ann" and "Ann S" differ, but their
// addresses are equal apart from case.
TEST(EarlierBook, AnAddressHeldInOtherCaseIsSkipped) {
  std::vector<BookRecord> held = {MakeMailUserRecord("Ann S", "Ann@One.Example")};
  ImportPlan plan = PlanImport(held, "Ann\tann@one.example\r\nBob\tBob <bob@one.example>\r\nOdd\tx> y\r\n");
  EXPECT_EQ(plan.processed, 3);
  // Three lines give four steps, because the doubtful line is reported first and then added as
  // well.
  ASSERT_EQ(plan.steps.size(), 4u);
  EXPECT_EQ(plan.steps[0].kind, ImportStep::kAlreadyHeld);
  // The step carries the name of the record already held, not the one in the imported line.
  EXPECT_EQ(plan.steps[0].heldName, "Ann S");
  EXPECT_EQ(plan.steps[1].kind, ImportStep::kAdded);
  EXPECT_EQ(plan.steps[2].kind, ImportStep::kDoubtfulAddress);
  // The doubtful step keeps the address as it was read, while the record added for it holds the
  // converted "y".
  EXPECT_EQ(plan.steps[2].address, "x> y");
  EXPECT_EQ(plan.steps[3].kind, ImportStep::kAdded);
  ASSERT_EQ(plan.added.size(), 2u);
  EXPECT_EQ(RecordName(plan.added[0]), "Bob");
  EXPECT_EQ(RecordAddress(plan.added[0]), "bob@one.example");
  EXPECT_EQ(RecordAddress(plan.added[1]), "y");
}

}  // namespace
