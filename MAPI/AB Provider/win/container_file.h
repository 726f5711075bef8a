// The container file on disk. Every change replaces the whole file in one step: the new bytes are written
// and flushed beside it ("0.new"), then renamed over it, so that a crash leaves the old file or the new one.
// The staging file, held open for the whole save, is what keeps a second save (of any process) out meanwhile.
#pragma once

#include <windows.h>

#include <string>

namespace book {

std::string DirectoryOf(const std::string& path);  // up to and including the last backslash
std::string BackupPathOf(const std::string& containerPath);

// The step of a save that failed, and the file-exception cause of the system's error.
enum class SaveStep { kLock, kBackupRemove, kBackupCreate, kRead, kWrite, kReplace };
struct SaveFailure {
  SaveStep step = SaveStep::kLock;
  int cause = 0;
};

class ContainerSave {
 public:
  explicit ContainerSave(const std::string& containerPath);
  ~ContainerSave();
  ContainerSave(const ContainerSave&) = delete;
  ContainerSave& operator=(const ContainerSave&) = delete;

  bool Lock(SaveFailure* failure);
  // The container's bytes; false when it cannot be read (also when it is missing).
  bool Read(std::string* bytes, SaveFailure* failure);
  // 0.bak becomes the container as it stands now.
  bool KeepBackup(SaveFailure* failure);
  bool Replace(const std::string& bytes, SaveFailure* failure);

 private:
  std::string path_, staging_, backup_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool replaced_ = false;
};

// The whole file; false with the file-exception cause when it cannot be read.
bool ReadWholeFile(const std::string& path, DWORD share, std::string* bytes, int* cause);

}  // namespace book
