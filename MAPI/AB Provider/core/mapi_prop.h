// CMAPIProp: a property object that keeps its properties in MAPI memory, or that wraps a value array of
// someone else's (a table row). The provider's containers and mail users derive from it.
#pragma once

#include "prop_list.h"

namespace book {

constexpr size_t kOwnValuesPerBlock = 10;

template <class Interface>
class CMAPIProp : public CUnknown<Interface> {
 public:
  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT, ULONG, LPMAPIERROR*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SaveChanges(ULONG) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetProps(LPSPropTagArray tags, ULONG* count, LPSPropValue* values) override {
    return Guarded([&] { return GetPropsOf(values_, this->memory(), tags, count, values); });
  }
  HRESULT STDMETHODCALLTYPE GetPropList(LPSPropTagArray*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OpenProperty(ULONG, LPCIID, ULONG, ULONG, LPUNKNOWN*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SetProps(ULONG count, LPSPropValue values, LPSPropProblemArray* problems) override {
    if (values_.wraps()) return MAPI_E_NO_SUPPORT;
    return Guarded([&] { return SetPropsOf(values_, this->memory(), count, values, problems); });
  }
  HRESULT STDMETHODCALLTYPE DeleteProps(LPSPropTagArray tags, LPSPropProblemArray* problems) override {
    if (values_.wraps()) return MAPI_E_NO_SUPPORT;
    return Guarded([&] { return DeletePropsOf(values_, this->memory(), tags, problems); });
  }
  HRESULT STDMETHODCALLTYPE CopyTo() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetNamesFromIDs() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetIDsFromNames() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot13() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot14() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot15() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot16() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot17() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot18() override { return MAPI_E_NO_SUPPORT; }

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
