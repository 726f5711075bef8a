/*
 * Reads whole files and carries out the locked, staged replacement of a container file. A save
 * goes Lock, then Read and, where wanted, KeepBackup, then Replace; the handle opened by Lock is
 * the one Replace writes through. A step that fails returns false and fills SaveFailure with the
 * step and cause. The destructor ends the save, and removes the staging file unless Replace has
 * renamed it.
 */
#include "container_file.h"

#include "fx_exception.h"

namespace book {

namespace {

constexpr char kStagingName[] = "0.new";
constexpr char kBackupName[] = "0.bak";

bool Fail(SaveFailure* failure, SaveStep step, DWORD error) {
  failure->step = step;
  failure->cause = CFileException::OsErrorToException(static_cast<LONG>(error));
  // A failure must not carry the cause "none", so an error without a mapping becomes generic.
  if (failure->cause == CFileException::none) failure->cause = CFileException::generic;
  return false;
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BackupPathOf(const std::string& containerPath) { return DirectoryOf(containerPath) + kBackupName; }

bool ReadWholeFile(const std::string& path, DWORD share, std::string* bytes, int* cause) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD error = ERROR_SUCCESS;
  if (file == INVALID_HANDLE_VALUE) {
    error = GetLastError();
  } else {
    LARGE_INTEGER size;
    // Sizes above 2 GB less one byte are refused, which also keeps the later cast to DWORD
    // lossless.
    if (!GetFileSizeEx(file, &size) || size.QuadPart > 0x7FFFFFFF) {
      error = ERROR_NOT_ENOUGH_MEMORY;
    } else {
      bytes->assign(static_cast<size_t>(size.QuadPart), '\0');
      DWORD done = 0;
      // An empty file skips the read and succeeds with no bytes. A read shorter than the size
      // found above counts as a failure.
      if (!bytes->empty() &&
          (!ReadFile(file, &(*bytes)[0], static_cast<DWORD>(bytes->size()), &done, nullptr) || done != bytes->size()))
        error = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_HANDLE_EOF;
    }
    CloseHandle(file);
  }
  *cause = CFileException::OsErrorToException(static_cast<LONG>(error));
  if (error != ERROR_SUCCESS && *cause == CFileException::none) *cause = CFileException::generic;
  return error == ERROR_SUCCESS;
}

ContainerSave::ContainerSave(const std::string& containerPath)
    : path_(containerPath), staging_(DirectoryOf(containerPath) + kStagingName), backup_(BackupPathOf(containerPath)) {}

ContainerSave::~ContainerSave() {
  if (handle_ == INVALID_HANDLE_VALUE) return;
  // After the rename this handle refers to the container itself, so marking it for deletion then
  // would delete the address book.
  if (!replaced_) {
    // Only this save's own staging file goes: it is still open here.
    FILE_DISPOSITION_INFO dispose = {TRUE};
    SetFileInformationByHandle(handle_, FileDispositionInfo, &dispose, sizeof dispose);
  }
  CloseHandle(handle_);
}

bool ContainerSave::Lock(SaveFailure* failure) {
  // Write sharing is withheld, so a second save's open for writing fails while this handle lives.
  // Delete sharing is granted because the rename in Replace needs it. CREATE_ALWAYS takes over a
  // staging file left by a crash.
  handle_ = CreateFileA(staging_.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
  return handle_ != INVALID_HANDLE_VALUE || Fail(failure, SaveStep::kLock, GetLastError());
}

bool ContainerSave::Read(std::string* bytes, SaveFailure* failure) {
  int cause = 0;
  if (ReadWholeFile(path_, FILE_SHARE_READ | FILE_SHARE_DELETE, bytes, &cause)) return true;
  failure->step = SaveStep::kRead;
  failure->cause = cause;
  return false;
}

bool ContainerSave::KeepBackup(SaveFailure* failure) {
  // A hard link cannot be made over an existing name, so the old backup goes first; its absence is
  // no error. The link shares the container's data, and keeps the old bytes once Replace puts
  // another file under the container's name.
  if (!DeleteFileA(backup_.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
    return Fail(failure, SaveStep::kBackupRemove, GetLastError());
  if (CreateHardLinkA(backup_.c_str(), path_.c_str(), nullptr)) return true;
  DWORD error = GetLastError();
  // A volume without links: a copy, which only the backup's own crash could leave torn.
  if (error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED) {
    if (CopyFileA(path_.c_str(), backup_.c_str(), FALSE)) return true;
    error = GetLastError();
  }
  return Fail(failure, SaveStep::kBackupCreate, error);
}

bool ContainerSave::Replace(const std::string& bytes, SaveFailure* failure) {
  LARGE_INTEGER start = {};
  // Writing starts at offset zero in an emptied file, so no earlier bytes can trail the new ones.
  if (!SetFilePointerEx(handle_, start, nullptr, FILE_BEGIN) || !SetEndOfFile(handle_))
    return Fail(failure, SaveStep::kWrite, GetLastError());
  DWORD done = 0;
  if (!bytes.empty() &&
      (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) || done != bytes.size()))
    return Fail(
        failure, SaveStep::kWrite,
        done != bytes.size() && GetLastError() == ERROR_SUCCESS ? static_cast<DWORD>(ERROR_DISK_FULL) : GetLastError());
  // The flush comes before the rename, so that the container's name does not pass to data still
  // waiting to be written.
  if (!FlushFileBuffers(handle_)) return Fail(failure, SaveStep::kWrite, GetLastError());
  if (!MoveFileExA(staging_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return Fail(failure, SaveStep::kReplace, GetLastError());
  replaced_ = true;
  return true;
}

}  // namespace book
