// A writing process for the kill test: saves new mail users "User <n>" into the personal address book of the
// profile given, without end, deleting the oldest after every third, and prints "saved <n>" after each save
// returns. It continues after the highest user the file holds.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "book_record.h"
#include "book_support.h"
#include "container_image.h"
#include "mapi_spi.h"

namespace {

// A file that can't be opened gives no bytes, which the callers treat as an empty address book.
std::string ReadAll(const std::string& path) {
  std::string bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
  }
  return bytes;
}

SCODE Add(LPABCONT root, int n) {
  book::BookRecord empty = book::MakeMailUserRecord("", "");
  LPMAPIPROP user = nullptr;
  // The flag 1 asks for the duplicate check on saving, so a number already held makes the save
  // fail.
  SCODE sc = root->CreateEntry(book::kRecordSize, reinterpret_cast<LPENTRYID>(&empty), 1, &user);
  if (sc != S_OK) return sc;
  std::string name = "User " + std::to_string(n), address = "user" + std::to_string(n) + "@book.example";
  SPropValue values[2] = {};
  values[0].ulPropTag = PR_DISPLAY_NAME;
  values[0].Value.lpszA = &name[0];
  values[1].ulPropTag = PR_EMAIL_ADDRESS;
  values[1].Value.lpszA = &address[0];
  user->SetProps(2, values, nullptr);
  return user->SaveChanges(0);
}

// New records go to the end of the file, so the first record is the oldest, and its bytes serve
// directly as the identifier to delete.
SCODE DeleteOldest(LPABCONT root, const std::string& container) {
  std::string bytes = ReadAll(container);
  // Nothing to delete counts as success, so the writer goes on.
  if (bytes.size() < book::kRecordSize) return S_OK;
  // The identifier points into bytes, which must live until DeleteEntries returns.
  SBinary id = {static_cast<ULONG>(book::kRecordSize), reinterpret_cast<LPBYTE>(&bytes[0])};
  ENTRYLIST list = {1, &id};
  ULONG problems = 0;
  ULONG* indexes = nullptr;
  SCODE* statuses = nullptr;
  return root->DeleteEntries(&list, 0, &problems, &indexes, &statuses);
}

}  // namespace

// Takes the library and the profile path. It returns 2 for a wrong argument count and 1 when a
// step fails; otherwise it runs until it is killed.
int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::string library = argv[1], profile = argv[2];
  HMODULE book = LoadLibraryA(library.c_str());
  auto init = book ? reinterpret_cast<BOOKINIT*>(reinterpret_cast<void*>(GetProcAddress(book, "_BOOKInit"))) : nullptr;
  ULONG version = 0;
  const BookProviderTable* table = nullptr;
  if (init == nullptr || init(0, 0, SPI_VERSION, 0, 0, &version, &table) != S_OK) return 1;
  auto* support = new addrbook::BookSupport;
  LPABLOGON logon = nullptr;
  if (table->Logon(support, 0, &profile[0], 0, &logon) != S_OK) return 1;
  ULONG type = 0;
  LPUNKNOWN root = nullptr;
  if (table->OpenEntry(logon, 0, nullptr, nullptr, MAPI_MODIFY, &type, &root) != S_OK) return 1;
  // The container lies beside the profile: the path is kept up to and including its last
  // backslash, and the file name is added.
  std::string container = profile.substr(0, profile.rfind('\\') + 1) + "0.abc";
  int next = 0;
  // Skips the five characters of "User ", so "User 7" gives 7 and the next number is 8. An empty
  // file starts at 0. Starting again at a number still held would fail the duplicate check.
  for (const book::BookRecord& record : book::RecordsOf(ReadAll(container)))
    next = std::max(next, std::atoi(book::RecordName(record).c_str() + 5) + 1);
  // The number goes up only after the save, the report and any deletion for it are done.
  for (;; ++next) {
    if (Add(static_cast<LPABCONT>(root), next) != S_OK) return 1;
    std::printf("saved %d\n", next);
    // Without the flush, a kill could lose reports of saves that had already returned.
    std::fflush(stdout);
    // Deletes after 2, 5, 8 and so on, so the file grows by two records for every three saves and
    // both kinds of rewrite keep happening.
    if (next % 3 == 2 && DeleteOldest(static_cast<LPABCONT>(root), container) != S_OK) return 1;
  }
}
