// CMAPIProp: a property object that keeps its properties in MAPI memory, or that wraps a value array of
// someone else's (a table row). The provider's containers and mail users derive from it.
#pragma once

#include "boundary.h"
#include "prop_list.h"

namespace book {

constexpr size_t kOwnValuesPerBlock = 10;

template <class Interface>
class CMAPIProp : public CUnknown<Interface> {
 public:
  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT, ULONG, LPMAPIERROR*) noexcept override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SaveChanges(ULONG) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetProps(LPSPropTagArray tags, ULONG* count, LPSPropValue* values) override try {
    return GetPropsOf(values_, this->memory(), tags, count, values);
  } catch (...) {
    return boundary::FailureStatus();
  }
  HRESULT STDMETHODCALLTYPE GetPropList(LPSPropTagArray*) noexcept override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OpenProperty(ULONG, LPCIID, ULONG, ULONG, LPUNKNOWN*) noexcept override {
    return MAPI_E_NO_SUPPORT;
  }
  HRESULT STDMETHODCALLTYPE SetProps(ULONG count, LPSPropValue values, LPSPropProblemArray* problems) override try {
    if (values_.wraps()) return MAPI_E_NO_SUPPORT;
    return SetPropsOf(values_, this->memory(), count, values, problems);
  } catch (...) {
    return boundary::FailureStatus();
  }
  HRESULT STDMETHODCALLTYPE DeleteProps(LPSPropTagArray tags, LPSPropProblemArray* problems) override try {
    if (values_.wraps()) return MAPI_E_NO_SUPPORT;
    return DeletePropsOf(values_, this->memory(), tags, problems);
  } catch (...) {
    return boundary::FailureStatus();
  }
  HRESULT STDMETHODCALLTYPE CopyTo() noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetNamesFromIDs() noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetIDsFromNames() noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot13() noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot14() noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot15() noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot16() noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot17() noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot18() noexcept override { return MAPI_E_NO_SUPPORT; }

  // An object that owns its values: an empty list of 10 values a block.
  explicit CMAPIProp(IABSupport* support) : CUnknown<Interface>(support), values_(this->memory(), kOwnValuesPerBlock) {}
  // An object that wraps the array in place and frees nothing.
  CMAPIProp(IABSupport* support, ULONG count, LPSPropValue values)
      : CUnknown<Interface>(support), values_(count, values) {}

 protected:
  ~CMAPIProp() override { values_.FreeAll(); }
  const CPropList& values() const { return values_; }

 private:
  CPropList values_;
};

}  // namespace book
