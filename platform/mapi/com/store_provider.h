// The contract between MAPI.DLL and the store provider library it loads: the provider's open entry, and
// the store table's entry identifiers, which name the profile section of a store.
#pragma once

#include <string>

#include "mapi_early.h"

namespace mapicom {

// What the session hands every store it opens: a new-mail registration on the store asks the session's
// spooler to poll now. Slots after IUnknown's three: 3 PollNow.
struct INewMailPoll : public IUnknown {
  virtual void STDMETHODCALLTYPE PollNow() = 0;
};

// Exported by the provider as "StoreProviderOpen". The provider allocates through the routines it is given
// and keeps a reference to `poll` (null: no spooler to ask) for as long as the store object lives.
typedef SCODE(STDMETHODCALLTYPE STOREPROVIDEROPEN)(LPALLOCATEBUFFER allocate, LPALLOCATEMORE more, LPFREEBUFFER free,
                                                   LPCSTR profile_path, LPCSTR section, LPCSTR display_name,
                                                   ULONG flags, INewMailPoll* poll, LPMDB* store);
typedef STOREPROVIDEROPEN* LPSTOREPROVIDEROPEN;

// At most 95 bytes: 4 flag bytes, a mark, and a section name of up to 80 characters.
constexpr size_t kMaxSectionName = 80;
std::string StoreTableEntryId(const std::string& section);
bool SectionOfStoreTableEntryId(const void* id, size_t size, std::string& section);

}  // namespace mapicom
