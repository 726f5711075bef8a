// MAKEUSER.EXE <login> <directory> [password]: makes a user as the profile applet does: the login in
// CORVAN.INI [Users] beside this program, user.prf copied from SKELETON.PRF, each message store's Setup,
// and the password digest when a password is given.
#include <windows.h>

#include <cstdio>

#include "profile_digest.h"
#include "proc_address.h"
#include "profile_files.h"

namespace {

typedef BOOL(WINAPI* SetupProc)(LPSTR, LPSTR, LPSTR, HWND);

int Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "MAKEUSER: %s %s\n", what, detail.c_str());
  return 1;
}

// Writes the cached profile out (its result says nothing useful under every system, so it is not looked at).
void Flush(const std::string& file) { WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: MAKEUSER <login> <directory> [password]\n");
    return 2;
  }
  std::string program = mapiwin::ModuleDirectory(nullptr);
  std::string login = argv[1], dir = argv[2];
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  std::string users = program + "CORVAN.INI";
  if (!CreateDirectoryA(dir.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    return Fail("cannot create the directory", dir);
  if (!WritePrivateProfileStringA("Users", login.c_str(), dir.c_str(), users.c_str()))
    return Fail("cannot write", users);
  Flush(users);
  std::string profile = dir + "user.prf";
  if (!CopyFileA((program + "SKELETON.PRF").c_str(), profile.c_str(), FALSE))
    return Fail("cannot copy the skeleton profile to", profile);

  for (const std::string& section : mapiwin::MessageStoreSections(profile)) {
    std::string dll = mapiwin::ReadProfileString(profile, section.c_str(), "DLLName", "");
    HMODULE module = LoadLibraryA((program + dll).c_str());
    auto setup = module ? mapiwin::ProcAddress<SetupProc>(module, "Setup") : nullptr;
    bool done = setup && setup(&login[0], const_cast<char*>(section.c_str()), &profile[0], nullptr);
    if (module) FreeLibrary(module);
    if (!done) return Fail("setup failed for the store section", section);
  }

  if (argc == 4) {
    std::string text, digest;
    bool emptied = WritePrivateProfileStringA("System", "Password", "", profile.c_str());
    Flush(profile);
    if (!emptied || !mapiwin::ReadWholeFile(profile, text) || !profile_digest::MakeDigest(argv[3], text, digest) ||
        !WritePrivateProfileStringA("System", "Password", digest.c_str(), profile.c_str()))
      return Fail("cannot set the password of", profile);
    Flush(profile);
  }
  std::printf("%s\n", profile.c_str());
  return 0;
}
