// MAPIDUMP.EXE <profile file> [store display name]: prints a message store of the profile as JSON (the
// default store when no name is given). The store is opened for reading only, and its whole file is checked:
// damage is named in the dump's "damage" list and on the error stream, and the exit status is then 1.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "profile_files.h"
#include "store_dump.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: MAPIDUMP <profile file> [store display name]\n");
    return 2;
  }
  std::string profile = argv[1];
  if (GetFileAttributesA(profile.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::fprintf(stderr, "MAPIDUMP: no profile \"%s\"\n", profile.c_str());
    return 1;
  }
  std::string section;
  std::string name;
  for (const std::string& s : mapiwin::MessageStoreSections(profile)) {
    std::string display = mapiwin::ReadProfileString(profile, s.c_str(), "DisplayName", s.c_str());
    if (argc == 3 ? display == argv[2] : s == mapiwin::DefaultStoreSection(profile)) {
      section = s;
      name = display;
      break;
    }
  }
  if (section.empty()) {
    std::fprintf(stderr, "MAPIDUMP: the profile has no store%s%s\n", argc == 3 ? " named " : "",
                 argc == 3 ? argv[2] : "");
    return 1;
  }
  std::unique_ptr<mapistore::Store> store;
  SCODE sc = mapistore::Store::Open(mapiwin::StoreDirectory(profile, section), false, store);
  if (MapiFailed(sc)) {
    std::fprintf(stderr, "MAPIDUMP: cannot open the store \"%s\" (status 0x%08lX)\n", name.c_str(),
                 static_cast<unsigned long>(sc));
    return 1;
  }
  store->CheckWholeFile();
  std::fputs(mapistore::DumpStore(*store, name).c_str(), stdout);
  std::vector<std::string> damage = store->DamageReport();
  for (const std::string& line : damage) std::fprintf(stderr, "MAPIDUMP: %s\n", line.c_str());
  return damage.empty() ? 0 : 1;
}
