// A store that the first layout wrote (folders, messages with recipients, an attachment or an embedded message,
// a copy, a move, a deletion, a second save, a sort, a rename, and held inbound mail) opens as it was: read-only
// as it is, and at the first writable open written again in the current layout, its old file kept as STORE.V1.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "store_fixture.h"

using namespace mapistore;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

uint64_t FolderNamed(const Store& s, uint64_t parent, const std::string& name) {
  for (uint64_t f : s.Children(parent))
    if (s.folder(f)->props.Text(PR_DISPLAY_NAME) == name) return f;
  return 0;
}

std::set<std::string> Subjects(const Store& s, uint64_t folder) {
  std::set<std::string> out;
  for (uint64_t id : s.MessagesIn(folder)) {
    MessageContent m;
    EXPECT_EQ(s.LoadContent(id, m), S_OK);
    out.insert(m.props.Text(PR_SUBJECT));
  }
  return out;
}

class UpgradeTest : public StoreDirTest {
 protected:
  void SetUp() override {
    StoreDirTest::SetUp();
    old = ReadFile("first_layout_store.dat");
    ASSERT_FALSE(old.empty());
    std::ofstream(DataFile(), std::ios::binary) << old;
  }

  // What the old store holds, whichever layout it is read from now.
  void ExpectTheOldStore(const Store& s, bool held_delivered) {
    uint64_t projects = FolderNamed(s, kRootFolder, "Projects");
    ASSERT_NE(projects, 0u);
    EXPECT_EQ(s.folder(projects)->props.Text(PR_COMMENT), "the work folder");
    uint64_t sub = FolderNamed(s, projects, "Sub");
    ASSERT_NE(sub, 0u);
    std::set<std::string> intray = {"m0", "m2 changed"};
    if (held_delivered) intray.insert("held");
    EXPECT_EQ(Subjects(s, kInTray), intray);
    EXPECT_EQ(Subjects(s, projects), (std::set<std::string>{"m3", "m5"}));
    EXPECT_EQ(Subjects(s, sub), (std::set<std::string>{"m0", "m1"}));
    EXPECT_EQ(s.MessagesIn(kHeldMessages).size(), held_delivered ? 0u : 1u);
    EXPECT_EQ(s.folder(kRootFolder)->contents_sort.size(), 1u);
    // Contents whole: recipients, an attachment's data, an embedded message; summaries and the queue.
    for (uint64_t id : s.MessagesIn(projects)) {  // m3 and m5: data of 1003 and 1005 bytes
      MessageContent m;
      ASSERT_EQ(s.LoadContent(id, m), S_OK);
      ASSERT_EQ(m.attachments.size(), 1u);
      ASSERT_EQ(m.recipients.size(), 1u);
      const Prop* data = m.attachments[0].props.FindTag(PR_ATTACH_DATA_BIN);
      ASSERT_TRUE(data);
      EXPECT_EQ(data->bytes.size(), 1000u + static_cast<size_t>(m.props.Text(PR_SUBJECT)[1] - '0'));
      EXPECT_EQ(s.Summary(id).Text(PR_SUBJECT), m.props.Text(PR_SUBJECT));
    }
    MessageContent zero;
    for (uint64_t id : s.MessagesIn(sub)) {
      ASSERT_EQ(s.LoadContent(id, zero), S_OK);
      if (zero.props.Text(PR_SUBJECT) == "m0") {
        EXPECT_EQ(zero.attachments[0].embedded.at(0).props.Text(PR_SUBJECT), "inner of m0");
      }
    }
    ASSERT_EQ(s.Submitted().size(), 1u);
    EXPECT_EQ(s.Summary(*s.Submitted().begin()).Text(PR_SUBJECT), "m3");
  }

  std::string old;
};

TEST_F(UpgradeTest, ReadOnlyTheOldFileIsReadAsItIs) {
  auto s = OpenStore(false);
  ASSERT_TRUE(s);
  ExpectTheOldStore(*s, false);
  EXPECT_TRUE(s->CheckWholeFile());
  EXPECT_EQ(ReadFile(DataFile()), old);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/STORE.V1"));
}

TEST_F(UpgradeTest, TheFirstWritableOpenWritesItAgainAndKeepsTheOldFile) {
  StoreUid uid;
  memcpy(uid.b, old.data() + 12, sizeof(uid.b));
  {
    auto s = OpenStore();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->uid() == uid);  // entry identifiers stay valid
    ExpectTheOldStore(*s, true);
    uint64_t id;
    EXPECT_EQ(s->CreateFolder(kRootFolder, "After", "", id), S_OK);
  }
  EXPECT_EQ(ReadFile(dir_ + "/STORE.V1"), old);
  std::string now = ReadFile(DataFile());
  EXPECT_EQ(now.compare(0, 8, "CVMSTOR2"), 0);
  auto s = OpenStore();
  ASSERT_TRUE(s);
  ExpectTheOldStore(*s, true);
  EXPECT_NE(FolderNamed(*s, kRootFolder, "After"), 0u);
  EXPECT_TRUE(s->CheckWholeFile());
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/STORE.V01"));  // converted once
}

TEST_F(UpgradeTest, DamageInTheOldFileLeavesItAsItIs) {
  std::string damaged = old;
  damaged[200] ^= 0x40;
  std::ofstream(DataFile(), std::ios::binary | std::ios::trunc) << damaged;
  std::unique_ptr<Store> s;
  EXPECT_EQ(Store::Open(dir_, true, s), MAPI_E_CORRUPT_DATA);
  EXPECT_EQ(ReadFile(DataFile()), damaged);
  // Its size field pointing past the end: not taken for a write a crash cut short, as records follow.
  damaged = old;
  damaged[32 + 7] ^= 0x01;
  EXPECT_EQ(Store::Verify(damaged), MAPI_E_CORRUPT_DATA);
  // The last record cut short is that.
  EXPECT_EQ(Store::Verify(old.substr(0, old.size() - 10)), S_OK);
}

}  // namespace
