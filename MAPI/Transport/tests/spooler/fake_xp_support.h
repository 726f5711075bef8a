// The spooler's side of a transport session, as the tests play it: a support object with the provider's
// profile section, memory routines, a yield the test can hook, and a final routine for the logoff.
#pragma once
#include <functional>
#include <string>

#include "mapi_early.h"

class FakeXPSupport final : public IXPSupport {
 public:
  FakeXPSupport(std::string profileFile, std::string transportSection);

  // Runs inside every SpoolerYield; its result is the yield's status.
  std::function<SCODE()> onYield;
  int yields = 0;
  bool offersFinalRoutine = false;
  static int finalRoutineRuns;
  ULONG references = 1;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetMemAllocRoutines(LPALLOCATEBUFFER* allocateBuffer, LPALLOCATEMORE* allocateMore,
                                                LPFREEBUFFER* freeBuffer, LPVOID* reserved) override;
  HRESULT STDMETHODCALLTYPE OpenProfileSection(LPMAPIUID uid, ULONG flags, LPPROFSECT* section) override;
  HRESULT STDMETHODCALLTYPE GetFinalRoutine(ULONG reserved, LPFINALROUTINE* routine, ULONG* argument) override;
  HRESULT STDMETHODCALLTYPE SpoolerYield(ULONG reserved) override;
  HRESULT STDMETHODCALLTYPE OpenAddressBook(LPCIID, ULONG, LPADRBOOK*) override;

  // clang-format off
#define FAKE_SLOT(n) \
  HRESULT STDMETHODCALLTYPE Slot##n() override { return MAPI_E_NO_SUPPORT; }
  FAKE_SLOT(4) FAKE_SLOT(5) FAKE_SLOT(6) FAKE_SLOT(7) FAKE_SLOT(9) FAKE_SLOT(11) FAKE_SLOT(12) FAKE_SLOT(13)
  FAKE_SLOT(14) FAKE_SLOT(15) FAKE_SLOT(16) FAKE_SLOT(17) FAKE_SLOT(18) FAKE_SLOT(19) FAKE_SLOT(20)
  FAKE_SLOT(21) FAKE_SLOT(22) FAKE_SLOT(24) FAKE_SLOT(25) FAKE_SLOT(26) FAKE_SLOT(27) FAKE_SLOT(28)
  FAKE_SLOT(29) FAKE_SLOT(30) FAKE_SLOT(31) FAKE_SLOT(32) FAKE_SLOT(33) FAKE_SLOT(34) FAKE_SLOT(35)
  FAKE_SLOT(36) FAKE_SLOT(37) FAKE_SLOT(38) FAKE_SLOT(39) FAKE_SLOT(40) FAKE_SLOT(41) FAKE_SLOT(42)
#undef FAKE_SLOT
  // clang-format on

 private:
  std::string profileFile_;
  std::string transportSection_;
};
