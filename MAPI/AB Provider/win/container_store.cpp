/*
 * Adds and removes container records by way of ContainerSave, and turns its failures into message
 * boxes and MAPI statuses. Both functions take the lock before reading, change the bytes in memory
 * and replace the whole file, so another save cannot slip in between the read and the write. An
 * early return leaves the container as it was, since the save's destructor discards the staging
 * file.
 */
#include "container_store.h"

#include "book_messages.h"
#include "container_file.h"
#include "file_errors.h"
#include "fx_exception.h"

namespace book {

namespace {

constexpr UINT kTaskBox = MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL;
constexpr UINT kPlainBox = MB_OK | MB_ICONEXCLAMATION;

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

SCODE Report(const std::string& text, SCODE status, UINT type = kTaskBox) {
  BookMessage(text, type);
  return status;
}

// The same cause gives both the text shown and the status returned, so the two agree.
SCODE ReportWithCause(const std::string& text, int cause, UINT type = kTaskBox) {
  return Report(text + "\n" + mime::FileErrorText(cause), static_cast<SCODE>(mime::FileErrorScode(cause)), type);
}

}  // namespace

SCODE AppendRecord(const std::string& containerPath, const BookRecord& record, bool checkHeld) {
  ContainerSave save(containerPath);
  SaveFailure failure;
  std::string bytes;
  // A missing container is a failed read, not an empty book: the append does not create the file.
  if (save.Lock(&failure) && save.Read(&bytes, &failure)) {
    if (checkHeld) {
      SCODE held = CheckNotHeld(bytes, record);
      if (held != S_OK) return held;
    }
    bytes.append(reinterpret_cast<const char*>(&record), kRecordSize);
    if (save.Replace(bytes, &failure)) return S_OK;
  }
  // The duplicate check reads quietly: only its status tells.
  if (checkHeld && failure.step == SaveStep::kRead && failure.cause != CFileException::fileNotFound)
    return static_cast<SCODE>(mime::FileErrorScode(failure.cause));
  return ReportWithCause("Unable to update personal address book container", failure.cause, kPlainBox);
}

SCODE RewriteContainerFile(const std::string& containerPath, const std::vector<EntryBytes>& entries,
                           std::vector<bool>& matched) {
  std::string backup = BackupPathOf(containerPath);
  ContainerSave save(containerPath);
  SaveFailure failure;
  std::string bytes;
  if (!save.Lock(&failure))
    return ReportWithCause("Error creating new Address Book container file : " + Quoted(containerPath), failure.cause);
  // The backup is made before the bytes are read and checked, so 0.bak already exists when the
  // messages below name it.
  if (!save.KeepBackup(&failure)) {
    std::string text = failure.step == SaveStep::kBackupRemove ? "Error deleting Address Book temporary file : "
                                                               : "Error creating Address Book temporary file : ";
    return Report(text + Quoted(backup), MAPI_E_DISK_ERROR);
  }
  if (!save.Read(&bytes, &failure))
    return ReportWithCause("Error opening Address Book temporary file : " + Quoted(backup), failure.cause);
  // A length that is not a whole number of records stops the rewrite before removal, which would
  // otherwise work on misplaced record boundaries.
  if (!IsWholeRecords(bytes.size()))
    return Report("Corrupt Address Book Container - renamed to : " + Quoted(backup), MAPI_E_DISK_ERROR);
  std::string kept = RemoveEntries(bytes, entries, matched);
  if (save.Replace(kept, &failure)) return S_OK;
  // A failed write gets its own text; what remains here is the failed rename.
  if (failure.step == SaveStep::kWrite)
    return ReportWithCause("Can't write entry ID to address book container", failure.cause, kPlainBox);
  return ReportWithCause("Error creating new Address Book container file : " + Quoted(containerPath), failure.cause);
}

}  // namespace book
