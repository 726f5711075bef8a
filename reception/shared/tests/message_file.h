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
      m_name = name;
      m_file = fopen(name, "w+b");
    }
    if (!m_file) throw std::runtime_error("no temporary file for the message: " + m_name);
  }
  ~MessageFile() {
    if (m_file) fclose(m_file);
    if (!m_name.empty()) DeleteFileA(m_name.c_str());
  }
  MessageFile(const MessageFile&) = delete;
  MessageFile& operator=(const MessageFile&) = delete;

  FILE* get() const { return m_file; }

  std::string Contents() const {
    std::string text;
    rewind(m_file);
    for (int c; (c = fgetc(m_file)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  std::string m_name;
  FILE* m_file = nullptr;
};
