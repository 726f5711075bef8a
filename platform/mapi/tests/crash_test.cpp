// A write that stops at any byte (as when the process dies there) leaves the store as it was before the
// operation or after it, and the store reopens cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "store_fixture.h"

using namespace mapistore;

namespace {

std::string Describe(const Store& s) {
  std::ostringstream out;
  std::vector<uint64_t> pending{kRootFolder};
  while (!pending.empty()) {
    uint64_t f = pending.back();
    pending.pop_back();
    out << "F" << f << "<" << s.folder(f)->parent << ":" << s.folder(f)->props.Text(PR_DISPLAY_NAME);
    for (const SortKey& k : s.folder(f)->contents_sort) out << "/" << k.tag;
    out << ";";
    for (uint64_t m : s.MessagesIn(f)) {
      MessageContent c;
      out << "M" << m << (s.LoadContent(m, c) == S_OK ? c.props.Text(PR_SUBJECT) : "?") << ";";
    }
    for (uint64_t c : s.Children(f)) pending.push_back(c);
  }
  return out.str();
}

struct Operation {
  const char* name;
  std::function<SCODE(Store&)> run;
};

class CrashTest : public StoreDirTest {
 protected:
  // The base store: a folder with a subfolder and messages in several places.
  void MakeBase() {
    auto s = OpenStore();
    ASSERT_EQ(s->CreateFolder(kRootFolder, "Work", "", work_), S_OK);
    ASSERT_EQ(s->CreateFolder(work_, "Sub", "", sub_), S_OK);
    for (int i = 0; i < 3; ++i) {
      uint64_t id = s->NewMessageNumber();
      ASSERT_EQ(s->SaveMessage(id, i == 2 ? sub_ : kInTray, SimpleMessage("m" + std::to_string(i)), false), S_OK);
      messages_.push_back(id);
    }
  }

  // (mingw's copy_file does not overwrite.)
  void RestoreBase(const std::string& base) {
    std::ifstream in(base, std::ios::binary);
    std::ofstream out(DataFile(), std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
  }

  uint64_t work_ = 0, sub_ = 0;
  std::vector<uint64_t> messages_;
};

TEST_F(CrashTest, EveryCutOfEveryOperationLeavesBeforeOrAfter) {
  MakeBase();
  std::string base = dir_ + "/base.dat";
  std::filesystem::copy_file(DataFile(), base);

  const std::vector<Operation> operations = {
      {"save new", [&](Store& s) { return s.SaveMessage(s.NewMessageNumber(), kInTray, SimpleMessage("new"), true); }},
      {"save again", [&](Store& s) { return s.SaveMessage(messages_[0], kInTray, SimpleMessage("changed"), false); }},
      {"move",
       [&](Store& s) {
         uint32_t d;
         return s.CopyMessages(kInTray, {messages_[0], messages_[1]}, sub_, true, d);
       }},
      {"copy",
       [&](Store& s) {
         uint32_t d;
         return s.CopyMessages(kInTray, {messages_[0], messages_[1]}, sub_, false, d);
       }},
      {"delete",
       [&](Store& s) {
         uint32_t d;
         return s.DeleteMessages(kInTray, {messages_[0], messages_[1]}, d);
       }},
      {"create folder",
       [&](Store& s) {
         uint64_t id;
         return s.CreateFolder(kRootFolder, "New", "", id);
       }},
      {"copy folder", [&](Store& s) { return s.CopyFolder(work_, kInTray, "", false); }},
      {"rename folder", [&](Store& s) { return s.CopyFolder(work_, kRootFolder, "Renamed", true); }},
      {"delete folder", [&](Store& s) { return s.DeleteFolder(kRootFolder, work_, DEL_MESSAGES | DEL_FOLDERS); }},
      {"sort",
       [&](Store& s) {
         return s.SaveContentsSort(kRootFolder, {{PR_MESSAGE_DELIVERY_TIME, 0}}, true);
       }},
  };

  for (const Operation& op : operations) {
    RestoreBase(base);
    std::string before, after;
    uint64_t base_size = std::filesystem::file_size(DataFile());
    {
      auto s = OpenStore();
      before = Describe(*s);
      ASSERT_EQ(op.run(*s), S_OK) << op.name;
      after = Describe(*s);
    }
    uint64_t record = std::filesystem::file_size(DataFile()) - base_size;
    ASSERT_NE(before, after) << op.name;
    // Every cut for small records, some hundred spread over a large one; the last cut lets the whole record
    // through and fails the flush.
    uint64_t step = std::max<uint64_t>(1, record / 200);
    for (uint64_t cut = 0; cut <= record; cut += (cut + step > record && cut != record) ? record - cut : step) {
      RestoreBase(base);
      {
        auto s = OpenStore();
        SetWriteBudget(static_cast<int64_t>(cut));
        EXPECT_EQ(op.run(*s), MAPI_E_DISK_ERROR) << op.name << " cut " << cut;
        SetWriteBudget(-1);
      }
      auto s = OpenStore();
      ASSERT_TRUE(s) << op.name << " cut " << cut;
      std::string now = Describe(*s);
      EXPECT_TRUE(now == before || (cut == record && now == after)) << op.name << " cut " << cut;
      // The reopened store takes further writes.
      uint64_t id;
      EXPECT_EQ(s->CreateFolder(kRootFolder, "Later", "", id), S_OK) << op.name << " cut " << cut;
      if (cut == record) break;
    }
  }
}

// With a checkpoint written after the operation, a cut inside the operation's record leaves the store as
// before (or after, when the whole record got through and only the flush failed); a cut inside the checkpoint
// leaves the operation done (its call returned S_OK), and the next open drops what there is of the checkpoint.
TEST_F(CrashTest, ACutInsideTheCheckpointAfterAnOperationKeepsTheOperation) {
  MakeBase();
  std::string base = dir_ + "/base.dat";
  std::filesystem::copy_file(DataFile(), base);
  auto save = [&](Store& s) { return s.SaveMessage(s.NewMessageNumber(), kInTray, SimpleMessage("new"), true); };
  std::string before, after;
  uint64_t base_size = std::filesystem::file_size(DataFile()), written;
  SetCheckpointGap(1, 1);
  {
    auto s = OpenStore();
    before = Describe(*s);
    ASSERT_EQ(save(*s), S_OK);
    after = Describe(*s);
  }
  written = std::filesystem::file_size(DataFile()) - base_size;
  int kept = 0;
  for (uint64_t cut = 0; cut < written; cut += 7) {
    RestoreBase(base);
    SCODE sc;
    {
      auto s = OpenStore();
      SetWriteBudget(static_cast<int64_t>(cut));
      sc = save(*s);
      SetWriteBudget(-1);
    }
    auto s = OpenStore();
    ASSERT_TRUE(s) << "cut " << cut;
    std::string now = Describe(*s);
    EXPECT_TRUE(now == after || (sc != S_OK && now == before)) << "cut " << cut;
    EXPECT_TRUE(s->DamageReport().empty()) << "cut " << cut;
    kept += sc == S_OK;
  }
  SetCheckpointGap(0);
  EXPECT_GT(kept, 0);  // some cuts fell into the checkpoint
}

}  // namespace
