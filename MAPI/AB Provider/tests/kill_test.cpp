// A process killed at any moment while it saves to the personal address book leaves the container file as it
// was before a save or after it: whole records, the users in the order saved, the last returned save there.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "book_files.h"
#include "book_record.h"
#include "child_process.h"
#include "container_image.h"

namespace {

int LastSave(std::string& out, int last) {
  for (size_t end; (end = out.find('\n')) != std::string::npos; out.erase(0, end + 1))
    if (out.compare(0, 6, "saved ") == 0) last = std::atoi(out.c_str() + 6);
  return last;
}

// Starts the writer, lets it report `saves` saves, waits a little more and kills it; the last save reported.
int RunAndKill(const std::string& profile, int saves, DWORD extraMs) {
  ChildProcess writer;
  if (!writer.Start("\"" CORVAN_TEST_DIR "/book_writer.exe\" \"" CORVAN_BIN_DIR "/BOOK.DLL\" \"" + profile + "\""))
    return -2;
  std::string out;
  int last = -1;
  for (long seen = 0; seen < saves && writer.Read(out);) {
    seen += std::count(out.begin(), out.end(), '\n');
    last = LastSave(out, last);
  }
  Sleep(extraMs);
  writer.Kill();
  while (writer.Read(out)) {
  }
  return LastSave(out, last);
}

TEST(KillTest, AKilledSaveLeavesTheOldFileOrTheNewOne) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string dir = std::string(temp) + "bkkill" + std::to_string(GetCurrentProcessId() % 100);
  CreateDirectoryA(dir.c_str(), nullptr);
  std::string profile = dir + "\\user.prf";
  WritePrivateProfileStringA("AddressBooks", "AddressBook1", "Personal", profile.c_str());
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, profile.c_str());
  std::string container = dir + "\\0.abc";
  DeleteFileA(container.c_str());
  for (int round = 0; round < 16; ++round) {
    int last = RunAndKill(profile, 1 + round % 5 * 4, static_cast<DWORD>(round % 4) * 7);
    ASSERT_GE(last, 0) << "round " << round;
    std::string bytes = booktest::ReadFile(container);
    ASSERT_TRUE(book::IsWholeRecords(bytes.size())) << "round " << round << ": " << bytes.size() << " bytes";
    std::vector<int> users;
    for (const book::BookRecord& record : book::RecordsOf(bytes)) {
      std::string name = book::RecordName(record);
      ASSERT_EQ(name.compare(0, 5, "User "), 0) << "round " << round << ": " << name;
      ASSERT_EQ(book::RecordAddress(record), "user" + name.substr(5) + "@book.example");
      users.push_back(std::atoi(name.c_str() + 5));
    }
    ASSERT_FALSE(users.empty()) << "round " << round;
    for (size_t i = 1; i < users.size(); ++i) EXPECT_EQ(users[i], users[i - 1] + 1) << "round " << round;
    // The save in flight when the process was killed may have come through, no other.
    EXPECT_TRUE(users.back() == last || users.back() == last + 1)
        << "round " << round << ": last returned save " << last << ", file ends at " << users.back();
  }
  for (const char* name : {"0.abc", "0.bak", "0.new", "user.prf"}) DeleteFileA((dir + "\\" + name).c_str());
  RemoveDirectoryA(dir.c_str());
}

}  // namespace
