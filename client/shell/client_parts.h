// What the families above the shell add to the program. POSTDESK.EXE's own source fills one ClientParts for
// the application object; a part that is not there leaves its commands without a handler (so they stand
// disabled) and its start-up and exit steps out.
#pragma once

#include <vector>

#include "framework.h"
#include "mapi_early.h"

class CStoreWindowBase;

struct ClientParts {
  // The message store window: a new window object, not yet created.
  CStoreWindowBase* (*newStoreWindow)() = nullptr;
  // The message store chooser, placed with its top-left corner at (x, y): the chosen name, empty on Cancel.
  CString (*chooseMessageStore)(CWnd* parent, int x, int y) = nullptr;
  // Loads the local character mapping when [environment] use_local_mapping is 1.
  void (*loadLocalMapping)() = nullptr;

  // The document, frame and view classes of a message window's template.
  struct WindowClasses {
    const CRuntimeClass* document = nullptr;
    const CRuntimeClass* frame = nullptr;
    const CRuntimeClass* view = nullptr;
  };
  WindowClasses form, signature, read, compose;
  // Gives a new compose window the initial focus as a new message.
  void (*startNewMessage)(CDocument* compose) = nullptr;

  // The signature and form windows: the mode (27 new, 25 edit) the chooser gives the window of a document it
  // opened; a form window also takes its path, its header file when edited and its font. A compose window
  // started from the form file at `formPath` (the form chooser's Use) takes the form's header file and the
  // initial focus.
  void (*startSignature)(CDocument* signature, int mode) = nullptr;
  void (*startForm)(CDocument* form, int mode) = nullptr;
  void (*startFromForm)(CDocument* compose, const char* formPath) = nullptr;

  // Replies and forwards: a new compose window fills itself from the original message for the command (842,
  // 844, 846, 848 the reply kinds, 852 forward) and takes its initial focus. While it is empty the reply and
  // forward commands of the lists and read windows stand disabled. It takes a reference of its own to the
  // message.
  void (*startReply)(CDocument* compose, LPMESSAGE original, UINT mode) = nullptr;

  // Start-up: the windows' saved show commands (before the main window shows), then the other settings once
  // the splash exists; exit: each part's save, in order.
  std::vector<void (*)()> loadShowCommands, loadSettings, saveSettings;

  // Targets that answer the main window's commands after the window itself.
  std::vector<CCmdTarget*> commandTargets;
};
