#include "transport_support.h"

#include "boundary.h"
#include "provider_library.h"

namespace spoolerhost {

TransportSupport::TransportSupport(spooler::Spooler* spooler, int transport, std::string profile, std::string section,
                                   OpenAddressBookFn openAddressBook)
    : spooler_(spooler),
      transport_(transport),
      profile_(std::move(profile)),
      section_(std::move(section)),
      openAddressBook_(std::move(openAddressBook)) {}

HRESULT TransportSupport::GetMemAllocRoutines(LPALLOCATEBUFFER* allocate, LPALLOCATEMORE* more, LPFREEBUFFER* free,
                                              LPVOID* reserved) try {
  mapiproviders::HandOutMemoryRoutines(allocate, more, free, reserved);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT TransportSupport::OpenProfileSection(LPMAPIUID uid, ULONG flags, LPPROFSECT* out) try {
  if (!out) return MAPI_E_INVALID_PARAMETER;
  *out = nullptr;
  if (uid) return MAPI_E_NO_SUPPORT;  // only the transport's own section
  mapicom::PropBag props;
  props.Set(mapicom::Prop::Text(PR_PROFILE_FILE_PATH, profile_));
  props.Set(mapicom::Prop::Text(PR_PROFILE_SECTION_NAME, section_));
  *out = new mapicom::FixedPropObject(std::move(props));
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT TransportSupport::GetFinalRoutine(ULONG, LPFINALROUTINE* routine, ULONG* argument) try {
  if (routine) *routine = nullptr;
  if (argument) *argument = 0;
  return MAPI_E_NO_SUPPORT;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT TransportSupport::SpoolerYield(ULONG) try { return spooler_->SpoolerYield(transport_); } catch (...) {
  return boundary::FailureStatus();
}

HRESULT TransportSupport::OpenAddressBook(LPCIID iid, ULONG, LPADRBOOK* out) try {
  if (!out) return MAPI_E_INVALID_PARAMETER;
  *out = nullptr;
  if (iid) return MAPI_E_INTERFACE_NOT_SUPPORTED;
  if (!openAddressBook_) return MAPI_E_NO_SUPPORT;
  return openAddressBook_(out);
} catch (...) {
  return boundary::FailureStatus();
}

}  // namespace spoolerhost
