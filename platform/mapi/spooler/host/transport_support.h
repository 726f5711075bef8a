// The support object a transport is handed at logon: memory routines, its own profile section, the
// spooler's yield and the session's address book.
#pragma once

#include <functional>
#include <string>

#include "com_object.h"
#include "spooler.h"

namespace spoolerhost {

using OpenAddressBookFn = std::function<SCODE(LPADRBOOK* out)>;

class TransportSupport : public mapicom::ComObject<IXPSupport> {
 public:
  TransportSupport(spooler::Spooler* spooler, int transport, std::string profile, std::string section,
                   OpenAddressBookFn openAddressBook);

  HRESULT STDMETHODCALLTYPE GetMemAllocRoutines(LPALLOCATEBUFFER* allocate, LPALLOCATEMORE* more, LPFREEBUFFER* free,
                                                LPVOID* reserved) override;
  HRESULT STDMETHODCALLTYPE OpenProfileSection(LPMAPIUID uid, ULONG flags, LPPROFSECT* out) override;
  // No routine is handed out: the stand-in has nothing to run after a transport's last logoff.
  HRESULT STDMETHODCALLTYPE GetFinalRoutine(ULONG reserved, LPFINALROUTINE* routine, ULONG* argument) override;
  HRESULT STDMETHODCALLTYPE SpoolerYield(ULONG reserved) override;
  HRESULT STDMETHODCALLTYPE OpenAddressBook(LPCIID iid, ULONG flags, LPADRBOOK* out) override;

  MAPI_UNNAMED_SLOT(Slot4)
  MAPI_UNNAMED_SLOT(Slot5)
  MAPI_UNNAMED_SLOT(Slot6)
  MAPI_UNNAMED_SLOT(Slot7)
  MAPI_UNNAMED_SLOT(Slot9)
  MAPI_UNNAMED_SLOT(Slot11)
  MAPI_UNNAMED_SLOT(Slot12)
  MAPI_UNNAMED_SLOT(Slot13)
  MAPI_UNNAMED_SLOT(Slot14)
  MAPI_UNNAMED_SLOT(Slot15)
  MAPI_UNNAMED_SLOT(Slot16)
  MAPI_UNNAMED_SLOT(Slot17)
  MAPI_UNNAMED_SLOT(Slot18)
  MAPI_UNNAMED_SLOT(Slot19)
  MAPI_UNNAMED_SLOT(Slot20)
  MAPI_UNNAMED_SLOT(Slot21)
  MAPI_UNNAMED_SLOT(Slot22)
  MAPI_UNNAMED_SLOT(Slot24)
  MAPI_UNNAMED_SLOT(Slot25)
  MAPI_UNNAMED_SLOT(Slot26)
  MAPI_UNNAMED_SLOT(Slot27)
  MAPI_UNNAMED_SLOT(Slot28)
  MAPI_UNNAMED_SLOT(Slot29)
  MAPI_UNNAMED_SLOT(Slot30)
  MAPI_UNNAMED_SLOT(Slot31)
  MAPI_UNNAMED_SLOT(Slot32)
  MAPI_UNNAMED_SLOT(Slot33)
  MAPI_UNNAMED_SLOT(Slot34)
  MAPI_UNNAMED_SLOT(Slot35)
  MAPI_UNNAMED_SLOT(Slot36)
  MAPI_UNNAMED_SLOT(Slot37)
  MAPI_UNNAMED_SLOT(Slot38)
  MAPI_UNNAMED_SLOT(Slot39)
  MAPI_UNNAMED_SLOT(Slot40)
  MAPI_UNNAMED_SLOT(Slot41)
  MAPI_UNNAMED_SLOT(Slot42)

 private:
  spooler::Spooler* spooler_;
  int transport_;
  std::string profile_;
  std::string section_;
  OpenAddressBookFn openAddressBook_;
};

}  // namespace spoolerhost
