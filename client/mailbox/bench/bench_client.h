// What the client's benchmark programs share: the client started on a user with MAPI.DLL from a program
// folder, its store window open without the start-up's IN-TRAY, the message pump and the close.
#pragma once

#include "mailbox_app.h"
#include "store_window.h"

// None when the client does not start.
CMStoreWindow* StartBenchClient(CMailboxApp& app, const char* programFolder, const char* login);
void Pump();
void CloseBenchClient(CMailboxApp& app);
