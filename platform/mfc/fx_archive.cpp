#include "fx_archive.h"

CArchive::CArchive(CFile* file, UINT mode) : file_(file), mode_(mode) {}

UINT CArchive::Read(void* buffer, UINT count) {
  if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly);
  return file_->Read(buffer, count);
}

void CArchive::Write(const void* buffer, UINT count) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly);
  file_->Write(buffer, count);
}

void CArchive::Flush() {
  if (IsStoring()) file_->Flush();
}

CArchive& CArchive::Put(const void* value, UINT size) {
  Write(value, size);
  return *this;
}

CArchive& CArchive::Get(void* value, UINT size) {
  if (Read(value, size) != size) AfxThrowArchiveException(CArchiveException::endOfFile);
  return *this;
}

CArchive& CArchive::operator>>(int& value) {
  LONG wide = 0;
  *this >> wide;
  value = wide;
  return *this;
}

// A text is its length (a byte; 0xFF then a word; 0xFFFF then a double word) and its characters.
CArchive& CArchive::operator<<(const CString& text) {
  DWORD length = static_cast<DWORD>(text.GetLength());
  if (length < 0xFF) {
    *this << static_cast<BYTE>(length);
  } else if (length < 0xFFFF) {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
  } else {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << length;
  }
  return Put(static_cast<const char*>(text), length);
}

CArchive& CArchive::operator>>(CString& text) {
  BYTE shortLength = 0;
  *this >> shortLength;
  DWORD length = shortLength;
  if (shortLength == 0xFF) {
    WORD wordLength = 0;
    *this >> wordLength;
    length = wordLength;
    if (wordLength == 0xFFFF) *this >> length;
  }
  text.Empty();
  if (length > file_->GetLength() - file_->GetPosition()) AfxThrowArchiveException(CArchiveException::endOfFile);
  if (length) Get(text.GetBufferSetLength(static_cast<int>(length)), length);
  return *this;
}
