// The store as JSON.
#include <gtest/gtest.h>

#include <fstream>

#include "store_dump.h"
#include "store_fixture.h"

using namespace mapistore;

namespace {

using DumpTest = StoreDirTest;

TEST_F(DumpTest, FoldersMessagesRecipientsAndAttachmentData) {
  auto s = OpenStore();
  MessageContent m = SimpleMessage("Caf\xe9 \"menu\"");
  PropBag r;
  r.Set(Prop::Number(PR_ROWID, 1));
  r.Set(Prop::Text(PR_DISPLAY_NAME, "Ann"));
  m.recipients.push_back(r);
  Attachment a;
  a.number = 1;
  a.props.Set(Prop::Number(PR_ATTACH_METHOD, ATTACH_BY_VALUE));
  a.props.Set(Prop::Binary(PR_ATTACH_DATA_BIN, "abc"));
  m.attachments.push_back(a);
  ASSERT_EQ(s->SaveMessage(s->NewMessageNumber(), kInTray, m, false), S_OK);
  std::string json = DumpStore(*s, "Local");
  // The literal stands for two backslashes in the JSON text, which a JSON reader turns into the
  // one of \IN-TRAY.
  EXPECT_NE(json.find("\"path\": \"\\\\IN-TRAY\""), std::string::npos);
  EXPECT_NE(json.find("\"0x0037001E\": \"Caf\\u00e9 \\\"menu\\\"\""), std::string::npos);
  EXPECT_NE(json.find("\"0x3001001E\": \"Ann\""), std::string::npos);
  // SHA-256 of "abc".
  EXPECT_NE(json.find("\"size\": 3, \"sha256\": \"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\""),
            std::string::npos);
  EXPECT_EQ(json.find("0x37010102"), std::string::npos);  // the data itself is summed up, not printed
  EXPECT_NE(json.find("\"damage\": []"), std::string::npos);
}

// A message whose content is damaged is listed as unreadable, and the damage is named.
TEST_F(DumpTest, DamageIsNamed) {
  uint64_t id, at;
  {
    auto s = OpenStore();
    id = s->NewMessageNumber();
    ASSERT_EQ(s->SaveMessage(id, kInTray, SimpleMessage("hit"), false), S_OK);
    // The offset is taken while the store is open; the block then closes the store before the file
    // is read.
    at = s->message(id)->content.at;
  }
  std::string image;
  {
    std::ifstream in(DataFile(), std::ios::binary);
    image.assign(std::istreambuf_iterator<char>(in), {});
  }
  // One flipped bit keeps the file's length, so this is damage inside the content and not a cut.
  image[at + 3] ^= 0x10;
  std::unique_ptr<Store> s;
  ASSERT_EQ(Store::Verify(image, &s), MAPI_W_ERRORS_RETURNED);
  std::string json = DumpStore(*s, "Local");
  EXPECT_NE(json.find("\"damage\": [\n    \"The message store file"), std::string::npos) << json;
  // The colon right after the number keeps message 5 from matching message 50.
  EXPECT_NE(json.find("message " + std::to_string(id) + ": a save written at byte"), std::string::npos) << json;
}

}  // namespace
