// The message catalogue as the modules load it: texts with quotes, line breaks and significant blanks.
#include <gtest/gtest.h>

#include "transport_harness.h"

namespace {

TEST(Catalogue, HoldsTheTextsWithEveryCharacterIntact) {
  // Mapped as data, the library runs no start-up code and needs none of its imports; the handle
  // serves to read resources.
  HMODULE library = LoadLibraryExA((BinDirectory() + "XPORT.DLL").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(library, nullptr);
  // The socket texts are numbered by Winsock code less 10000: 10061 becomes 61, and 11004 becomes
  // 1004. Patterns such as "%.128s" are compared as stored, unformatted. The blank that ends 2018
  // and the double blank in 2020 belong to the texts.
  const std::pair<UINT, const char*> cases[] = {
      {0, "EZERO: No Error"},
      {52, "ENETRESET: Network dropped connection or reset"},
      {61, "ECONNREFUSED: Connection refused"},
      {93, "NOTINITIALISED: Windows Sockets has not been initialised"},
      {1004, "NO_DATA: Valid name, no data record of requested type"},
      {2003, "Login incorrect, Please try again."},
      {2005, "(LoadLibrary Error 1)"},
      {2018, "Type of executable file was unknown. "},
      {2020,
       "Attempt was made to load a second instance of an executable file containing multiple data segments "
       "that were not marked  read-only."},
      {2036, "Unable to load the Module \"%.128s\"\n%.128s"},
      {2041, "Unexpected Greeting from Pop Server:\"%.128s\"."},
      {2043, "Unable to create temporary message file \"%.128s\"."},
      {2049, "Unable to start Winsock:\n"},
      {2050, "Winsock Version %2d.%2d is not supported by this program."},
      {2059, "Unable to find details of Service \"%.20s\". using default(%d)."},
      {2064, "Unable to initialise Logon Object."},
      {2065, "Unexpected reply from Pop Server:\"%.128s\"."},
      {57344, "Mail Corvan Transport Module"},
  };
  for (const auto& c : cases) {
    // Emptied for each row, so that an id without a text cannot pass on what the row before it
    // loaded.
    char text[256] = "";
    LoadStringA(library, c.first, text, sizeof text);
    EXPECT_STREQ(text, c.second) << c.first;
  }
  char text[256] = "x";
  // Winsock's codes jump from 10071 to 10091, so 72 falls into a gap, and LoadStringA returns 0
  // for it.
  EXPECT_EQ(LoadStringA(library, 72, text, sizeof text), 0) << "no text between the socket errors";
  FreeLibrary(library);
}

}  // namespace
