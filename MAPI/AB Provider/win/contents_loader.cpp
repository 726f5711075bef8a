/*
 * Fills a contents table from a container file, one row per record. An empty file gives no rows
 * and no box, and a file with a partial record is refused before a row is added. If a later read
 * fails, the rows already added stay.
 */
#include "contents_loader.h"

#include <vector>

#include "book_messages.h"
#include "container_image.h"
#include "file_errors.h"
#include "framework.h"

namespace book {

namespace {

constexpr UINT kBox = MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL;
constexpr UINT kRecordsPerRead = 256;

}  // namespace

void LoadRecords(CBookContentsTable* table, const std::string& containerPath) {
  CFile file;
  CFileException error;
  try {
    if (!file.Open(containerPath.c_str(), CFile::modeRead | CFile::shareDenyWrite, &error)) throw &error;
    DWORD length = file.GetLength();
    if (length == 0) return;
    if (!IsWholeRecords(length)) {
      BookMessage("Your Local Address Book File '" + containerPath + "'" +
                      " Is Corrupt - Please Delete It And Use The Control Panel Setup Again",
                  kBox);
      return;
    }
    // The records come in blocks; each whole record read gives a row.
    std::vector<BookRecord> block(kRecordsPerRead);
    // With 600 records the reads give 256, 256 and 88, and the short one ends the loop. With 512 a
    // third read returns nothing and ends it.
    for (UINT got; (got = file.Read(block.data(), kRecordsPerRead * kRecordSize)) >= kRecordSize;) {
      for (UINT i = 0; i < got / kRecordSize; ++i) table->AddRecordRow(block[i]);
      if (got < kRecordsPerRead * kRecordSize) break;
    }
  } catch (CFileException* e) {
    BookMessage("Error accessing '" + containerPath + "' " + mime::FileErrorText(e->m_cause), kBox);
    // The local exception lives on the stack; just the ones MFC threw are deleted.
    if (e != &error) e->Delete();
  }
}

}  // namespace book
