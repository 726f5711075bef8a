// The file that a reception module's session downloads its messages into: the prefix's first three letters
// and four more in the folder that TMP names (else C:\), ".tmp", made by GetTempFileName, which creates it (the
// run time's temporary-name routine removes the file it made, so two spoolers could be handed one name). The
// session holds the file open as long as it keeps it, so that a session starting later tells the files of
// running sessions from those a killed one left behind.
#pragma once
#include <windows.h>

#include <string>

class SessionFile {
 public:
  explicit SessionFile(const char* prefix) : prefix_(prefix) {}
  ~SessionFile() { Remove(); }
  SessionFile(const SessionFile&) = delete;
  SessionFile& operator=(const SessionFile&) = delete;

  // Makes the file unless there is one; false when none can be made.
  bool Make();
  const std::string& name() const { return name_; }
  // Lets go of the file and deletes it.
  void Remove();

 private:
  const char* prefix_;
  std::string name_;
  HANDLE hold_ = INVALID_HANDLE_VALUE;
};

// Deletes the session files of the prefix's first three letters that no running session holds (the POP3 and
// the POP2 module share theirs, "POP").
void RemoveAbandonedSessionFiles(const char* prefix);
