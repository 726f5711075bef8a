// Damage to the data file costs at most what the damaged bytes held, and is reported: a store of 50 messages
// (attachments, an embedded message, folders, moves, copies, deletions, checkpoints) read after every flip of
// the bytes of several records, runs of bytes, the header, and cuts at every record boundary and inside
// records. A cut leaves the store as it was up to the cut; anything else is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "record_format.h"
#include "store_fixture.h"

using namespace mapistore;

namespace {

struct MessageWas {
  uint64_t folder = 0;
  std::string content;
};

struct Snapshot {
  std::map<uint64_t, std::pair<uint64_t, std::string>> folders;  // id: parent, name
  std::map<uint64_t, MessageWas> messages;
  bool operator==(const Snapshot& o) const {
    if (folders != o.folders || messages.size() != o.messages.size()) return false;
    for (const auto& m : messages) {
      auto other = o.messages.find(m.first);
      if (other == o.messages.end() || other->second.folder != m.second.folder ||
          other->second.content != m.second.content)
        return false;
    }
    return true;
  }
};

Snapshot Take(const Store& s) {
  Snapshot shot;
  std::vector<uint64_t> pending{kRootFolder};
  while (!pending.empty()) {
    uint64_t f = pending.back();
    pending.pop_back();
    shot.folders[f] = {s.folder(f)->parent, s.folder(f)->props.Text(PR_DISPLAY_NAME)};
    for (uint64_t m : s.MessagesIn(f)) {
      MessageContent c;
      shot.messages[m] = {f, s.LoadContent(m, c) == S_OK ? SerializeContent(c) : "unreadable"};
    }
    for (uint64_t c : s.Children(f)) pending.push_back(c);
  }
  return shot;
}

// A record of the clean file and the objects it changes.
struct RecordAt {
  uint64_t at = 0, end = 0;
  uint8_t kind = 0;
  std::set<uint64_t> messages, folders;
};

std::vector<RecordAt> Records(const std::string& image) {
  std::vector<RecordAt> out;
  ImageSource source(image);
  RecordReader reader(source, 64);
  for (Found f = reader.Next(); f.what == Found::kRecord; f = reader.Next()) {
    RecordAt r{f.at, f.end, f.kind, {}, {}};
    std::vector<Op> ops;
    if (f.kind != kCheckpointKind && DecodeOps(f.payload, f.payload_size, f.at + kHeadSize, ops))
      for (const Op& op : ops) {
        if (op.code == kPutFolder || op.code == kDeleteFolder) {
          r.folders.insert(op.id);
        } else {
          r.messages.insert(op.id);
          if (op.code == kCopyMessage) r.messages.insert(op.other);
        }
      }
    out.push_back(r);
  }
  return out;
}

// "message 5" names message 5, not 50.
bool Names(const std::string& text, const std::string& what, uint64_t n) {
  std::string key = what + " " + std::to_string(n);
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
    if (at + key.size() == text.size() || !isdigit(static_cast<unsigned char>(text[at + key.size()]))) return true;
  return false;
}

class DamageTest : public StoreDirTest {
 protected:
  void SetUp() override {
    StoreDirTest::SetUp();
    SetCheckpointGap(24 << 10, 8);
    MakeStore();
    SetCheckpointGap(0);
    std::ifstream in(DataFile(), std::ios::binary);
    clean.assign(std::istreambuf_iterator<char>(in), {});
    records = Records(clean);
    std::unique_ptr<Store> s;
    ASSERT_EQ(Store::Verify(clean, &s), S_OK);
    was = Take(*s);
  }

  void MakeStore() {
    auto s = OpenStore();
    uint64_t work, sub, archive;
    ASSERT_EQ(s->CreateFolder(kRootFolder, "Work", "", work), S_OK);
    ASSERT_EQ(s->CreateFolder(work, "Sub", "", sub), S_OK);
    ASSERT_EQ(s->CreateFolder(kRootFolder, "Archive", "", archive), S_OK);
    const uint64_t folders[] = {kInTray, work, sub, archive};
    std::vector<uint64_t> ids;
    for (int i = 0; i < 50; ++i) {
      MessageContent m = SimpleMessage("m" + std::to_string(i));
      m.props.Set(Prop::Text(PR_BODY, std::string(200 + 37 * (i % 7), static_cast<char>('a' + i % 26))));
      PropBag to;
      to.Set(Prop::Number(PR_ROWID, 1));
      to.Set(Prop::Text(PR_DISPLAY_NAME, "Reader " + std::to_string(i)));
      m.recipients.push_back(to);
      Attachment a;
      a.number = 1;
      a.props.Set(Prop::Number(PR_ATTACH_METHOD, i % 7 ? ATTACH_BY_VALUE : ATTACH_EMBEDDED_MSG));
      if (i % 7)
        a.props.Set(Prop::Binary(PR_ATTACH_DATA_BIN, std::string(100 + i, static_cast<char>(i))));
      else
        a.embedded.push_back(SimpleMessage("inner " + std::to_string(i)));
      m.attachments.push_back(a);
      uint64_t id = s->NewMessageNumber();
      ASSERT_EQ(s->SaveMessage(id, folders[i % 4], m, false), S_OK);
      ids.push_back(id);
    }
    uint32_t done;
    ASSERT_EQ(s->CopyMessages(kInTray, {ids[0], ids[4]}, archive, false, done), S_OK);
    ASSERT_EQ(s->CopyMessages(kInTray, {ids[8]}, sub, true, done), S_OK);
    ASSERT_EQ(s->DeleteMessages(work, {ids[1], ids[5]}, done), S_OK);
    ASSERT_EQ(s->CopyFolder(archive, kRootFolder, "Old mail", true), S_OK);
    ASSERT_EQ(s->SaveMessage(ids[2], sub, SimpleMessage("m2 again"), false), S_OK);
  }

  // What the report must say of each change: every message or folder that is missing, elsewhere or different
  // is named, or lies in a record the report names by its offset or inside a span it names.
  void ExpectExplained(const Snapshot& now, const std::vector<std::string>& report, const std::string& label) {
    std::string text;
    for (const std::string& line : report) text += line + "\n";
    auto in_named_record = [&](bool message, uint64_t id) {
      for (const RecordAt& r : records) {
        if (!(message ? r.messages : r.folders).count(id)) continue;
        if (Names(text, "byte", r.at)) return true;
        for (size_t line = text.find(" bytes at byte "); line != std::string::npos;
             line = text.find(" bytes at byte ", line + 1)) {
          size_t start = text.rfind('\n', line) + 1;
          uint64_t n = std::stoull(text.substr(start)), at = std::stoull(text.substr(line + 15));
          if (at < r.end && r.at < at + n) return true;
        }
      }
      return false;
    };
    for (const auto& m : was.messages) {
      auto got = now.messages.find(m.first);
      bool same =
          got != now.messages.end() && got->second.folder == m.second.folder && got->second.content == m.second.content;
      if (!same) {
        EXPECT_TRUE(Names(text, "message", m.first) || in_named_record(true, m.first))
            << label << ": message " << m.first << " changed without a word\n"
            << text;
      }
    }
    for (const auto& m : now.messages)
      if (!was.messages.count(m.first)) {
        EXPECT_TRUE(Names(text, "message", m.first) || in_named_record(true, m.first))
            << label << ": message " << m.first << " is back without a word\n"
            << text;
      }
    for (const auto& f : was.folders) {
      auto got = now.folders.find(f.first);
      if (got == now.folders.end() || got->second != f.second) {
        EXPECT_TRUE(Names(text, "folder", f.first) || in_named_record(false, f.first))
            << label << ": folder " << f.first << " changed without a word\n"
            << text;
      }
    }
  }

  // The damaged image read in memory: a cut is a cut (the store as it was before the cut, no report);
  // anything else is reported, and every change it made is explained. The whole-file check finds it too.
  // Zeros to the end of the file within the last record look like its write cut short by a crash (the system
  // gave the file the space, the data never reached it): `last_may_drop` lets it go without a word.
  void ReadDamaged(const std::string& image, const std::string& label, bool cut, bool last_may_drop = false) {
    std::unique_ptr<Store> s;
    SCODE sc = Store::Verify(image, &s);
    ASSERT_TRUE(sc == S_OK || sc == MAPI_W_ERRORS_RETURNED) << label << ": " << std::hex << sc;
    Snapshot now = Take(*s);
    std::vector<std::string> report = s->DamageReport();
    if (cut || (last_may_drop && report.empty() && now == BeforeCut(records.back().at))) {
      EXPECT_TRUE(report.empty()) << label << ": " << report.front();
      EXPECT_TRUE(now == BeforeCut(cut ? image.size() : records.back().at))
          << label << ": a cut is not what was before it";
      return;
    }
    s->CheckWholeFile();
    report = s->DamageReport();
    EXPECT_FALSE(report.empty()) << label << ": damage that nobody reports";
    ExpectExplained(now, report, label);
  }

  Snapshot BeforeCut(uint64_t cut) {
    uint64_t boundary = 64;
    for (const RecordAt& r : records)
      if (r.end <= cut) boundary = r.end;
    std::string prefix = clean.substr(0, boundary);
    std::unique_ptr<Store> s;
    EXPECT_EQ(Store::Verify(prefix, &s), S_OK);
    return Take(*s);
  }

  // The same image through a writable open. Damage that the open meets: the damaged file is kept aside as it
  // was and the store written again. Damage only in bytes before the newest checkpoint is not met by an open;
  // the file then stays as it is, and a message whose content it hit reports itself when read. A cut is taken
  // back to the last whole record; never is a whole record cut off.
  void OpenDamaged(const std::string& image, const std::string& label, bool cut, bool last_may_drop = false) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    {
      std::ofstream out(DataFile(), std::ios::binary);
      out << image;
    }
    std::unique_ptr<Store> s;
    SCODE sc = Store::Open(dir_, true, s);
    ASSERT_TRUE(sc == S_OK || sc == MAPI_W_ERRORS_RETURNED) << label;
    Snapshot now = Take(*s);
    std::vector<std::string> report = s->DamageReport();
    s.reset();
    std::string kept = dir_ + "/STORE.BAD", after;
    {
      std::ifstream in(DataFile(), std::ios::binary);
      after.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (cut || (last_may_drop && sc == S_OK && after.size() == records.back().at)) {
      EXPECT_EQ(sc, S_OK) << label;
      EXPECT_FALSE(std::filesystem::exists(kept)) << label;
      EXPECT_EQ(image.compare(0, after.size(), after), 0) << label << ": the file was rewritten";
      EXPECT_TRUE(now == BeforeCut(cut ? image.size() : records.back().at)) << label;
      return;
    }
    if (sc == S_OK) {
      EXPECT_FALSE(std::filesystem::exists(kept)) << label;
      EXPECT_TRUE(after == image) << label << ": the file changed";
      ExpectExplained(now, report, label);
      return;
    }
    ASSERT_TRUE(std::filesystem::exists(kept)) << label;
    std::ifstream in(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), image) << label << ": the kept file differs";
    ExpectExplained(now, report, label);
    // Reopened, the written store holds the same and still reports.
    std::unique_ptr<Store> again;
    ASSERT_EQ(Store::Open(dir_, false, again), MAPI_W_ERRORS_RETURNED) << label;
    EXPECT_TRUE(Take(*again) == now) << label;
  }

  const RecordAt& RecordOfKind(uint8_t kind, size_t nth = 0) {
    for (const RecordAt& r : records)
      if (r.kind == kind && nth-- == 0) return r;
    ADD_FAILURE() << "no record of kind " << int(kind);
    return records.front();
  }

  std::string clean;
  std::vector<RecordAt> records;
  Snapshot was;
};

TEST_F(DamageTest, EveryFlippedByteOfSeveralRecordsIsReportedAndCostsAtMostItsRecord) {
  // Every byte of these; of the section of summaries (large, and like a payload throughout) every fifth.
  struct Chosen {
    const RecordAt* record;
    uint64_t step;
  };
  const Chosen chosen[] = {{&records.front(), 1},
                           {&RecordOfKind(kPutMessage, 20), 1},
                           {&RecordOfKind(kCopyMessage), 1},
                           {&RecordOfKind(kMoveMessage), 1},
                           {&RecordOfKind(kDeleteMessage), 1},
                           {&RecordOfKind(kCheckpointKind, 1), 1},
                           {&RecordOfKind(kSummariesKind), 5},
                           {&records.back(), 1}};
  size_t cases = 0;
  for (const Chosen& c : chosen)
    for (uint64_t at = c.record->at; at < c.record->end; at += c.step)
      for (unsigned char flip : {0x01, 0xFF}) {
        std::string image = clean;
        image[at] = static_cast<char>(image[at] ^ flip);
        std::string label = "byte " + std::to_string(at) + " of the record at " + std::to_string(c.record->at) + " ^ " +
                            std::to_string(flip);
        ReadDamaged(image, label, false);
        if (++cases % 61 == 0) OpenDamaged(image, label, false);
        if (HasFatalFailure()) return;
      }
}

TEST_F(DamageTest, RunsOfDamagedBytesAndTheHeader) {
  struct Run {
    uint64_t at, size;
    char fill;
  };
  std::vector<Run> runs;
  for (uint64_t at = 0; at < 64; ++at) runs.push_back({at, 1, '\x5A'});  // the header's bytes
  runs.push_back({0, 64, '\0'});                                         // both header copies
  for (uint64_t size : {16u, 300u, 5000u})
    for (uint64_t at : {uint64_t{0}, uint64_t{200}, clean.size() / 3, clean.size() / 2, clean.size() - size})
      for (char fill : {'\0', '\x77'}) runs.push_back({at, size, fill});
  for (const Run& run : runs) {
    std::string image = clean;
    std::fill_n(image.begin() + static_cast<long>(run.at), run.size, run.fill);
    if (image == clean) continue;
    std::string label =
        std::to_string(run.size) + " bytes of " + std::to_string(int(run.fill)) + " at " + std::to_string(run.at);
    bool zeros_to_the_end = run.fill == '\0' && run.at + run.size == clean.size();
    ReadDamaged(image, label, false, zeros_to_the_end);
    OpenDamaged(image, label, false, zeros_to_the_end);
    if (HasFatalFailure()) return;
  }
}

TEST_F(DamageTest, ACutAtOrInsideAnyRecordIsTakenBackToTheLastWholeRecord) {
  std::set<uint64_t> cuts;
  for (const RecordAt& r : records) {
    cuts.insert(r.at);
    for (uint64_t inside : {uint64_t{1}, uint64_t{kHeadSize}, (r.end - r.at) / 2, r.end - r.at - 1})
      cuts.insert(r.at + inside);
  }
  cuts.insert(clean.size());
  for (uint64_t cut : cuts) {
    std::string label = "cut at " + std::to_string(cut);
    ReadDamaged(clean.substr(0, cut), label, true);
    OpenDamaged(clean.substr(0, cut), label, true);
    if (HasFatalFailure()) return;
  }
  // Zeros where the system gave the file space that the data never reached.
  std::string zeros = clean + std::string(5000, '\0');
  ReadDamaged(zeros, "zeros after the end", true);
  OpenDamaged(zeros, "zeros after the end", true);
}

}  // namespace
