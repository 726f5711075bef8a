// The saving direction on messages of the stand-in store: the header in both modes, the body's parts and
// their encodings, and what the loading direction makes of the text again.
#include "modal.h"
#include "saving_fixture.h"

namespace {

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
  std::string saved = Save(m, false);
  std::string sent = Save(m, true);
  std::cout << saved << "\n-----\n" << sent;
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
