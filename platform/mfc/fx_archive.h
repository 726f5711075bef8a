// CArchive: typed values stored to or loaded from a CFile, little-endian as the framework lays them out.
#pragma once
#include <windows.h>

#include "fx_exception.h"
#include "fx_file.h"
#include "fx_string.h"

class CDocument;

class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

  CArchive(CFile* file, UINT mode);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (mode_ & load) != 0; }
  BOOL IsStoring() const { return !IsLoading(); }
  CFile* GetFile() const { return file_; }

  UINT Read(void* buffer, UINT count);  // may return fewer bytes at the end of the file
  void Write(const void* buffer, UINT count);
  void Flush();
  void Close() {}

  CArchive& operator<<(BYTE value) { return Put(&value, sizeof value); }
  CArchive& operator<<(WORD value) { return Put(&value, sizeof value); }
  CArchive& operator<<(LONG value) { return Put(&value, sizeof value); }
  CArchive& operator<<(DWORD value) { return Put(&value, sizeof value); }
  CArchive& operator<<(int value) { return *this << static_cast<LONG>(value); }
  CArchive& operator<<(const CString& text);
  CArchive& operator>>(BYTE& value) { return Get(&value, sizeof value); }
  CArchive& operator>>(WORD& value) { return Get(&value, sizeof value); }
  CArchive& operator>>(LONG& value) { return Get(&value, sizeof value); }
  CArchive& operator>>(DWORD& value) { return Get(&value, sizeof value); }
  CArchive& operator>>(int& value);
  CArchive& operator>>(CString& text);

  CDocument* m_pDocument = nullptr;

 private:
  CArchive& Put(const void* value, UINT size);
  CArchive& Get(void* value, UINT size);  // throws endOfFile when the file ends inside the value

  CFile* file_;
  UINT mode_;
};
