/*
 * Puts a buffered C stream on top of CFile. Open lets CFile open the handle, wraps it in a C
 * descriptor and that in a stream; each layer takes over the one below, so closing the stream
 * closes them all. Reading, writing and seeking then go through m_pStream and need an open file.
 * Stream errors are thrown as file exceptions, while Open reports its own by returning FALSE.
 */
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstring>

#include "fx_file.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(const char* fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

CStdioFile::~CStdioFile() {
  // Abort ignores errors, which matters here because an exception must not leave a destructor.
  if (m_pStream) Abort();
}

namespace {

// The C stream mode for the framework's open flags.
CString StreamMode(UINT openFlags, int* descriptorFlags) {
  // Creating, writing and appending to a new file in binary with read access, for example
  // modeCreate | modeReadWrite | typeBinary, gives "w+b".
  CString mode;
  if (openFlags & CFile::modeCreate)
    mode = (openFlags & CFile::modeNoTruncate) ? "a" : "w";
  else if (openFlags & CFile::modeWrite)
    mode = "a";
  else
    mode = "r";
  // The access mode is a number in the low two bits, not a set of flags, so it is masked and
  // compared as a whole.
  if ((openFlags & 3) == CFile::modeReadWrite) mode += '+';
  bool binary = (openFlags & CFile::typeBinary) != 0;
  mode += binary ? 'b' : 't';
  *descriptorFlags = binary ? _O_BINARY : _O_TEXT;
  return mode;
}

}  // namespace

BOOL CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  int descriptorFlags = 0;
  CString mode = StreamMode(openFlags, &descriptorFlags);
  // Text translation is the stream's work, so CFile is not given the two type flags.
  if (!CFile::Open(fileName, openFlags & ~(typeText | typeBinary), error)) return FALSE;
  int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(m_hFile), descriptorFlags);
  FILE* stream = descriptor == -1 ? nullptr : _fdopen(descriptor, mode);
  // Who closes the handle depends on how far the wrapping got: once a descriptor exists it owns
  // the handle, before that CFile still does.
  if (!stream) {
    if (descriptor != -1)
      _close(descriptor);
    else
      CFile::Abort();
    m_hFile = INVALID_HANDLE_VALUE;
    if (error) *error = CFileException(CFileException::generic, _doserrno, fileName);
    return FALSE;
  }
  m_pStream = stream;
  return TRUE;
}

namespace {
// A full disk is recognised by errno, whatever the system error maps to. A cause of none becomes
// generic, so the exception carries a cause.
[[noreturn]] void ThrowStreamError(const CString& fileName) {
  LONG osError = static_cast<LONG>(_doserrno);
  int cause = CFileException::OsErrorToException(osError);
  if (errno == ENOSPC) cause = CFileException::diskFull;
  AfxThrowFileException(cause == CFileException::none ? CFileException::generic : cause, osError, fileName);
}
}  // namespace

UINT CStdioFile::Read(void* buffer, UINT count) {
  size_t read = fread(buffer, 1, count, m_pStream);
  // A short count at the end of the file is a normal result; only a stream error throws. The error
  // flag is cleared first, so that a later short read is not taken for the same failure.
  if (read < count && ferror(m_pStream)) {
    clearerr(m_pStream);
    ThrowStreamError(fileName_);
  }
  return static_cast<UINT>(read);
}

void CStdioFile::Write(const void* buffer, UINT count) {
  if (fwrite(buffer, 1, count, m_pStream) != count) ThrowStreamError(fileName_);
}

LONG CStdioFile::Seek(LONG offset, UINT from) {
  static const int origins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  // The range test comes first because from is used as an index into origins.
  if (from > end || fseek(m_pStream, offset, origins[from]) != 0)
    AfxThrowFileException(CFileException::badSeek, ERROR_SEEK, fileName_);
  return ftell(m_pStream);
}

DWORD CStdioFile::GetPosition() const { return static_cast<DWORD>(ftell(m_pStream)); }

DWORD CStdioFile::GetLength() const {
  // Bytes still in the stream's buffer are not yet in the file, and CFile would not count them.
  fflush(m_pStream);
  return CFile::GetLength();
}

void CStdioFile::Flush() {
  if (m_pStream && fflush(m_pStream) != 0) ThrowStreamError(fileName_);
}

void CStdioFile::Close() {
  // The members are cleared before fclose, so that the object is already closed if this throws and
  // the destructor does not close the stream twice.
  FILE* stream = m_pStream;
  m_pStream = nullptr;
  m_hFile = INVALID_HANDLE_VALUE;  // the stream owns the handle
  if (stream && fclose(stream) != 0) ThrowStreamError(fileName_);
}

void CStdioFile::Abort() {
  if (m_pStream) fclose(m_pStream);
  m_pStream = nullptr;
  m_hFile = INVALID_HANDLE_VALUE;
}

// Keeps the newline, as fgets does, and returns null at the end of the file.
char* CStdioFile::ReadString(char* buffer, UINT maxChars) {
  char* line = fgets(buffer, static_cast<int>(maxChars), m_pStream);
  if (!line && ferror(m_pStream)) {
    clearerr(m_pStream);
    ThrowStreamError(fileName_);
  }
  return line;
}

// Reads a line of any length in chunks and drops its newline: 300 characters arrive as 255 and
// then 45 with the newline. An empty line gives TRUE with empty text. A last line without a
// newline also gives TRUE, and the call after it FALSE.
BOOL CStdioFile::ReadString(CString& line) {
  line.Empty();
  char chunk[256];
  while (ReadString(chunk, sizeof chunk)) {
    size_t length = std::strlen(chunk);
    bool ended = length && chunk[length - 1] == '\n';
    line += CString(chunk, static_cast<int>(ended ? length - 1 : length));
    if (ended) return TRUE;
  }
  return !line.IsEmpty();
}

// Adds no newline; the caller includes it in the text.
void CStdioFile::WriteString(const char* text) {
  if (fputs(text, m_pStream) == EOF) ThrowStreamError(fileName_);
}
