/*
 * Checks how a whole header block is turned into MAPI properties, recipients and kept header
 * lines. Walk sets up the property slots and the recipient list, runs MapHeadersToProperties over
 * the block, copies out what outlives the call, and then lets a lambda look at the slots. The
 * slots are addressed by row number, either through a named constant or as a plain index. All
 * memory comes from the counting fake allocators, so a leak in any walk fails the test.
 */
#include "fake_mapi.h"
#include "header_table.h"
#include "header_walk.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

class HeaderWalk : public ::testing::Test {
 protected:
  // By now the property and recipient objects of each Walk are gone, so a root block still
  // registered was not freed by its owner.
  void TearDown() override { EXPECT_TRUE(fake::Roots().empty()); }

  struct Walked {
    std::vector<std::string> lines;
    std::vector<ULONG> groups;  // recipient types in order
    std::vector<ULONG> groupSizes;
  };
  // Walks the block and hands the slots to check.
  template <class Check>
  Walked Walk(const std::string& text, Check check) {
    HeaderProperties props(fake::kAllocators, context_);
    EXPECT_TRUE(props.Allocate());
    RecipientList recipients(fake::kAllocators);
    MimeBodyPart top;
    std::string block = text;
    MapHeadersToProperties(block, false, props, {}, recipients, top, fake::kAllocators, context_);
    Walked walked;
    const SPropValue& lines = props.Values()[kRowMimeHeaderLines];
    // IsSet is asked first because the value of an unset slot must not be read as an array. The
    // lines are copied into strings, as their memory goes away with props.
    for (ULONG i = 0; props.IsSet(kRowMimeHeaderLines) && i < lines.Value.MVbin.cValues; ++i)
      walked.lines.emplace_back(reinterpret_cast<char*>(lines.Value.MVbin.lpbin[i].lpb));
    for (ULONG i = 0; i < recipients.Count(); ++i) {
      walked.groups.push_back(recipients.List()->aComponents[i]->ulRecipType);
      walked.groupSizes.push_back(recipients.List()->aComponents[i]->cEntries);
    }
    // Runs while props is still alive; the check must not keep pointers into it.
    check(props);
    return walked;
  }
  // The marker text lets a comparison with an unset slot fail with a readable message instead of
  // following a pointer that is not there.
  static std::string Text(const HeaderProperties& props, int slot) {
    return props.IsSet(slot) ? props.Values()[slot].Value.lpszA : "<unset>";
  }

  RecordingHost host_;
  MimeContext context_{&host_, 0, true};
};

TEST_F(HeaderWalk, ResentFieldsGiveTheRecipients) {
  Walked walked = Walk("Resent-To: r@x.org\r\nTo: Ann <a@x.org>, b@x.org\r\nCc: c@x.org\r\n", [](HeaderProperties& p) {
    EXPECT_EQ(Text(p, 38), "r@x.org");  // PR_DISPLAY_TO
    EXPECT_EQ(Text(p, 39), "<unset>");
    // A name is shown where the field has one and the address otherwise, joined by "; ". To and Cc
    // still fill their own slots here, but only the one Resent-To address becomes a recipient.
    EXPECT_EQ(Text(p, 26), "Ann; b@x.org");
    EXPECT_EQ(Text(p, 27), "c@x.org");
  });
  EXPECT_EQ(walked.groups, std::vector<ULONG>{MAPI_TO});
  EXPECT_EQ(walked.groupSizes, std::vector<ULONG>{1});
}

TEST_F(HeaderWalk, OriginatorsAndDates) {
  Walk(
      "From: Barry <b@x.org>\r\nSender: s@x.org\r\nDate: Fri, 20 Apr 2001 19:35:02 -0400\r\n"
      "Resent-Date: Sat, 21 Apr 2001 10:00:00 +0000\r\n",
      [](HeaderProperties& p) {
        // Sender comes later in the block, so this also shows that the last field does not simply
        // win.
        EXPECT_EQ(Text(p, 50), "Barry");  // From wins over Sender
        EXPECT_EQ(Text(p, 53), "Barry");
        EXPECT_TRUE(p.IsSet(kRowClientSubmitTime));
        EXPECT_TRUE(p.IsSet(kRowOriginalSubmitTime));
        // Without a resent field the Resent-Date is kept as a line only: both times are the Date's.
        EXPECT_EQ(p.Values()[kRowClientSubmitTime].Value.ft.dwLowDateTime,
                  p.Values()[kRowOriginalSubmitTime].Value.ft.dwLowDateTime);
      });
  Walk(
      "Resent-To: r@x.org\r\nDate: Fri, 20 Apr 2001 19:35:02 -0400\r\nResent-Date: Sat, 21 Apr 2001 10:00:00 +0000\r\n"
      "Resent-Date: Sun, 22 Apr 2001 10:00:00 +0000\r\n",
      [](HeaderProperties& p) {
        const FILETIME& client = p.Values()[kRowClientSubmitTime].Value.ft;
        const FILETIME& original = p.Values()[kRowOriginalSubmitTime].Value.ft;
        // The two halves are joined before subtracting, since the low half alone wraps after about
        // 429 seconds.
        uint64_t clientTime = (uint64_t(client.dwHighDateTime) << 32) | client.dwLowDateTime;
        uint64_t originalTime = (uint64_t(original.dwHighDateTime) << 32) | original.dwLowDateTime;
        // The second Resent-Date lies 34 h 24 min 58 s after the Date.
        EXPECT_EQ(clientTime - originalTime, (34 * 3600ull + 24 * 60 + 58) * 10000000);
      });
}

TEST_F(HeaderWalk, PriorityAndSensitivity) {
  Walk("Priority: urgent\r\nSensitivity: Private\r\n", [](HeaderProperties& p) {
    // Priority and X-MAPI-Priority share this slot, and its tag tells which of them filled it.
    // When both are present, X-MAPI-Priority keeps the slot.
    EXPECT_EQ(p.Values()[kRowMapiPriority].ulPropTag, ULONG(PR_PRIORITY));
    EXPECT_EQ(p.Values()[kRowMapiPriority].Value.l, 1);
    EXPECT_EQ(p.Values()[kRowMapiSensitivity].Value.l, 2);
  });
  Walk("X-MAPI-Priority: 1\r\nPriority: urgent\r\n",
       [](HeaderProperties& p) { EXPECT_NE(p.Values()[kRowMapiPriority].ulPropTag, ULONG(PR_PRIORITY)); });
  Walk("Priority: Non-Urgent\r\n", [](HeaderProperties& p) { EXPECT_EQ(p.Values()[kRowMapiPriority].Value.l, -1); });
  MimeContext warnings(&host_, 0, false);
  // Unknown words do not fail: the priority falls back to 0 and the sensitivity to 1, each with a
  // warning box.
  EXPECT_EQ(PriorityFromText("soon", warnings), 0);
  EXPECT_EQ(SensitivityFromText("secret", warnings), 1);
  EXPECT_EQ(host_.Texts(MimeBoxKind::Warning),
            (std::vector<std::string>{"Unknown priority detected - Treating as normal.",
                                      "Unknown sensitivity detected - Assuming Personal"}));
}

TEST_F(HeaderWalk, ReceiptRequests) {
  Walk("Read-Receipt-To: a@x.org\r\nReturn-Receipt-To: b@x.org\r\n", [](HeaderProperties& p) {
    // Each request field sets only a flag that is checked here, and the two flags lie in separate
    // slots.
    EXPECT_EQ(p.Values()[kRowReadReceipt].Value.b, 1);
    EXPECT_EQ(p.Values()[kRowDeliveryReceipt].Value.b, 1);
  });
}

TEST_F(HeaderWalk, EveryLineKeptOnce) {
  const std::string block =
      "Received: one\r\nSubject: s\r\nX-MAPI-DisplayTo: Ann\r\nReceived: two\r\n\tfolded\r\nTo: a@x.org\r\n";
  Walked walked = Walk(block, [](HeaderProperties& p) { EXPECT_EQ(Text(p, 33), "s"); });
  std::vector<std::string> sorted = walked.lines;
  // Sorted because the order in which the lines are kept is not what is tested. A folded field
  // stays one entry with its line break inside, both Received lines survive, and the final line
  // break of each is cut off.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"Received: one", "Received: two\r\n\tfolded", "Subject: s", "To: a@x.org",
                                              "X-MAPI-DisplayTo: Ann"}));
}

}  // namespace

}  // namespace mime
