// MAPI.DLL, loaded at run time from the program's own folder, and its fourteen entry points. The client calls
// MAPILogonA, MAPIFreeBuffer, _MAPIAllocateBuffer and _MAPIAllocateMore; the other ten must be there too.
#pragma once

#include <windows.h>

#include "mapi_early.h"

struct MapiEntryPoints {
  LPMAPILOGONA logon;
  FARPROC logoff;
  FARPROC sendMail;
  FARPROC sendDocuments;
  FARPROC findNext;
  FARPROC readMail;
  FARPROC saveMail;
  FARPROC deleteMail;
  LPFREEBUFFER freeBuffer;
  LPALLOCATEBUFFER allocateBuffer;
  LPALLOCATEMORE allocateMore;
  FARPROC address;
  FARPROC details;
  FARPROC resolveName;
};

extern MapiEntryPoints Mapi;  // all null while the library is not loaded

// Frees a row set that QueryRows gave: each row's values, then the set; none is nothing.
void FreeRows(LPSRowSet rows);

const WORD kMapiLoaded = 0;
const WORD kMapiLibraryMissing = 2;
const WORD kMapiEntryPointMissing = 4;

// AppDirectory + "MAPI.DLL". At the first missing entry point the library stays loaded and the later
// pointers as they were.
WORD LoadMapiDll();
// Clears the pointers and frees the library when it is loaded; safe to call more than once.
WORD UnloadMapiDll();
bool MapiDllLoaded();
