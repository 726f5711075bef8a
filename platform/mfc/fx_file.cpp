/*
 * Wraps a Win32 file handle and turns failed calls into CFileException. Open and GetStatus report
 * by return value instead, while the opening constructor throws. The handle is
 * INVALID_HANDLE_VALUE whenever the file is closed, and Close, Abort and the destructor rely on
 * that. ThrowLastError reads the thread's last error, so it must directly follow the call that
 * failed.
 */
#include "fx_file.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile(const char* fileName, UINT openFlags) {
  // Open fills this object in place of throwing; its cause and system code are then thrown as a
  // new exception.
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

CFile::~CFile() {
  // Abort ignores a failed close; Close could throw, which a destructor must not do.
  if (IsOpen()) Abort();
}

namespace {

DWORD ShareMode(UINT openFlags) {
  // The flags say what others are denied, while Win32 asks what they are allowed, so the sense
  // turns round: shareDenyWrite becomes FILE_SHARE_READ.
  switch (openFlags & 0x70) {
    case CFile::shareDenyWrite:
      return FILE_SHARE_READ;
    case CFile::shareDenyRead:
      return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
      return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
      return 0;  // exclusive; the 16-bit compatibility mode has no Win32 form and is exclusive too
  }
}

DWORD Access(UINT openFlags) {
  switch (openFlags & 3) {
    case CFile::modeWrite:
      return GENERIC_WRITE;
    case CFile::modeReadWrite:
      return GENERIC_READ | GENERIC_WRITE;
    default:
      return GENERIC_READ;
  }
}

DWORD Disposition(UINT openFlags) {
  // Without modeCreate the file must exist. With it an existing file is emptied, unless
  // modeNoTruncate asks to keep its contents.
  if (!(openFlags & CFile::modeCreate)) return OPEN_EXISTING;
  return (openFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

}  // namespace

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  char fullPath[MAX_PATH];
  if (!GetFullPathNameA(fileName, sizeof fullPath, fullPath, nullptr)) lstrcpynA(fullPath, fileName, MAX_PATH);
  // The handle can be inherited by child processes unless modeNoInherit is given.
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, !(openFlags & modeNoInherit)};
  HANDLE file = CreateFileA(fileName, Access(openFlags), ShareMode(openFlags), &inherit, Disposition(openFlags),
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // Read at once, before another call can change it.
    LONG osError = static_cast<LONG>(GetLastError());
    if (error) *error = CFileException(CFileException::OsErrorToException(osError), osError, fileName);
    return FALSE;
  }
  m_hFile = file;
  fileName_ = fullPath;
  return TRUE;
}

void CFile::ThrowLastError() const {
  LONG osError = static_cast<LONG>(GetLastError());
  AfxThrowFileException(CFileException::OsErrorToException(osError), osError, fileName_);
}

// A short count is not an error: asking for 100 bytes with 30 left returns 30, and at the end of
// the file 0.
UINT CFile::Read(void* buffer, UINT count) {
  DWORD read = 0;
  if (count && !ReadFile(m_hFile, buffer, count, &read, nullptr)) ThrowLastError();
  return read;
}

void CFile::Write(const void* buffer, UINT count) {
  DWORD written = 0;
  if (count && !WriteFile(m_hFile, buffer, count, &written, nullptr)) ThrowLastError();
  // A write can succeed and yet store fewer bytes; that is reported as a full disk, so a normal
  // return means everything was written.
  if (written < count) AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, fileName_);
}

LONG CFile::Seek(LONG offset, UINT from) {
  DWORD position = SetFilePointer(m_hFile, offset, nullptr, from);
  // The failure value 0xFFFFFFFF can also be a real position, so only the last error tells the two
  // apart.
  if (position == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) ThrowLastError();
  return static_cast<LONG>(position);
}

DWORD CFile::GetPosition() const {
  DWORD position = SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
  if (position == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) ThrowLastError();
  return position;
}

DWORD CFile::GetLength() const {
  DWORD length = GetFileSize(m_hFile, nullptr);
  if (length == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) ThrowLastError();
  return length;
}

void CFile::SetLength(DWORD length) {
  // SetEndOfFile cuts or extends at the current position, so the pointer is moved first and stays
  // at the new end.
  Seek(static_cast<LONG>(length), begin);
  if (!SetEndOfFile(m_hFile)) ThrowLastError();
}

void CFile::Flush() {
  if (IsOpen() && !FlushFileBuffers(m_hFile)) ThrowLastError();
}

void CFile::Close() {
  HANDLE file = m_hFile;
  // Cleared before closing, so if this throws the object already counts as closed and the
  // destructor does not close the handle again.
  m_hFile = INVALID_HANDLE_VALUE;
  if (file != INVALID_HANDLE_VALUE && !CloseHandle(file)) ThrowLastError();
}

// Closes without reporting errors and may be called on a closed file, which suits clean-up after
// another failure.
void CFile::Abort() {
  if (IsOpen()) CloseHandle(m_hFile);
  m_hFile = INVALID_HANDLE_VALUE;
}

void CFile::LockRange(DWORD position, DWORD count) {
  if (!LockFile(m_hFile, position, 0, count, 0)) ThrowLastError();
}

void CFile::UnlockRange(DWORD position, DWORD count) {
  // Windows unlocks only a range that matches an earlier lock exactly; part of one cannot be
  // released.
  if (!UnlockFile(m_hFile, position, 0, count, 0)) ThrowLastError();
}

CString CFile::GetFileName() const {
  // With no backslash the result is -1, and the whole name is returned.
  int slash = fileName_.ReverseFind('\\');
  return fileName_.Mid(slash + 1);
}

BOOL CFile::GetStatus(CFileStatus& status) const {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(m_hFile, &info)) return FALSE;
  status.m_ctime = CTime(info.ftCreationTime);
  status.m_atime = CTime(info.ftLastAccessTime);
  status.m_mtime = CTime(info.ftLastWriteTime);
  status.m_size = static_cast<LONG>(info.nFileSizeLow);
  // Only the low six bits are kept, which fit the byte: attributes 0x820 are stored as 0x20.
  status.m_attribute = static_cast<BYTE>(info.dwFileAttributes & 0x3F);
  lstrcpynA(status.m_szFullName, fileName_, MAX_PATH);
  return TRUE;
}

// Works from the name alone, without opening the file. The members other than the full name are
// filled only after both calls succeed.
BOOL CFile::GetStatus(const char* fileName, CFileStatus& status) {
  WIN32_FILE_ATTRIBUTE_DATA info;
  if (!GetFileAttributesExA(fileName, GetFileExInfoStandard, &info)) return FALSE;
  if (!GetFullPathNameA(fileName, MAX_PATH, status.m_szFullName, nullptr)) return FALSE;
  status.m_ctime = CTime(info.ftCreationTime);
  status.m_atime = CTime(info.ftLastAccessTime);
  status.m_mtime = CTime(info.ftLastWriteTime);
  status.m_size = static_cast<LONG>(info.nFileSizeLow);
  status.m_attribute = static_cast<BYTE>(info.dwFileAttributes & 0x3F);
  return TRUE;
}

void CFile::Remove(const char* fileName) {
  if (!DeleteFileA(fileName)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}

void CFile::Rename(const char* oldName, const char* newName) {
  // MoveFile fails when the new name already exists; the exception names the old file.
  if (!MoveFileA(oldName, newName)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), oldName);
}
