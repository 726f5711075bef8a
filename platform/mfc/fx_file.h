// CFile: a Win32 file handle with the framework's open modes; every failure throws CFileException.
#pragma once
#include <windows.h>

#include <cstdio>

#include "fx_exception.h"
#include "fx_object.h"
#include "fx_string.h"
#include "fx_time.h"

struct CFileStatus {
  CTime m_ctime;
  CTime m_mtime;
  CTime m_atime;
  LONG m_size;
  BYTE m_attribute;
  char m_szFullName[MAX_PATH];
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000
  };
  enum Attribute {
    normal = 0x00,
    readOnly = 0x01,
    hidden = 0x02,
    system = 0x04,
    volume = 0x08,
    directory = 0x10,
    archive = 0x20
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  explicit CFile(HANDLE file) : m_hFile(file) {}
  CFile(const char* fileName, UINT openFlags);  // throws on failure
  ~CFile() override;                            // closes without throwing

  // False on failure, with the cause in `error` when one is given.
  virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);  // a short write (a full disk) throws diskFull
  virtual LONG Seek(LONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  DWORD SeekToEnd() { return Seek(0, end); }
  virtual DWORD GetPosition() const;
  virtual DWORD GetLength() const;
  virtual void SetLength(DWORD length);
  virtual void Flush();
  virtual void Close();
  virtual void Abort();  // closes, ignoring errors
  void LockRange(DWORD position, DWORD count);
  void UnlockRange(DWORD position, DWORD count);

  BOOL GetStatus(CFileStatus& status) const;
  static BOOL GetStatus(const char* fileName, CFileStatus& status);
  static void Remove(const char* fileName);
  static void Rename(const char* oldName, const char* newName);

  CString GetFilePath() const { return fileName_; }
  CString GetFileName() const;
  BOOL IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }

  HANDLE m_hFile = INVALID_HANDLE_VALUE;

 protected:
  [[noreturn]] void ThrowLastError() const;
  CString fileName_;
};

// CStdioFile: a buffered C stream over the same handle; text mode turns CR LF into LF and back.
class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
 public:
  CStdioFile() = default;
  CStdioFile(const char* fileName, UINT openFlags);
  ~CStdioFile() override;

  BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  LONG Seek(LONG offset, UINT from) override;
  DWORD GetPosition() const override;
  DWORD GetLength() const override;
  void Flush() override;
  void Close() override;
  void Abort() override;

  // One line with its '\n', at most maxChars - 1 characters; null at the end of the file.
  char* ReadString(char* buffer, UINT maxChars);
  // One line without its '\n'; FALSE at the end of the file.
  BOOL ReadString(CString& line);
  void WriteString(const char* text);

  FILE* m_pStream = nullptr;
};
