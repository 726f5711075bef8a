// BOOK.DLL of the build, loaded and logged on as MAPI does it, with the stand-in's support object, over a
// profile of the test's own in a directory of its own (8.3 names all along its path).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "book_files.h"
#include "book_record.h"
#include "book_support.h"
#include "mapi_spi.h"

using booktest::Entries;
using booktest::ReadFile;
using booktest::Record;
using booktest::WriteFile;

class BookFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The profile names the section "Personal" for the book.
  void Key(const char* section, const char* key, const std::string& value) const;
  SCODE Logon();
  LPABCONT OpenRoot();       // the modifiable container
  LPABCONT OpenContainer();  // the read-only one its hierarchy names
  LPUNKNOWN OpenEntry(const std::string& id, ULONG* type, SCODE* status, ULONG flags = MAPI_MODIFY);
  // A new mail user of the root, saved with the flags; gives the status.
  SCODE AddUser(LPABCONT root, const std::string& name, const std::string& address, ULONG createFlags = 1);

  std::string Container() const { return dir + "\\0.abc"; }
  std::string Backup() const { return dir + "\\0.bak"; }

  // Every row of the table in the columns, as texts ("name|address").
  static std::vector<std::string> Rows(LPMAPITABLE table);

  std::string dir, profile;
  const BookProviderTable* provider = nullptr;
  addrbook::BookSupport* support = nullptr;
  LPABLOGON logon = nullptr;
};

HMODULE BookLibrary();
