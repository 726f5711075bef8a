#include "contents_loader.h"

#include "book_messages.h"
#include "container_image.h"
#include "file_errors.h"
#include "framework.h"

namespace book {

namespace {

constexpr UINT kBox = MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL;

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
    BookRecord record;
    while (file.Read(&record, kRecordSize) == kRecordSize) table->AddRecordRow(record);
  } catch (CFileException* e) {
    BookMessage("Error accessing '" + containerPath + "' " + mime::FileErrorText(e->m_cause), kBox);
    if (e != &error) e->Delete();
  }
}

}  // namespace book
