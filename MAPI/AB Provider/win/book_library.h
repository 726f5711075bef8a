// What the loaded library holds for all its logons: the address book of the latest logon, the logon
// objects alive, and the modifiable container opened last.
#pragma once

#include <set>
#include <string>

#include "mapi_spi.h"

namespace book {

class CBookModContainer;

// The logon object a logon hands out, laid out as the four fields it always had.
struct BookLogon {
  BookLogon* self;  // the validity mark
  ULONG reserved;   // always 0
  char* containerPath;
  IABSupport* support;
};

struct BookLibrary {
  std::string directory;      // the profile's AddressRoot, or the chosen file's directory
  std::string containerPath;  // the directory, a backslash and "0.abc"
  // Mail users opened by their identifier save into it; cleared when it goes.
  CBookModContainer* modifiableContainer = nullptr;
  std::set<const BookLogon*> logons;
};

BookLibrary& Library();
const BookProviderTable& ProviderTable();

// A logon object that this library handed out and that has not been logged off.
bool IsLogon(LPABLOGON logon);

}  // namespace book
