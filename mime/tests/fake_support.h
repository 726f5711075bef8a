// A spooler support object for the engine's tests: memory routines, a profile section, a counted yield.
#pragma once

#include "fake_mapi.h"
#include "mapi_props.h"

#define NOT_USED(name) \
  HRESULT STDMETHODCALLTYPE name() override { return MAPI_E_NO_SUPPORT; }

// Stands in for the spooler with public fields that steer its answers. A test changes them before
// the engine calls in and reads the counters afterwards.
class FakeSupport : public IXPSupport {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return MAPI_E_INTERFACE_NOT_SUPPORTED; }
  // The results are constants and nothing is counted: the object lives as long as the test that
  // holds it, whatever the engine releases.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  // The routines come from the allocators member, so a test can replace one of them for this
  // object alone.
  HRESULT STDMETHODCALLTYPE GetMemAllocRoutines(LPALLOCATEBUFFER* a, LPALLOCATEMORE* m, LPFREEBUFFER* f,
                                                LPVOID*) override {
    *a = allocators.allocateBuffer;
    *m = allocators.allocateMore;
    *f = allocators.freeBuffer;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OpenProfileSection(LPMAPIUID, ULONG, LPPROFSECT* out) override {
    // With profileOpens off the caller gets MAPI_E_NOT_FOUND and *out stays untouched. Otherwise
    // it gets a counted reference to section, to be released by the caller.
    if (!profileOpens) return MAPI_E_NOT_FOUND;
    section.AddRef();
    *out = &section;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetFinalRoutine(ULONG, LPFINALROUTINE*, ULONG*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SpoolerYield(ULONG) override {
    // Counted before the answer is given, so a call that returns a stop request is included in
    // yields.
    ++yields;
    return yieldResult;
  }
  HRESULT STDMETHODCALLTYPE OpenAddressBook(LPCIID, ULONG, LPADRBOOK*) override { return MAPI_E_NOT_FOUND; }
  NOT_USED(Slot4)
  NOT_USED(Slot5)
  NOT_USED(Slot6)
  NOT_USED(Slot7)
  NOT_USED(Slot9)
  NOT_USED(Slot11)
  NOT_USED(Slot12)
  NOT_USED(Slot13)
  NOT_USED(Slot14)
  NOT_USED(Slot15)
  NOT_USED(Slot16)
  NOT_USED(Slot17)
  NOT_USED(Slot18)
  NOT_USED(Slot19)
  NOT_USED(Slot20)
  NOT_USED(Slot21)
  NOT_USED(Slot22)
  NOT_USED(Slot24)
  NOT_USED(Slot25)
  NOT_USED(Slot26)
  NOT_USED(Slot27)
  NOT_USED(Slot28)
  NOT_USED(Slot29)
  NOT_USED(Slot30)
  NOT_USED(Slot31)
  NOT_USED(Slot32)
  NOT_USED(Slot33)
  NOT_USED(Slot34)
  NOT_USED(Slot35)
  NOT_USED(Slot36)
  NOT_USED(Slot37)
  NOT_USED(Slot38)
  NOT_USED(Slot39)
  NOT_USED(Slot40)
  NOT_USED(Slot41)
  NOT_USED(Slot42)

  MapiAllocators allocators = {fake::AllocateBuffer, fake::AllocateMore, fake::FreeBuffer};
  // Holds no properties until a test calls Set on it; before that each tag read from it comes back
  // as not found.
  fake::Prop section;
  bool profileOpens = true;
  int yields = 0;
  HRESULT yieldResult = 0;
};
