/*
 * Covers small rules of the client's shell that need no window: path splitting, window title
 * matching, the key sequence for the credits, splash timing and the new mail animation. Times and
 * counters are passed in as plain numbers, so the tests neither wait nor read a clock.
 */
#include <gtest/gtest.h>

#include "access_code.h"
#include "new_mail_schedule.h"
#include "path_text.h"
#include "startup_timing.h"
#include "window_title.h"

namespace {

TEST(PathText, DirectoryPart) {
  // The separator stays on the directory part, so a file name can be appended directly; "C:" gets
  // no backslash, which would change a drive-relative path into one from the root.
  EXPECT_EQ(DirectoryPart("C:\\mail\\anne\\user.prf"), "C:\\mail\\anne\\");
  EXPECT_EQ(DirectoryPart("C:user.prf"), "C:");
  EXPECT_EQ(DirectoryPart("user.prf"), "");
  EXPECT_EQ(WithTrailingBackslash("C:\\mail"), "C:\\mail\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\mail\\"), "C:\\mail\\");
}

TEST(WindowTitle, ListTitlesLoseTheirSuffixOnlyWhenTheyHaveOne) {
  EXPECT_EQ(TrimTrailingBlanks("Store   "), "Store");
  EXPECT_EQ(TrimTrailingBlanks("   "), " ");
  std::string list = "Local : \\IN-TRAY" + std::string(" 3 Messages    ");  // 15 characters
  EXPECT_EQ(ComparisonText(list, 2, "Messages"), "Local : \\IN-TRAY");
  EXPECT_EQ(ComparisonText(list, 0, "Messages"), list);
  EXPECT_EQ(ComparisonText("Messages", 2, "Messages"), "Messages");  // shorter than the suffix
  EXPECT_TRUE(TitleMatches("Local : \\IN-TRAY", "local : \\in-tray", 0));
  // Action 1 needs the whole title but ignores case; action 3 accepts a part of it but is
  // case-sensitive.
  EXPECT_FALSE(TitleMatches("Local : \\IN-TRAY", "Local", 1));
  EXPECT_TRUE(TitleMatches("Local : \\IN-TRAY", "IN-TRAY", 3));
  EXPECT_FALSE(TitleMatches("Local : \\IN-TRAY", "in-tray", 3));
}

TEST(AccessCode, CtrlLettersInOrderOpenTheCredits) {
  AccessCodeTracker code("vorblek");
  // Ctrl with a letter arrives as its place in the alphabet: 'v' is 118, and 118 - 96 = 22.
  auto ctrl = [](char letter) { return static_cast<uintptr_t>(letter - 96); };
  for (char letter : std::string("vorble")) EXPECT_FALSE(code.Feed(ctrl(letter)));
  EXPECT_TRUE(code.Feed(ctrl('k')));
  EXPECT_EQ(code.Position(), 0u);
  // Without Ctrl the characters are the letters themselves and never match.
  for (char letter : std::string("vorblek")) EXPECT_FALSE(code.Feed(static_cast<uintptr_t>(letter)));
  // A wrong letter restarts, and does not count as the first letter even when it is one.
  EXPECT_FALSE(code.Feed(ctrl('v')));
  EXPECT_FALSE(code.Feed(ctrl('o')));
  EXPECT_FALSE(code.Feed(ctrl('v')));
  EXPECT_EQ(code.Position(), 0u);
}

TEST(StartupTiming, TheSplashStandsMoreThan2500Milliseconds) {
  EXPECT_FALSE(SplashHasStood(1000, 3500));  // exactly 2500 ms
  EXPECT_TRUE(SplashHasStood(1000, 3501));
  // Unsigned subtraction carries across the wrap: 0x100 - 0xFFFFFF00 is 0x200, so 512 ms have
  // passed.
  EXPECT_FALSE(SplashHasStood(0xFFFFFF00u, 0x100u));  // across the counter's wrap
  // At exactly 2500 ms one more is left, because the splash must stand longer than that.
  EXPECT_EQ(SplashRemaining(1000, 3500), 1u);
  EXPECT_EQ(SplashRemaining(1000, 4000), 0u);
}

TEST(NewMailSchedule, FlashesBeepAndEnd) {
  int flashes = 0, beeps = 0, reads = 0;
  int end = 0;
  for (int counter = 2; counter <= 40; ++counter) {
    NewMailTickActions a = NewMailTick(counter);
    flashes += a.flash;
    beeps += a.beep;
    reads += a.readSwitches;
    // Keeps the last tick that asks for the end, so a later second request would fail the check
    // for 30.
    if (a.endWithoutVan) end = counter;
  }
  EXPECT_EQ(flashes, 6);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(end, 30);
  EXPECT_EQ(VanStep(1024), 28);
  // The van moves left from the right edge: 1024 - 2 * 28 = 968.
  EXPECT_EQ(VanPosition(1024, 2, 28), 968);
}

}  // namespace
