// A program folder of a test's own: programs and libraries of the build copied in, and users made there by
// MAKEUSER.EXE, as an installation of the suite would have them.
#pragma once

#include <string>
#include <vector>

class ProgramFolder {
 public:
  // A new, empty folder in the temporary folder, its name starting with `prefix`.
  explicit ProgramFolder(const std::string& prefix);
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // Copies the named files of a folder of the build; false names the first that could not be copied.
  bool Copy(const std::string& fromFolder, const std::vector<std::string>& names, std::string& failed) const;
  // MAKEUSER.EXE (copied in first) makes the user in a folder of its login; gives the profile path, or
  // empty when it failed.
  std::string MakeUser(const std::string& login, const std::string& password = "") const;

  const std::string& path() const { return path_; }  // ends with '\'

  // What a client's folder needs to log on to a user's store: MAPI.DLL, CVSTORE.DLL, BOOK.DLL, SKELETON.PRF
  // and MAKEUSER.EXE.
  static const std::vector<std::string>& ClientFiles();

 private:
  std::string path_;
};
