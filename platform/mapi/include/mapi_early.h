// The early MAPI layout as this suite uses it: status values, property tags, data structures, interfaces
// and the entry points of MAPI.DLL. Every deliverable and the stand-in include this header.
#pragma once

#include "mapi_base.h"
#include "mapi_status.h"
#include "mapi_tags.h"
#include "mapi_types.h"
#include "mapi_interfaces.h"

// Entry points of MAPI.DLL that the suite calls (resolved by name at run time).
// MAPILogonA with MAPI_EXTENDED hands back a session interface through lppSession.
typedef ULONG(WINAPI MAPILOGONA)(ULONG_PTR ulUIParam, LPSTR lpszProfileName, LPSTR lpszPassword, ULONG flFlags,
                                 ULONG ulReserved, LPMAPISESSION* lppSession);
typedef MAPILOGONA* LPMAPILOGONA;
