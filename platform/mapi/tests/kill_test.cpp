// A process killed at any moment while it writes leaves a store that opens cleanly and holds every message
// whose save had returned; while it writes, another process cannot open the store for writing. The writer
// writes a checkpoint every few saves, so that kills fall into checkpoints too.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "child_process.h"
#include "store.h"

using namespace mapistore;

namespace {

// Takes the complete "saved <n>" lines out of the output; gives the last n (or `last` when there is none).
int LastSave(std::string& out, int last) {
  for (size_t end; (end = out.find('\n')) != std::string::npos; out.erase(0, end + 1))
    last = std::atoi(out.c_str() + 6);
  return last;
}

// Starts the writer, lets it report `saves` saves and a little more, kills it; gives the last reported save
// (saves reported after the count was reached count too: their calls had returned). While the writer runs,
// a second writer of this process must be refused (`second_refused`).
int RunAndKill(const std::string& dir, int saves, DWORD extra_ms, bool& second_refused) {
  ChildProcess writer;
  if (!writer.Start("\"" CORVAN_TEST_DIR "/mapi_store_writer.exe\" \"" + dir + "\" 20000")) return -2;
  std::string out;
  int last = -1;
  for (long seen = 0; seen < saves && writer.Read(out);) {
    seen += std::count(out.begin(), out.end(), '\n');
    last = LastSave(out, last);
  }
  std::unique_ptr<Store> second;
  second_refused = Store::Open(dir, true, second) == MAPI_E_BUSY;
  Sleep(extra_ms);
  writer.Kill();
  while (writer.Read(out)) {
  }
  return LastSave(out, last);
}

TEST(KillTest, KilledWriterLeavesACleanStoreWithEveryReturnedSave) {
  std::string dir = (std::filesystem::temp_directory_path() / "mapistore_kill").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (int round = 0; round < 12; ++round) {
    bool second_refused = false;
    int last = RunAndKill(dir, 1 + round * 3, static_cast<DWORD>(round % 4) * 3, second_refused);
    ASSERT_GE(last, 0) << "round " << round;
    EXPECT_TRUE(second_refused) << "round " << round;
    std::unique_ptr<Store> store;
    ASSERT_EQ(Store::Open(dir, true, store), S_OK) << "round " << round;
    EXPECT_TRUE(store->CheckWholeFile()) << "round " << round;
    std::set<int> subjects;
    for (uint64_t id : store->MessagesIn(kInTray)) {
      MessageContent m;
      ASSERT_EQ(store->LoadContent(id, m), S_OK) << "round " << round;
      subjects.insert(std::atoi(m.props.Text(PR_SUBJECT).c_str() + 1));
    }
    EXPECT_TRUE(subjects.count(last)) << "round " << round << ": the last returned save m" << last << " is missing";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
