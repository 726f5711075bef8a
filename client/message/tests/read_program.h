// The read window's test fixture: the client started on anne's store with the IN-TRAY's list, messages put
// into it as the engine stores them, and what the list and its read windows show.
#pragma once

#include <string>
#include <vector>

#include "mailbox_program.h"
#include "read_app.h"
#include "read_frame.h"

struct Mail {
  const char* subject;
  const char* body = "Hello.\r\n";
  std::vector<const char*> headerLines = {};  // none: the message has no raw header lines
  const char* to = "Anne";
  const char* cc = nullptr;
};

class ReadWindow : public MailboxProgram {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The client with the messages in its IN-TRAY, no line selected; none when it does not start.
  CMessageList* StartWith(const std::vector<Mail>& mails);
  std::string AddMail(const Mail& mail);  // the message's entry identifier
  bool ReadInStore(const std::string& id);

  static void Select(CMessageList* list, const std::vector<int>& lines);  // the caret on the first
  static std::vector<int> Selected(CMessageList* list);
  static std::vector<int> OpenCounts(CMessageList* list);
  static std::vector<CReadFrame*> Readers();  // the topmost first
  // Opens the line in a new read window, as Open does with the line alone selected.
  CReadFrame* Open(CMessageList* list, int line);
  static std::string Text(CWnd* window);
  // A command's state for the active window, as its menu shows it.
  static std::string State(UINT command);

  std::vector<std::string> ids_;
};
