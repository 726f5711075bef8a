// The message store's operations, kept across reopening.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "crc32.h"
#include "store_fixture.h"

using namespace mapistore;

namespace {

uint64_t FolderNamed(const Store& s, uint64_t parent, const std::string& name) {
  for (uint64_t f : s.Children(parent))
    if (s.folder(f)->props.Text(PR_DISPLAY_NAME) == name) return f;
  return 0;
}

uint64_t AddMessage(Store& s, uint64_t folder, const std::string& subject) {
  uint64_t id = s.NewMessageNumber();
  EXPECT_EQ(s.SaveMessage(id, folder, SimpleMessage(subject), false), S_OK);
  return id;
}

std::string Subject(const Store& s, uint64_t id) {
  MessageContent m;
  EXPECT_EQ(s.LoadContent(id, m), S_OK);
  return m.props.Text(PR_SUBJECT);
}

using StoreTest = StoreDirTest;

// The record checksum folds eight bytes per step; short inputs, tails and long runs must all agree with the
// standard CRC-32 (the values are zlib's).
TEST(RecordChecksum, MatchesTheStandardCrc32) {
  std::string pattern(1000, '\0');
  for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<char>(i * 7 + 3);
  struct Case {
    std::string data;
    uint32_t crc;
  };
  for (const Case& c : {Case{"", 0}, Case{"a", 0xE8B7BE43u}, Case{"123456789", 0xCBF43926u}, Case{pattern, 0x17BC2A46u},
                        Case{pattern.substr(3, 992), 0x90E5A44Au}})
    EXPECT_EQ(Crc32(c.data.data(), c.data.size()), c.crc) << c.data.size() << " bytes";
}

TEST_F(StoreTest, NewStoreHasRootAndTheThreeTraysAndKeepsItsIdentity) {
  StoreUid uid;
  {
    auto s = OpenStore();
    EXPECT_EQ(s->folder(kRootFolder)->props.Text(PR_DISPLAY_NAME), "");
    EXPECT_NE(FolderNamed(*s, kRootFolder, "IN-TRAY"), 0u);
    EXPECT_NE(FolderNamed(*s, kRootFolder, "OUT-TRAY"), 0u);
    EXPECT_NE(FolderNamed(*s, kRootFolder, "SENT"), 0u);
    EXPECT_EQ(s->receive_folder(), FolderNamed(*s, kRootFolder, "IN-TRAY"));
    uid = s->uid();
  }
  auto s = OpenStore();
  EXPECT_TRUE(s->uid() == uid);
  EXPECT_EQ(s->Children(kRootFolder).size(), 3u);
}

TEST_F(StoreTest, SavedMessageComesBackWholeAfterReopening) {
  MessageContent m = SimpleMessage("hello");
  m.props.Set(Prop::Text(PR_BODY, std::string(5000, 'x')));
  PropBag rcpt;
  rcpt.Set(Prop::Number(PR_ROWID, 1));
  rcpt.Set(Prop::Text(PR_DISPLAY_NAME, "Ann"));
  m.recipients.push_back(rcpt);
  Attachment a;
  a.number = 1;
  a.props.Set(Prop::Number(PR_ATTACH_METHOD, ATTACH_EMBEDDED_MSG));
  a.embedded.push_back(SimpleMessage("inner"));
  m.attachments.push_back(a);
  uint64_t id;
  {
    auto s = OpenStore();
    id = s->NewMessageNumber();
    ASSERT_EQ(s->SaveMessage(id, kInTray, m, false), S_OK);
  }
  auto s = OpenStore();
  MessageContent back;
  ASSERT_EQ(s->LoadContent(id, back), S_OK);
  EXPECT_EQ(SerializeContent(back), SerializeContent(m));
  EXPECT_EQ(s->Summary(id).Text(PR_BODY).size(), 255u);  // tables get long texts cut
  EXPECT_EQ(s->message(id)->folder, kInTray);
}

TEST_F(StoreTest, MoveKeepsTheNumberCopyMakesANewOne) {
  auto s = OpenStore();
  uint64_t sent = FolderNamed(*s, kRootFolder, "SENT");
  uint64_t a = AddMessage(*s, kInTray, "a"), b = AddMessage(*s, kInTray, "b");
  uint32_t done = 0;
  EXPECT_EQ(s->CopyMessages(kInTray, {a}, sent, true, done), S_OK);
  EXPECT_EQ(s->message(a)->folder, sent);
  EXPECT_EQ(s->CopyMessages(kInTray, {b}, sent, false, done), S_OK);
  EXPECT_EQ(s->MessagesIn(sent).size(), 2u);
  EXPECT_EQ(s->MessagesIn(kInTray).size(), 1u);
  // Into its own folder: a collision; a message that is not in the source folder is skipped.
  EXPECT_EQ(s->CopyMessages(sent, {a}, sent, true, done), MAPI_E_COLLISION);
  EXPECT_EQ(s->CopyMessages(kInTray, {a, b}, kRootFolder, true, done), MAPI_W_ERRORS_RETURNED);
  EXPECT_EQ(done, 1u);
  s.reset();
  s = OpenStore();
  EXPECT_EQ(s->message(a)->folder, sent);
  EXPECT_EQ(s->message(b)->folder, kRootFolder);
  EXPECT_EQ(Subject(*s, a), "a");
}

TEST_F(StoreTest, DeleteMessagesRemovesThemForGood) {
  auto s = OpenStore();
  uint64_t a = AddMessage(*s, kInTray, "a");
  AddMessage(*s, kInTray, "b");
  uint32_t done;
  EXPECT_EQ(s->DeleteMessages(kInTray, {a}, done), S_OK);
  s.reset();
  s = OpenStore();
  EXPECT_EQ(s->message(a), nullptr);
  EXPECT_EQ(s->MessagesIn(kInTray).size(), 1u);
}

// Inbound mail a transport has saved is in the file but in no folder; delivery puts it in the receive folder
// as new mail, a discard removes it, and what a crash leaves held is delivered at the next open.
TEST_F(StoreTest, HeldMailIsKeptOutOfTheFoldersUntilDeliveredAndACrashDeliversIt) {
  struct NewMail : StoreListener {
    void OnFolderChange(Change, uint64_t, uint64_t) override {}
    void OnMessageChange(Change, uint64_t, uint64_t) override {}
    void OnNewMail(uint64_t, uint64_t) override { ++count; }
    int count = 0;
  } newMail;
  uint64_t delivered, discarded, leftByACrash;
  {
    auto s = OpenStore();
    s->AddListener(&newMail);
    delivered = AddMessage(*s, kHeldMessages, "delivered");
    discarded = AddMessage(*s, kHeldMessages, "discarded");
    leftByACrash = AddMessage(*s, kHeldMessages, "left by a crash");
    EXPECT_TRUE(s->MessagesIn(kInTray).empty());
    EXPECT_EQ(s->SaveMessage(delivered, kInTray, SimpleMessage("delivered"), true), S_OK);
    EXPECT_EQ(s->SaveMessage(delivered, kInTray, SimpleMessage("delivered"), true), S_OK);
    EXPECT_EQ(newMail.count, 1);
    uint32_t done = 0;
    EXPECT_EQ(s->DeleteMessages(kHeldMessages, {discarded}, done), S_OK);
    EXPECT_EQ(s->MessagesIn(kInTray), std::set<uint64_t>{delivered});
    EXPECT_EQ(s->SaveMessage(delivered, kHeldMessages, SimpleMessage("delivered"), false), MAPI_E_OBJECT_DELETED);
    s->RemoveListener(&newMail);
  }
  auto s = OpenStore();
  EXPECT_EQ(s->MessagesIn(kInTray), (std::set<uint64_t>{delivered, leftByACrash}));
  EXPECT_TRUE(s->MessagesIn(kHeldMessages).empty());
  EXPECT_EQ(s->message(discarded), nullptr);
  EXPECT_EQ(Subject(*s, leftByACrash), "left by a crash");
}

// A receipt that a crash kept its transport from writing is written when the held message is delivered at open.
TEST_F(StoreTest, AHeldMessagesReceiptIsWrittenWhenACrashCaughtIt) {
  std::string list = dir_ + "/received.txt";
  { std::ofstream(list, std::ios::binary) << "host login id-0\r\n"; }
  uint64_t caught = 0, written = 0;
  {
    auto s = OpenStore();
    MessageContent m = SimpleMessage("caught");
    m.props.Set(Prop::Text(PR_RECEIPT, list + "\thost login id-1"));
    caught = AddMessage(*s, kHeldMessages, "caught");
    ASSERT_EQ(s->SaveMessage(caught, kHeldMessages, m, false), S_OK);
    m.props.Set(Prop::Text(PR_RECEIPT, list + "\thost login id-0"));  // its transport wrote this one
    written = AddMessage(*s, kHeldMessages, "written");
    ASSERT_EQ(s->SaveMessage(written, kHeldMessages, m, false), S_OK);
  }
  for (int open = 0; open < 2; ++open) {
    auto s = OpenStore();
    EXPECT_EQ(s->MessagesIn(kInTray), (std::set<uint64_t>{caught, written}));
    MessageContent content;
    ASSERT_EQ(s->LoadContent(caught, content), S_OK);
    EXPECT_EQ(content.props.FindTag(PR_RECEIPT), nullptr);
  }
  std::ifstream in(list, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "host login id-0\r\nhost login id-1\r\n");
}

TEST_F(StoreTest, FolderCreateCopyMoveRenameAndDelete) {
  auto s = OpenStore();
  uint64_t work, sub;
  ASSERT_EQ(s->CreateFolder(kRootFolder, "Work", "", work), S_OK);
  EXPECT_EQ(s->CreateFolder(kRootFolder, "work", "", sub), MAPI_E_COLLISION);
  ASSERT_EQ(s->CreateFolder(work, "Sub", "", sub), S_OK);
  uint64_t m = AddMessage(*s, sub, "filed");

  // A destination inside the folder's own subtree is refused.
  EXPECT_EQ(s->CopyFolder(work, sub, "", true), MAPI_E_NO_ACCESS);
  EXPECT_EQ(s->CopyFolder(work, sub, "", false), MAPI_E_NO_ACCESS);
  EXPECT_EQ(s->CopyFolder(work, work, "", false), MAPI_E_NO_ACCESS);
  // Copy: a new subtree with copies of the messages; the original stays.
  ASSERT_EQ(s->CopyFolder(work, kInTray, "", false), S_OK);
  uint64_t copy = FolderNamed(*s, kInTray, "Work");
  ASSERT_NE(copy, 0u);
  uint64_t copy_sub = FolderNamed(*s, copy, "Sub");
  ASSERT_EQ(s->MessagesIn(copy_sub).size(), 1u);
  EXPECT_NE(*s->MessagesIn(copy_sub).begin(), m);
  // A move to its own parent with a new name is a rename; numbers stay.
  ASSERT_EQ(s->CopyFolder(work, kRootFolder, "Projects", true), S_OK);
  EXPECT_EQ(FolderNamed(*s, kRootFolder, "Projects"), work);
  EXPECT_EQ(s->message(m)->folder, sub);

  EXPECT_EQ(s->DeleteFolder(kRootFolder, work, 0), MAPI_E_NO_ACCESS);
  EXPECT_EQ(s->DeleteFolder(kRootFolder, work, DEL_MESSAGES | DEL_FOLDERS), S_OK);
  EXPECT_EQ(s->message(m), nullptr);
  s.reset();
  s = OpenStore();
  EXPECT_EQ(s->folder(work), nullptr);
  EXPECT_EQ(s->folder(sub), nullptr);
  EXPECT_EQ(s->MessagesIn(copy_sub).size(), 1u);
}

TEST_F(StoreTest, SecondWriterIsRefusedAndAReaderMayLook) {
  auto writer = OpenStore();
  std::unique_ptr<Store> second;
  EXPECT_EQ(Store::Open(dir_, true, second), MAPI_E_BUSY);
  std::unique_ptr<Store> reader;
  ASSERT_EQ(Store::Open(dir_, false, reader), S_OK);
  uint64_t id;
  EXPECT_EQ(reader->CreateFolder(kRootFolder, "X", "", id), MAPI_E_NO_ACCESS);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool Mentions(const std::vector<std::string>& report, const std::string& text) {
  for (const std::string& line : report)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// The damaged file is kept aside as it was, the store is written again from what checks, and the report
// stands (read-only opens see it too) until the kept file is removed.
TEST_F(StoreTest, DamageIsKeptAsideAndReportedUntilTheKeptFileIsRemoved) {
  uint64_t a, b, c;
  uint64_t b_at;
  {
    auto s = OpenStore();
    a = AddMessage(*s, kInTray, "a");
    b = AddMessage(*s, kInTray, "b");
    c = AddMessage(*s, kInTray, "c");
    b_at = s->message(b)->content.at;
  }
  std::string damaged = ReadFile(DataFile());
  damaged[b_at + 10] ^= 0x40;
  WriteFile(DataFile(), damaged);

  std::unique_ptr<Store> s;
  ASSERT_EQ(Store::Open(dir_, false, s), MAPI_W_ERRORS_RETURNED);
  EXPECT_EQ(s->message(b), nullptr);
  EXPECT_EQ(Subject(*s, a), "a");
  EXPECT_EQ(Subject(*s, c), "c");
  EXPECT_TRUE(Mentions(s->DamageReport(), "message " + std::to_string(b) + ": a save"));
  EXPECT_EQ(ReadFile(DataFile()), damaged);  // a reader changes nothing
  s.reset();

  ASSERT_EQ(Store::Open(dir_, true, s), MAPI_W_ERRORS_RETURNED);
  EXPECT_EQ(ReadFile(dir_ + "/STORE.BAD"), damaged);
  EXPECT_TRUE(Mentions(s->DamageReport(), "STORE.BAD"));
  EXPECT_TRUE(Mentions(s->DamageReport(), "the message is lost"));
  AddMessage(*s, kInTray, "d");
  s.reset();
  ASSERT_EQ(Store::Open(dir_, false, s), MAPI_W_ERRORS_RETURNED);
  EXPECT_EQ(s->MessagesIn(kInTray).size(), 3u);
  EXPECT_TRUE(s->CheckWholeFile());  // the file written again is whole
  s.reset();

  std::filesystem::remove(dir_ + "/STORE.BAD");
  ASSERT_EQ(Store::Open(dir_, true, s), S_OK);
  EXPECT_TRUE(s->DamageReport().empty());
  s.reset();
  ASSERT_EQ(Store::Open(dir_, false, s), S_OK);
  EXPECT_EQ(Store::Verify("not a store"), MAPI_E_CORRUPT_DATA);
}

// The open reads what came after the newest checkpoint; damage to a message's content before it shows when
// the message is read, and a rewrite of the store (a compaction) then keeps the damaged file aside.
TEST_F(StoreTest, DamageBeforeTheNewestCheckpointShowsWhenTheMessageIsRead) {
  uint64_t a, b;
  uint64_t b_at;
  SetCheckpointGap(1);
  {
    auto s = OpenStore();
    a = AddMessage(*s, kInTray, "a");
    b = AddMessage(*s, kInTray, "b");
    AddMessage(*s, kInTray, "c");
    b_at = s->message(b)->content.at;
  }
  SetCheckpointGap(0);
  std::string damaged = ReadFile(DataFile());
  damaged[b_at + 10] ^= 0x40;
  WriteFile(DataFile(), damaged);
  auto s = OpenStore();
  ASSERT_TRUE(s);
  EXPECT_EQ(Subject(*s, a), "a");
  EXPECT_EQ(s->Summary(b).Text(PR_SUBJECT), "b");
  MessageContent m;
  EXPECT_EQ(s->LoadContent(b, m), MAPI_E_CORRUPT_DATA);
  EXPECT_TRUE(Mentions(s->DamageReport(), "message " + std::to_string(b) + " (\"b\"): its content"));
}

// Received mail is written once: the transport's save writes and flushes it held, the spooler's delivery of
// the same content moves it without writing it again.
TEST_F(StoreTest, DeliveryMovesWhatTheHeldSaveWrote) {
  auto s = OpenStore();
  uint64_t id = s->NewMessageNumber();
  MessageContent m = SimpleMessage("received");
  m.props.Set(Prop::Text(PR_BODY, std::string(20000, 'r')));
  uint64_t flushes = FlushCount(), size = std::filesystem::file_size(DataFile());
  ASSERT_EQ(s->SaveMessage(id, kHeldMessages, m, false), S_OK);
  uint64_t saved = std::filesystem::file_size(DataFile());
  EXPECT_EQ(FlushCount(), flushes + 1);
  ASSERT_EQ(s->SaveMessage(id, kInTray, m, true), S_OK);
  EXPECT_EQ(FlushCount(), flushes + 1);
  EXPECT_LT(std::filesystem::file_size(DataFile()) - saved, 100u);
  EXPECT_GT(saved - size, 20000u);
  EXPECT_EQ(s->message(id)->folder, kInTray);
  // Changed after the save, it is written whole.
  uint64_t other = s->NewMessageNumber();
  ASSERT_EQ(s->SaveMessage(other, kHeldMessages, m, false), S_OK);
  m.props.Set(Prop::Text(PR_SUBJECT, "changed"));
  saved = std::filesystem::file_size(DataFile());
  ASSERT_EQ(s->SaveMessage(other, kInTray, m, true), S_OK);
  EXPECT_GT(std::filesystem::file_size(DataFile()) - saved, 20000u);
  // The transport's receipt, which delivery drops, is no change: the stored copy keeps it, unseen.
  uint64_t receipted = s->NewMessageNumber();
  m.props.Set(Prop::Text(PR_RECEIPT, "uids.txt\tline"));
  ASSERT_EQ(s->SaveMessage(receipted, kHeldMessages, m, false), S_OK);
  m.props.Erase(PROP_ID(PR_RECEIPT));
  saved = std::filesystem::file_size(DataFile());
  ASSERT_EQ(s->SaveMessage(receipted, kInTray, m, true), S_OK);
  EXPECT_LT(std::filesystem::file_size(DataFile()) - saved, 100u);
  MessageContent back;
  ASSERT_EQ(s->LoadContent(receipted, back), S_OK);
  EXPECT_EQ(back.props.FindTag(PR_RECEIPT), nullptr);
  s.reset();
  s = OpenStore();
  EXPECT_EQ(s->MessagesIn(kInTray), (std::set<uint64_t>{id, other, receipted}));
  EXPECT_EQ(Subject(*s, other), "changed");
  ASSERT_EQ(s->LoadContent(receipted, back), S_OK);
  EXPECT_EQ(back.props.FindTag(PR_RECEIPT), nullptr);
}

// The spooler's queue follows the flags, moves and deletions, and comes back at the next open.
TEST_F(StoreTest, SubmittedMessagesAreQueued) {
  auto s = OpenStore();
  uint64_t out_tray = FolderNamed(*s, kRootFolder, "OUT-TRAY"), sent = FolderNamed(*s, kRootFolder, "SENT");
  MessageContent queued = SimpleMessage("queued");
  queued.props.Set(Prop::Number(PR_MESSAGE_FLAGS, MSGFLAG_SUBMIT | MSGFLAG_UNSENT));
  uint64_t a = s->NewMessageNumber(), b = s->NewMessageNumber(), held = s->NewMessageNumber();
  ASSERT_EQ(s->SaveMessage(a, out_tray, queued, false), S_OK);
  ASSERT_EQ(s->SaveMessage(b, kRootFolder, queued, false), S_OK);
  ASSERT_EQ(s->SaveMessage(held, kHeldMessages, queued, false), S_OK);  // not in a folder: not queued
  AddMessage(*s, out_tray, "plain");
  EXPECT_EQ(s->Submitted(), (std::set<uint64_t>{a, b}));
  ASSERT_EQ(s->SaveMessage(a, out_tray, SimpleMessage("sent"), false), S_OK);
  uint32_t done;
  ASSERT_EQ(s->CopyMessages(kRootFolder, {b}, sent, true, done), S_OK);
  EXPECT_EQ(s->Submitted(), (std::set<uint64_t>{b}));
  s.reset();
  s = OpenStore();
  EXPECT_EQ(s->Submitted(), (std::set<uint64_t>{b, held}));  // held mail was delivered at the open
  ASSERT_EQ(s->DeleteMessages(sent, {b}, done), S_OK);
  EXPECT_EQ(s->Submitted(), (std::set<uint64_t>{held}));
}

// Opening from a checkpoint gives the store as it was, as does reading every record (here because the end of
// the last record is damaged, which costs nothing).
TEST_F(StoreTest, CheckpointsHoldTheLiveState) {
  auto describe = [](const Store& s) {
    std::string out;
    std::vector<uint64_t> pending{kRootFolder};
    while (!pending.empty()) {
      uint64_t f = pending.back();
      pending.pop_back();
      out += "F" + std::to_string(f) + "<" + std::to_string(s.folder(f)->parent) +
             s.folder(f)->props.Text(PR_DISPLAY_NAME) + "/" + std::to_string(s.folder(f)->contents_sort.size()) + ";";
      for (uint64_t m : s.MessagesIn(f)) out += "M" + std::to_string(m) + s.Summary(m).Text(PR_SUBJECT) + ";";
      for (uint64_t c : s.Children(f)) pending.push_back(c);
    }
    return out + "H" + std::to_string(s.MessagesIn(kHeldMessages).size());
  };
  std::string before;
  SetCheckpointGap(1, 1);
  {
    auto s = OpenStore();
    uint64_t work, sub, done_id;
    uint32_t done;
    ASSERT_EQ(s->CreateFolder(kRootFolder, "Work", "", work), S_OK);
    ASSERT_EQ(s->CreateFolder(work, "Sub", "", sub), S_OK);
    uint64_t a = AddMessage(*s, kInTray, "a"), b = AddMessage(*s, work, "b");
    AddMessage(*s, sub, "c");
    ASSERT_EQ(s->CopyMessages(kInTray, {a}, sub, false, done), S_OK);
    ASSERT_EQ(s->CopyMessages(work, {b}, kInTray, true, done), S_OK);
    ASSERT_EQ(s->SaveContentsSort(kRootFolder, {{PR_SUBJECT, 0}}, true), S_OK);
    ASSERT_EQ(s->CopyFolder(work, kInTray, "Copied", false), S_OK);
    ASSERT_EQ(s->CreateFolder(kRootFolder, "Gone", "", done_id), S_OK);
    ASSERT_EQ(s->DeleteFolder(kRootFolder, done_id, 0), S_OK);
    AddMessage(*s, kHeldMessages, "held");
    before = describe(*s);
  }
  SetCheckpointGap(0);
  std::string image = ReadFile(DataFile());
  std::unique_ptr<Store> s;
  ASSERT_EQ(Store::Verify(image, &s), S_OK);
  EXPECT_EQ(describe(*s), before);
  EXPECT_TRUE(s->CheckWholeFile());
  image[image.size() - 1] ^= 0x01;
  ASSERT_EQ(Store::Verify(image, &s), MAPI_W_ERRORS_RETURNED);
  EXPECT_EQ(describe(*s), before);
  EXPECT_TRUE(Mentions(s->DamageReport(), "nothing was lost"));
}

TEST(EntryIdTest, RoundTripAndRefusals) {
  EntryId id;
  id.store.b[3] = 7;
  id.kind = ObjectKind::Message;
  id.number = 0x123456789ull;
  std::string bytes = MakeEntryId(id);
  EXPECT_EQ(bytes.size(), kEntryIdSize);
  EntryId back;
  ASSERT_TRUE(ParseEntryId(bytes.data(), bytes.size(), back));
  EXPECT_EQ(back.number, id.number);
  EXPECT_EQ(back.kind, ObjectKind::Message);
  std::string flagged = bytes;
  flagged[0] = 1;
  EXPECT_TRUE(SameEntryId(bytes.data(), bytes.size(), flagged.data(), flagged.size()));
  EXPECT_FALSE(ParseEntryId(bytes.data(), bytes.size() - 1, back));
  std::string bad_kind = bytes;
  bad_kind[20] = 9;
  EXPECT_FALSE(ParseEntryId(bad_kind.data(), bad_kind.size(), back));
  EXPECT_FALSE(SameEntryId(bad_kind.data(), bad_kind.size(), bad_kind.data(), bad_kind.size()));
  EXPECT_FALSE(ParseEntryId(nullptr, 32, back));
}

}  // namespace

namespace {

using CompactionTest = StoreDirTest;

TEST_F(CompactionTest, OldVersionsAreDroppedOnceTheFileIsMostlyDead) {
  auto s = OpenStore();
  MessageContent m = SimpleMessage("big");
  m.props.Set(Prop::Text(PR_BODY, std::string(1 << 20, 'z')));
  uint64_t id = s->NewMessageNumber(), copy_of = 0;
  uint32_t done;
  for (int i = 0; i < 12; ++i) {
    m.props.Set(Prop::Text(PR_SUBJECT, "version " + std::to_string(i)));
    ASSERT_EQ(s->SaveMessage(id, kInTray, m, false), S_OK);
    if (i == 0) {
      ASSERT_EQ(s->CopyMessages(kInTray, {id}, kRootFolder, false, done), S_OK);
      copy_of = *s->MessagesIn(kRootFolder).begin();
    }
  }
  EXPECT_LT(std::filesystem::file_size(DataFile()), 6u << 20);  // 12 MB written, about 2 MB alive
  EXPECT_EQ(Subject(*s, id), "version 11");
  EXPECT_EQ(Subject(*s, copy_of), "version 0");
  uint64_t later = AddMessage(*s, kInTray, "after");  // the store goes on writing to the new file
  s.reset();
  s = OpenStore();
  EXPECT_EQ(Subject(*s, id), "version 11");
  EXPECT_EQ(Subject(*s, copy_of), "version 0");
  EXPECT_EQ(Subject(*s, later), "after");
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/STORE.NEW"));
}

TEST_F(CompactionTest, AFailedCompactionKeepsTheCommittedOperationAndTheOldFile) {
  auto s = OpenStore();
  MessageContent m = SimpleMessage("big");
  m.props.Set(Prop::Text(PR_BODY, std::string(1 << 20, 'z')));
  uint64_t id = s->NewMessageNumber();
  for (int i = 0; i < 10; ++i) ASSERT_EQ(s->SaveMessage(id, kInTray, m, false), S_OK);
  // The next save commits (its record is about 1 MB) and then fails while compacting.
  m.props.Set(Prop::Text(PR_SUBJECT, "last"));
  SetWriteBudget((1 << 20) + 4096);
  EXPECT_EQ(s->SaveMessage(id, kInTray, m, false), S_OK);
  SetWriteBudget(-1);
  EXPECT_EQ(Subject(*s, id), "last");
  s.reset();
  s = OpenStore();
  EXPECT_EQ(Subject(*s, id), "last");
}

}  // namespace
