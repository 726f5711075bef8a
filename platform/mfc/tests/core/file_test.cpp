/*
 * Runs CFile and CStdioFile against real files in a temporary folder. Failures are seen in two
 * ways: Open returns FALSE and fills an exception object the caller owns, while other operations
 * throw a CFileException pointer that the handler deletes. Handles live in inner scopes where a
 * later step needs the file closed, and stay open together where sharing and locks are the point.
 */
#include <gtest/gtest.h>

#include "framework.h"
#include "temp_folder.h"

namespace {

// Gives the cause of a failed open, or none on success. The local CFile closes on return, so one
// probe does not get in the way of the next.
int OpenCause(const std::string& name, UINT flags) {
  CFile file;
  CFileException error;
  if (file.Open(name.c_str(), flags, &error)) return CFileException::none;
  return error.m_cause;
}

TEST(CFileTest, ReadWriteSeekAndStatus) {
  TempFolder folder;
  std::string name = folder.File("data.bin");
  {
    CFile file(name.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.Seek(-4, CFile::end), 6);
    char tail[8] = {};
    // Asks for 8 bytes with 4 left: a short read is a count, not an error. The zeroed rest of the
    // array terminates the text.
    EXPECT_EQ(file.Read(tail, sizeof tail), 4u);
    EXPECT_STREQ(tail, "6789");
    EXPECT_EQ(file.Read(tail, sizeof tail), 0u);
    file.SeekToBegin();
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_EQ(file.SeekToEnd(), 10u);
    file.SetLength(3);
    file.Flush();
    CFileStatus status;
    ASSERT_TRUE(file.GetStatus(status));
    EXPECT_EQ(status.m_size, 3);
    EXPECT_STREQ(file.GetFileName(), "data.bin");
    EXPECT_GT(status.m_mtime.GetYear(), 2000);
  }
  CFileStatus status;
  // The static form needs just the name; the handle was closed at the end of the scope above.
  ASSERT_TRUE(CFile::GetStatus(name.c_str(), status));
  EXPECT_EQ(status.m_size, 3);
  EXPECT_STREQ(status.m_szFullName, name.c_str());
  EXPECT_FALSE(CFile::GetStatus(folder.File("none").c_str(), status));

  std::string renamed = folder.File("moved.bin");
  CFile::Rename(name.c_str(), renamed.c_str());
  EXPECT_EQ(OpenCause(name, CFile::modeRead), CFileException::fileNotFound);
  CFile::Remove(renamed.c_str());
  EXPECT_EQ(OpenCause(renamed, CFile::modeRead), CFileException::fileNotFound);
}

TEST(CFileTest, OpenModesAndRealFailuresGiveTheirCauses) {
  TempFolder folder;
  std::string name = folder.File("shared.txt");
  CFile writer(name.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite);
  // Sharing is checked both ways: the writer permits this read, and shareDenyNone here accepts the
  // writer's write access.
  EXPECT_EQ(OpenCause(name, CFile::modeRead | CFile::shareDenyNone), CFileException::none);
  EXPECT_EQ(OpenCause(name, CFile::modeWrite | CFile::shareDenyNone), CFileException::sharingViolation);
  // The writer permits reading, but shareExclusive refuses the write access the writer already
  // holds.
  EXPECT_EQ(OpenCause(name, CFile::modeRead | CFile::shareExclusive), CFileException::sharingViolation);
  EXPECT_EQ(OpenCause(folder.File("missing.txt"), CFile::modeRead), CFileException::fileNotFound);
  EXPECT_EQ(OpenCause(folder.File("no\\such\\dir.txt"), CFile::modeRead), CFileException::badPath);

  std::string locked = folder.File("locked.txt");
  CFile owner(locked.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyNone);
  owner.Write("abcdef", 6);
  owner.LockRange(0, 6);
  CFile other(locked.c_str(), CFile::modeReadWrite | CFile::shareDenyNone);
  try {
    // Bytes 2 and 3 lie inside the locked 0 to 5. Locks belong to a handle, so they clash within
    // one process too.
    other.LockRange(2, 2);
    ADD_FAILURE() << "a second lock of a locked range succeeded";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::lockViolation);
    EXPECT_EQ(e->m_lOsError, ERROR_LOCK_VIOLATION);
    EXPECT_STREQ(e->m_strFileName, locked.c_str());
    e->Delete();
  }
  // Windows releases a range only as it was locked, so the same 0 and 6 are given.
  owner.UnlockRange(0, 6);
  other.LockRange(2, 2);
  other.UnlockRange(2, 2);

  CFile reader(locked.c_str(), CFile::modeRead | CFile::shareDenyNone);
  try {
    reader.Write("x", 1);
    ADD_FAILURE() << "a write through a read-only handle succeeded";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::accessDenied);
    e->Delete();
  }

  try {
    CFile::Remove(folder.File("missing.txt").c_str());
    ADD_FAILURE() << "removing a missing file succeeded";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    e->Delete();
  }
}

TEST(CFileTest, EveryCauseHasItsWin32Errors) {
  // Several Win32 errors share a cause, such as ERROR_CRC and ERROR_NOT_READY under hardIO, so
  // m_cause alone cannot tell them apart.
  struct {
    LONG osError;
    int cause;
  } cases[] = {
      {ERROR_SUCCESS, CFileException::none},
      {ERROR_INVALID_FUNCTION, CFileException::generic},
      {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
      {ERROR_PATH_NOT_FOUND, CFileException::badPath},
      {ERROR_INVALID_NAME, CFileException::badPath},
      {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
      {ERROR_ACCESS_DENIED, CFileException::accessDenied},
      {ERROR_FILE_EXISTS, CFileException::accessDenied},
      {ERROR_INVALID_HANDLE, CFileException::invalidFile},
      {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
      {ERROR_CANNOT_MAKE, CFileException::directoryFull},
      {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
      {ERROR_CRC, CFileException::hardIO},
      {ERROR_NOT_READY, CFileException::hardIO},
      {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
      {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
      {ERROR_DISK_FULL, CFileException::diskFull},
      {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
      {ERROR_HANDLE_EOF, CFileException::endOfFile},
  };
  for (const auto& c : cases) EXPECT_EQ(CFileException::OsErrorToException(c.osError), c.cause) << c.osError;
}

TEST(CStdioFileTest, TextModeLinesAndBinaryBytes) {
  TempFolder folder;
  std::string name = folder.File("lines.txt");
  {
    CStdioFile out(name.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    out.WriteString("first\nsecond\n");
    out.WriteString("third");
  }
  {
    // Reads through plain CFile, which translates nothing, to show that text mode wrote each
    // newline as carriage return and line feed. One byte of the array is held back for the
    // terminator.
    CFile raw(name.c_str(), CFile::modeRead);
    char bytes[32] = {};
    raw.Read(bytes, sizeof bytes - 1);
    EXPECT_STREQ(bytes, "first\r\nsecond\r\nthird");
  }
  CStdioFile in(name.c_str(), CFile::modeRead | CFile::typeText);
  CString line;
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_STREQ(line, "first");
  char buffer[4];
  // Room for 4 means 3 characters and the terminator, so "sec" comes now and the rest of the line
  // waits for the next read.
  EXPECT_STREQ(in.ReadString(buffer, sizeof buffer), "sec");
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_STREQ(line, "ond");
  // The last line has no newline and still counts as a line; the call after it is the one that
  // returns FALSE.
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_STREQ(line, "third");
  EXPECT_FALSE(in.ReadString(line));
  in.Close();

  CStdioFile missing;
  CFileException error;
  EXPECT_FALSE(missing.Open(folder.File("none.txt").c_str(), CFile::modeRead | CFile::typeText, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

}  // namespace
