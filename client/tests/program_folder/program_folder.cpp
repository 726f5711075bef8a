/*
 * Makes a uniquely named scratch folder, fills it with copied files, runs MAKEUSER.EXE out of it
 * and deletes the whole tree on destruction. path_ ends with a backslash, so the methods append
 * file names to it directly.
 */
#include "program_folder.h"

#include <windows.h>

#include <cstdlib>

#include "child_process.h"

ProgramFolder::ProgramFolder(const std::string& prefix) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  path_ = std::string(temp) + prefix + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(GetTickCount64()) +
          "\\";
  CreateDirectoryA(path_.c_str(), nullptr);
}

ProgramFolder::~ProgramFolder() { std::system(("cmd /c rmdir /s /q \"" + path_ + "\"").c_str()); }

bool ProgramFolder::Copy(const std::string& fromFolder, const std::vector<std::string>& names,
                         std::string& failed) const {
  for (const std::string& name : names) {
    // FALSE lets a copy overwrite a file of the same name. Files copied before a failure stay in
    // the folder.
    if (!CopyFileA((fromFolder + "\\" + name).c_str(), (path_ + name).c_str(), FALSE)) {
      failed = name;
      return false;
    }
  }
  return true;
}

std::string ProgramFolder::MakeUser(const std::string& login, const std::string& password) const {
  DWORD code = 0;
  RunProgram("\"" + path_ + "MAKEUSER.EXE\" " + login + " \"" + path_ + login + "\"" +
                 (password.empty() ? "" : " " + password),
             code);
  return code == 0 ? path_ + login + "\\user.prf" : std::string();
}

const std::vector<std::string>& ProgramFolder::ClientFiles() {
  static const std::vector<std::string> files = {"MAPI.DLL", "CVSTORE.DLL", "BOOK.DLL", "SKELETON.PRF", "MAKEUSER.EXE"};
  return files;
}
