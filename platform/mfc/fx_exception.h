// The framework's exceptions: C++ exceptions thrown as pointers, with the TRY/CATCH/THROW spellings.
// A CATCH block deletes its exception when it ends, unless THROW_LAST passes it on.
#pragma once
#include "boundary.h"
#include "fx_object.h"
#include "fx_string.h"

class CException : public CObject, public boundary::ThrownObject {
  DECLARE_DYNAMIC(CException)
 public:
  void Delete() { delete this; }
  void Discard() override { Delete(); }
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  bool OutOfMemory() const override { return true; }
};

class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
};

class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
};

class CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)
};

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
 public:
  enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  explicit CArchiveException(int cause = none) : m_cause(cause) {}
  int m_cause;
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    generic,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };
  explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

  static int OsErrorToException(LONG osError);  // a Win32 error code to a cause
  static void ThrowOsError(LONG osError, const char* fileName = nullptr);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

// Only inside a handler (catch (...)): deletes what was thrown and says in a box that the operation could
// not finish. For the window procedures, and the exports that show dialogs and have no failure to return.
void AfxReportCaughtException() noexcept;

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowArchiveException(int cause);
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);

// Deletes the caught exception at the end of its CATCH block.
class FxCaughtException {
 public:
  explicit FxCaughtException(CException* e) : exception_(e) {}
  ~FxCaughtException() {
    if (exception_) exception_->Delete();
  }
  void Keep() { exception_ = nullptr; }

 private:
  CException* exception_;
};

#define TRY try
#define CATCH(class_name, e) \
  catch (class_name * e) {   \
    FxCaughtException fxCaught_(e);
#define AND_CATCH(class_name, e) \
  }                              \
  catch (class_name * e) {       \
    FxCaughtException fxCaught_(e);
#define END_CATCH }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) AND_CATCH(CException, e)
#define END_CATCH_ALL END_CATCH
#define THROW(e) throw e
#define THROW_LAST()  \
  do {                \
    fxCaught_.Keep(); \
    throw;            \
  } while (0)
