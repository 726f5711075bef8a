// The users file CORVAN.INI: its section `Users` maps each login name to the user's profile directory.
#pragma once

#include <string>
#include <vector>

namespace profile {

// The names the users file and the profiles go by (the applet takes them from its string table).
struct UserNames {
  std::string usersFile = "CORVAN.INI";
  std::string section = "Users";
  std::string profileFile = "user.prf";
};

class UsersFile {
 public:
  explicit UsersFile(std::string path, UserNames names = UserNames());

  // The users file of a program directory: the one there when it exists, else the one of the Windows
  // directory. False when there is no Windows directory either.
  static bool Locate(const std::string& programDirectory, const UserNames& names, UsersFile& found);

  const std::string& path() const { return path_; }
  const UserNames& names() const { return names_; }

  // The directory listed for a login; empty when the login has none.
  std::string DirectoryOf(const std::string& login) const;
  // The profile file inside a user's directory.
  std::string ProfileIn(const std::string& directory) const;
  std::vector<std::string> Logins() const;
  // The first login whose directory is `directory` (both made full, letter case ignored); empty when none.
  std::string LoginOfDirectory(const std::string& directory) const;

  // Lists the login with its directory, as given, and writes the file out. The update holds the users
  // file's lock, so that users made at the same time by other processes are all kept.
  bool Register(const std::string& login, const std::string& directory) const;

 private:
  std::string path_;
  UserNames names_;
};

}  // namespace profile
