// The file that a POP3 session downloads its messages into: POPxxxx.tmp in the folder that TMP names (else
// C:\), made by GetTempFileName, which creates it (the run time's temporary-name routine removes the file it
// made, so two spoolers could be handed one name). The session holds the file open as long as it keeps it, so
// that a session starting later tells the files of running sessions from those a killed one left behind.
#pragma once
#include <windows.h>

#include <string>

class SessionFile {
 public:
  SessionFile() = default;
  ~SessionFile() { Remove(); }
  SessionFile(const SessionFile&) = delete;
  SessionFile& operator=(const SessionFile&) = delete;

  // Makes the file unless there is one; false when none can be made.
  bool Make();
  const std::string& name() const { return name_; }
  // Lets go of the file and deletes it.
  void Remove();

 private:
  std::string name_;
  HANDLE hold_ = INVALID_HANDLE_VALUE;
};

// Deletes the session files that no running session holds.
void RemoveAbandonedSessionFiles();
