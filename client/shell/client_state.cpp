/*
 * Defines the single copy of each client-wide variable; pointers start null, paths empty, and
 * MailIndicatorState at 1.
 */
#include "client_state.h"

LPMAPISESSION MapiSession = nullptr;
LPADRBOOK MapiAddressBook = nullptr;
LPMDB CurrentStore = nullptr;
CStoreWindowBase* CurrentStoreWindow = nullptr;
CMainWindow* TheMainWindow = nullptr;
CFont FixedFont;
BOOL LocalMappingOn = FALSE;
int MailIndicatorState = 1;
CString ProfileFilePath;
CString MailDirectory;
CString SettingsFile;
CString AppDirectory;
