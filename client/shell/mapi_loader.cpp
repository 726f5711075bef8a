#include "mapi_loader.h"

#include "client_state.h"

MapiEntryPoints Mapi = {};

void FreeRows(LPSRowSet rows) {
  if (!rows) return;
  for (ULONG r = 0; r < rows->cRows; ++r)
    if (rows->aRow[r].lpProps) Mapi.freeBuffer(rows->aRow[r].lpProps);
  Mapi.freeBuffer(rows);
}

namespace {

HMODULE g_mapi = nullptr;

// In the order of the table of entry points.
const char* const kEntryNames[] = {
    "MAPILogonA",        "MAPILogoff",    "MAPISendMailA",   "MAPISendDocumentsA", "MAPIFindNextA",
    "MAPIReadMailA",     "MAPISaveMailA", "MAPIDeleteMailA", "MAPIFreeBuffer",     "_MAPIAllocateBuffer",
    "_MAPIAllocateMore", "MAPIAddressA",  "MAPIDetailsA",    "MAPIResolveNameA",
};

template <typename Entry>
void Keep(Entry& slot, FARPROC entry) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
  slot = reinterpret_cast<Entry>(entry);
#pragma GCC diagnostic pop
}

void KeepSlot(size_t index, FARPROC entry) {
  switch (index) {
    case 0:
      return Keep(Mapi.logon, entry);
    case 1:
      return Keep(Mapi.logoff, entry);
    case 2:
      return Keep(Mapi.sendMail, entry);
    case 3:
      return Keep(Mapi.sendDocuments, entry);
    case 4:
      return Keep(Mapi.findNext, entry);
    case 5:
      return Keep(Mapi.readMail, entry);
    case 6:
      return Keep(Mapi.saveMail, entry);
    case 7:
      return Keep(Mapi.deleteMail, entry);
    case 8:
      return Keep(Mapi.freeBuffer, entry);
    case 9:
      return Keep(Mapi.allocateBuffer, entry);
    case 10:
      return Keep(Mapi.allocateMore, entry);
    case 11:
      return Keep(Mapi.address, entry);
    case 12:
      return Keep(Mapi.details, entry);
    default:
      return Keep(Mapi.resolveName, entry);
  }
}

}  // namespace

WORD LoadMapiDll() {
  g_mapi = ::LoadLibraryA(AppDirectory + "MAPI.DLL");
  if (!g_mapi) return kMapiLibraryMissing;
  for (size_t i = 0; i < sizeof(kEntryNames) / sizeof(kEntryNames[0]); ++i) {
    FARPROC entry = ::GetProcAddress(g_mapi, kEntryNames[i]);
    if (!entry) return kMapiEntryPointMissing;
    KeepSlot(i, entry);
  }
  return kMapiLoaded;
}

WORD UnloadMapiDll() {
  if (!g_mapi) return 0;
  Mapi = {};
  ::FreeLibrary(g_mapi);
  g_mapi = nullptr;
  return 0;
}

bool MapiDllLoaded() { return g_mapi != nullptr; }
