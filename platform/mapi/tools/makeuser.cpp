// MAKEUSER.EXE <login> <directory> [password]: makes a user with the profile applet's own code: the login
// in CORVAN.INI [Users] beside this program, user.prf copied from SKELETON.PRF, each message store's Setup,
// and the password digest when a password is given.
#include <windows.h>

#include <cstdio>

#include "profile_files.h"
#include "profile_password.h"
#include "program_directory.h"
#include "provider_setup.h"
#include "user_creation.h"

namespace {

int Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "MAKEUSER: %s %s\n", what, detail.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: MAKEUSER <login> <directory> [password]\n");
    return 2;
  }
  std::string program = mapiwin::ModuleDirectory(nullptr);
  std::string login = argv[1], dir = argv[2];
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  if (!CreateDirectoryA(dir.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    return Fail("cannot create the directory", dir);
  profile::UsersFile users(program + "CORVAN.INI");
  std::string failure = profile::CreateUser(users, login, dir, program + "SKELETON.PRF");
  if (!failure.empty()) return Fail("cannot make the user:", failure);
  std::string profilePath = users.ProfileIn(dir);

  {
    profile::ProgramDirectorySwitch inProgramDirectory(program);
    for (const std::string& section : mapiwin::MessageStoreSections(profilePath))
      if (profile::RunProviderSetup(program, profilePath, section, login, nullptr) != profile::SetupResult::kConfigured)
        return Fail("setup failed for the store section", section);
  }

  profile::PasswordFailure passwordFailure;
  if (argc == 4 && !profile::SetProfilePassword(profilePath, argv[3], passwordFailure))
    return Fail("cannot set the password:", passwordFailure.text);
  std::printf("%s\n", profilePath.c_str());
  return 0;
}
