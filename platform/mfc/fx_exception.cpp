/*
 * Turns failures into exceptions on the heap and maps Win32 error codes to the smaller set of file
 * causes. The throw helpers create the object, and whoever catches the pointer must delete it or
 * pass it on. At the outer edge, AfxReportCaughtException ends a caught exception with a message
 * box.
 */
#include "fx_exception.h"

#include "fx_app.h"
#include "fx_texts.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

void AfxReportCaughtException() noexcept {
  boundary::CaughtOutOfMemory();
  // Building the text or showing the box can throw as well, and an exception leaving a noexcept
  // function would end the program.
  try {
    AfxMessageBox(FxText(FxTextId::unexpectedError), MB_ICONSTOP);
  } catch (...) {
    boundary::CaughtOutOfMemory();  // not even the box could be shown
  }
}

// Many codes share one cause, for example ERROR_FILE_EXISTS and ERROR_WRITE_PROTECT both give
// accessDenied. The exception therefore keeps the system code beside the cause.
int CFileException::OsErrorToException(LONG osError) {
  switch (osError) {
    case ERROR_SUCCESS:
      return none;
    case ERROR_FILE_NOT_FOUND:
      return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
      return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
      return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_NETWORK_ACCESS_DENIED:
      return accessDenied;
    case ERROR_INVALID_HANDLE:
    case ERROR_INVALID_ACCESS:
      return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
      return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
      return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE:
      return badSeek;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
      return hardIO;
    case ERROR_SHARING_VIOLATION:
    case ERROR_SHARING_BUFFER_EXCEEDED:
      return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
    case ERROR_LOCK_FAILED:
      return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return diskFull;
    case ERROR_HANDLE_EOF:
      return endOfFile;
    // A code not listed above still counts as a failure, just without a closer cause.
    default:
      return generic;
  }
}

void CFileException::ThrowOsError(LONG osError, const char* fileName) {
  // Returns normally for ERROR_SUCCESS, so callers cannot rely on it to throw.
  if (osError != ERROR_SUCCESS) AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

// Thrown by pointer because the CATCH macros catch pointers and CException::Delete uses delete; an
// exception object on the stack would break that.
void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowUserException() { throw new CUserException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowArchiveException(int cause) { throw new CArchiveException(cause); }
void AfxThrowFileException(int cause, LONG osError, const char* fileName) {
  throw new CFileException(cause, osError, fileName);
}
