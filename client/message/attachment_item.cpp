/*
 * Handles the files behind attachments: it chooses their folders, writes the bytes to a new file
 * and removes an item's own file at cleanup. WriteAttachmentTempFile only hands back a path; the
 * file lasts until something deletes it, as Cleanup does for an item with ownsFile set. The folder
 * helpers report failure as an empty string, which the writer turns into kNoName.
 */
#include "attachment_item.h"

#include "client_state.h"
#include "main_window.h"

void CAttachItem::Cleanup() {
  // The read-only attribute is lifted first because DeleteFile refuses read-only files. A path the
  // item does not own stays on disk.
  if (ownsFile && !path.IsEmpty()) {
    ::SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(path);
  }
  // The fields are reset so that a second call, such as the destructor's, finds nothing to do.
  ownsFile = false;
  if (attach) attach->Release();
  attach = nullptr;
  path.Empty();
  fileName.Empty();
  extension.Empty();
}

AttachmentStatus::AttachmentStatus(const char* text) {
  if (TheMainWindow) TheMainWindow->ShowStatusString(text, saved_);
  cursor_ = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
}

AttachmentStatus::~AttachmentStatus() {
  ::SetCursor(cursor_);
  if (TheMainWindow) TheMainWindow->ShowStatusString(saved_, saved_);
}

namespace {

// Stops at three characters to keep a drive root: "C:\TEMP\" loses its slash, but "C:\" stays,
// since "C:" alone means the drive's current folder.
std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

bool IsFolder(const char* path) {
  DWORD attributes = ::GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FullPath(const std::string& path) {
  char full[MAX_PATH];
  DWORD length = ::GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  // For a buffer that is too small the function returns the size it needs, so a length not below
  // the buffer's counts as failure.
  return length > 0 && length < sizeof full ? std::string(full) : std::string();
}

}  // namespace

std::string AttachmentTempFolder() {
  char folder[MAX_PATH];
  DWORD length = ::GetTempPathA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder) return std::string();
  return WithoutTrailingSlash(FullPath(folder));
}

std::string EnginePartFolder() {
  char folder[MAX_PATH];
  DWORD length = ::GetEnvironmentVariableA("TMP", folder, sizeof folder);
  if (length > 0 && length < sizeof folder && IsFolder(folder)) return WithoutTrailingSlash(FullPath(folder));
  return "C:\\dos";
}

TempFileResult WriteAttachmentTempFile(const void* data, size_t size, const std::string& extension, std::string& path) {
  path.clear();
  std::string folder = AttachmentTempFolder();
  if (folder.empty()) return TempFileResult::kNoName;
  // GetTempFileName reserves a unique name; the file shown is that name with the attachment's extension,
  // created only when no file of that name exists.
  for (int attempt = 0; attempt < 16; ++attempt) {
    char reserved[MAX_PATH];
    // The zero makes Windows create the file as well as name it, so the reserved file has to be
    // deleted separately.
    if (!::GetTempFileNameA(folder.c_str(), "att", 0, reserved)) return TempFileResult::kNoName;
    std::string name = reserved;
    size_t dot = name.rfind('.');
    std::string candidate = name.substr(0, dot) + extension;
    if (candidate.size() >= MAX_PATH) {
      ::DeleteFileA(reserved);
      return TempFileResult::kNoName;
    }
    HANDLE file =
        ::CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Read at once, because the DeleteFileA below can replace the last error.
    DWORD error = ::GetLastError();
    if (candidate != name) ::DeleteFileA(reserved);
    if (file == INVALID_HANDLE_VALUE) {
      // Only a name already taken is worth another attempt; other errors end the search.
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return TempFileResult::kNotCreated;
    }
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    while (written < size) {
      // At most 0x100000 bytes go per write: 0x280000 bytes take two full chunks and one of
      // 0x80000.
      DWORD chunk = static_cast<DWORD>(size - written > 0x100000 ? 0x100000 : size - written), done = 0;
      if (!::WriteFile(file, bytes + written, chunk, &done, nullptr) || done == 0) break;
      written += done;
    }
    ::CloseHandle(file);
    if (written != size) {
      ::DeleteFileA(candidate.c_str());
      return TempFileResult::kShortWrite;
    }
    ::SetFileAttributesA(candidate.c_str(), FILE_ATTRIBUTE_READONLY);
    path = candidate;
    return TempFileResult::kWritten;
  }
  return TempFileResult::kNotCreated;
}
