// A file that receives one retrieved message, in the Windows temporary directory, removed afterwards.
// Its name comes from GetTempFileName, which creates the file: test processes running side by side never
// share one (the run time's tmpfile can hand two processes the same name).
#pragma once

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>

class MessageFile {
 public:
  MessageFile() {
    char directory[MAX_PATH];
    char name[MAX_PATH];
    if (GetTempPathA(sizeof directory, directory) && GetTempFileNameA(directory, "msg", 0, name)) {
      name_ = name;
      file_ = fopen(name, "w+b");
    }
    if (!file_) throw std::runtime_error("no temporary file for the message: " + name_);
  }
  ~MessageFile() {
    if (file_) fclose(file_);
    if (!name_.empty()) DeleteFileA(name_.c_str());
  }
  MessageFile(const MessageFile&) = delete;
  MessageFile& operator=(const MessageFile&) = delete;

  FILE* get() const { return file_; }

  std::string Contents() const {
    std::string text;
    rewind(file_);
    for (int c; (c = fgetc(file_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  std::string name_;
  FILE* file_ = nullptr;
};
