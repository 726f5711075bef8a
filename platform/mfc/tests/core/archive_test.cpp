/*
 * Round-trips values through a CArchive and counts the bytes they take in the file. A storing
 * archive fills the file in an inner scope, then a loading one reads it back in the same order,
 * since the file holds no types or names. Failures arrive as thrown CArchiveException pointers.
 */
#include <gtest/gtest.h>

#include "framework.h"
#include "temp_folder.h"

namespace {

TEST(CArchiveTest, StoresAndLoadsValuesAndTextsOfEveryLengthForm) {
  TempFolder folder;
  std::string name = folder.File("values.dat");
  CString longText('x', 300), hugeText('y', 70000);
  {
    CFile file(name.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << static_cast<BYTE>(7) << static_cast<WORD>(0x1234) << static_cast<LONG>(-5) << CString("short") << longText
       << hugeText << CString();
    ar.Close();
  }
  CFile file(name.c_str(), CFile::modeRead);
  // A text costs its characters plus a length prefix that grows with it: 1 byte for 5 or 0
  // characters, 3 for 300, 7 for 70000.
  EXPECT_EQ(file.GetLength(), 1u + 2 + 4 + 6 + 303 + 70007 + 1);
  CArchive ar(&file, CArchive::load);
  BYTE b;
  WORD w;
  LONG l;
  CString s1, s2, s3, s4;
  ar >> b >> w >> l >> s1 >> s2 >> s3 >> s4;
  EXPECT_EQ(b, 7);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(l, -5);
  EXPECT_STREQ(s1, "short");
  EXPECT_TRUE(s2 == longText);
  EXPECT_TRUE(s3 == hugeText);
  EXPECT_TRUE(s4.IsEmpty());
  try {
    ar >> b;
    ADD_FAILURE() << "read past the end";
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
    e->Delete();
  }
}

TEST(CArchiveTest, ATextLongerThanTheFileIsAnErrorNotAnAllocation) {
  TempFolder folder;
  std::string name = folder.File("bad.dat");
  {
    CFile file(name.c_str(), CFile::modeCreate | CFile::modeWrite);
    // Seven bytes of length prefix, then only three characters of text.
    file.Write(
        "\xFF\xFF\xFF\xFF\xFF\xFF\x7F"
        "abc",
        10);
  }
  CFile file(name.c_str(), CFile::modeRead);
  CArchive ar(&file, CArchive::load);
  CString text;
  EXPECT_THROW(ar >> text, CArchiveException*);
  EXPECT_THROW(ar << text, CArchiveException*);
}

}  // namespace
