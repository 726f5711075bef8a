#include "fake_xp_support.h"

#include "mapi_memory.h"

#include <cstdlib>
#include <cstring>

namespace {

void STDMETHODCALLTYPE CountFinalRoutine(ULONG argument) { FakeXPSupport::finalRoutineRuns += argument; }

// The provider's profile section: the two properties the transport reads.
class FakeProfileSection final : public IMAPIProp {
 public:
  FakeProfileSection(const std::string& file, const std::string& section) : file_(file), section_(section) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return MAPI_E_NO_SUPPORT; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetProps(LPSPropTagArray tags, ULONG* count, LPSPropValue* values) override {
    size_t size = tags->cValues * sizeof(SPropValue) + file_.size() + section_.size() + 2;
    auto* block = static_cast<char*>(calloc(1, size));
    auto* props = reinterpret_cast<SPropValue*>(block);
    char* text = block + tags->cValues * sizeof(SPropValue);
    for (ULONG i = 0; i < tags->cValues; ++i) {
      const std::string* value = tags->aulPropTag[i] == PR_PROFILE_FILE_PATH      ? &file_
                                 : tags->aulPropTag[i] == PR_PROFILE_SECTION_NAME ? &section_
                                                                                  : nullptr;
      props[i].ulPropTag = tags->aulPropTag[i];
      if (!value) continue;
      memcpy(text, value->c_str(), value->size() + 1);
      props[i].Value.lpszA = text;
      text += value->size() + 1;
    }
    *count = tags->cValues;
    *values = props;
    return S_OK;
  }

// clang-format off
#define FAKE_NO(signature) \
  HRESULT STDMETHODCALLTYPE signature override { return MAPI_E_NO_SUPPORT; }
  FAKE_NO(GetLastError(HRESULT, ULONG, LPMAPIERROR*))
  FAKE_NO(SaveChanges(ULONG))
  FAKE_NO(GetPropList(LPSPropTagArray*))
  FAKE_NO(OpenProperty(ULONG, LPCIID, ULONG, ULONG, LPUNKNOWN*))
  FAKE_NO(SetProps(ULONG, LPSPropValue, LPSPropProblemArray*))
  FAKE_NO(DeleteProps(LPSPropTagArray, LPSPropProblemArray*))
  FAKE_NO(CopyTo()) FAKE_NO(GetNamesFromIDs()) FAKE_NO(GetIDsFromNames())
  FAKE_NO(Slot13()) FAKE_NO(Slot14()) FAKE_NO(Slot15()) FAKE_NO(Slot16()) FAKE_NO(Slot17()) FAKE_NO(Slot18())
#undef FAKE_NO
  // clang-format on

 private:
  std::string file_;
  std::string section_;
  ULONG references_ = 1;
};

}  // namespace

int FakeXPSupport::finalRoutineRuns = 0;

FakeXPSupport::FakeXPSupport(std::string profileFile, std::string transportSection)
    : profileFile_(std::move(profileFile)), transportSection_(std::move(transportSection)) {}

HRESULT STDMETHODCALLTYPE FakeXPSupport::QueryInterface(REFIID, void**) { return MAPI_E_INTERFACE_NOT_SUPPORTED; }
ULONG STDMETHODCALLTYPE FakeXPSupport::AddRef() { return ++references; }
ULONG STDMETHODCALLTYPE FakeXPSupport::Release() { return --references; }

HRESULT STDMETHODCALLTYPE FakeXPSupport::GetMemAllocRoutines(LPALLOCATEBUFFER* allocateBuffer,
                                                             LPALLOCATEMORE* allocateMore, LPFREEBUFFER* freeBuffer,
                                                             LPVOID* reserved) {
  // The stand-in's routines: the message converter of a reception module chains buffers with AllocateMore.
  *allocateBuffer = mapicom::LocalAllocateBuffer;
  *allocateMore = mapicom::LocalAllocateMore;
  *freeBuffer = mapicom::LocalFreeBuffer;
  if (reserved) *reserved = nullptr;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeXPSupport::OpenProfileSection(LPMAPIUID, ULONG, LPPROFSECT* section) {
  *section = new FakeProfileSection(profileFile_, transportSection_);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeXPSupport::GetFinalRoutine(ULONG, LPFINALROUTINE* routine, ULONG* argument) {
  if (!offersFinalRoutine) return MAPI_E_NO_SUPPORT;
  *routine = CountFinalRoutine;
  *argument = 1;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeXPSupport::SpoolerYield(ULONG) {
  ++yields;
  return onYield ? onYield() : S_OK;
}

HRESULT STDMETHODCALLTYPE FakeXPSupport::OpenAddressBook(LPCIID, ULONG, LPADRBOOK*) { return MAPI_E_NO_SUPPORT; }
