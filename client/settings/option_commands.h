// The main window's option commands: the compose, read, reply, forward and environment dialogs, the
// signature and form choosers, and the message store chooser the main window asks for. They join the program
// through its parts.
#pragma once

#include "client_parts.h"
#include "framework.h"

class COptionCommands : public CCmdTarget {
 public:
  void OnComposeOptions();
  void OnReadOptions();
  void OnReplyOptions();
  void OnForwardOptions();
  void OnEnvironment();
  void OnSignatures();
  void OnForms();

  DECLARE_MESSAGE_MAP()
};

// The chooser in message store mode at (x, y): the chosen store's name, empty on Cancel.
CString ChooseMessageStore(CWnd* parent, int x, int y);

// The option commands and the store chooser, added to the program's parts.
void AddSettingsParts(ClientParts& parts);
