// Read windows as the message lists meet them, until the real ones join: an MDI child that shows one message
// of a list by entry identifier, counts on its line while open and reports its closing unless detached, and
// the list's reader links over them. The navigation link records what it was asked and moves the selection.
#pragma once

#include <string>
#include <vector>

#include "framework.h"
#include "message_list.h"

class CTestReader : public CMDIChildWnd {
 public:
  // A reader of the line's message; the line's open count rises by one.
  static CTestReader* Open(CMessageList* list, int line);
  void OnClose();

  CMessageList* list = nullptr;
  std::string id;
  bool detached = false;
  bool refusesToClose = false;
  DECLARE_MESSAGE_MAP()
};

struct NavigationCall {
  int direction;
  BOOL afterDeletion;
};

// Fills the list's reader links; the links are emptied again by ClearReaderLinks.
void UseTestReaderLinks();
void ClearReaderLinks();
std::vector<NavigationCall>& NavigationCalls();
// The readers that still stand.
int OpenReaders();
