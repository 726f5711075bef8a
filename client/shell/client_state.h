// The client-wide state: the MAPI session and what it gave, the open store and its window, the main window,
// the fixed font, the character mapping switch and the paths. One of each for the program.
#pragma once

#include "framework.h"
#include "mapi_early.h"

class CMainWindow;
class CStoreWindowBase;

extern LPMAPISESSION MapiSession;  // none until logon succeeds
extern LPADRBOOK MapiAddressBook;  // none until the session's address book is open
extern LPMDB CurrentStore;         // none until the store window opens it
extern CStoreWindowBase* CurrentStoreWindow;
extern CMainWindow* TheMainWindow;
extern CFont FixedFont;  // height 16, width 8, fixed pitch "FF_MODERN"
extern BOOL LocalMappingOn;

// 1 = no new mail shown (toolbar bitmap 3500, icon "LOGO"), 0 = new mail shown (3530, "CLOSED_ENVELOPE").
extern int MailIndicatorState;

extern CString ProfileFilePath;  // the user profile file
extern CString MailDirectory;    // the profile's directory, ending with '\'
extern CString SettingsFile;     // MailDirectory + "CORVANUI.INI"
extern CString AppDirectory;     // the program's own directory, ending with '\'
