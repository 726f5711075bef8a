// Reference counting and the property interface shared by the stand-in's objects. Slots that the suite
// never names answer MAPI_E_NO_SUPPORT.
#pragma once

#include <functional>
#include <vector>

#include "boundary.h"
#include "convert.h"
#include "mapi_early.h"

namespace mapicom {

#define MAPI_UNNAMED_SLOT(name) \
  HRESULT STDMETHODCALLTYPE name() override { return MAPI_E_NO_SUPPORT; }

template <class Interface>
class ComObject : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return MAPI_E_INVALID_PARAMETER;
    if (riid == IID_IUnknown || Answers(riid)) {
      *out = this;
      ++refs_;
      return S_OK;
    }
    return MAPI_E_INTERFACE_NOT_SUPPORTED;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~ComObject() = default;
  virtual bool Answers(REFIID) const { return false; }
  ULONG references() const { return refs_; }

 private:
  ULONG refs_ = 1;
};

// IMAPIProp over a property bag that the derived object provides.
template <class Interface>
class PropObject : public ComObject<Interface> {
 public:
  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT, ULONG, LPMAPIERROR*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SaveChanges(ULONG flags) override try { return Save(flags); } catch (...) {
    return boundary::FailureStatus();
  }

  HRESULT STDMETHODCALLTYPE GetProps(LPSPropTagArray tags, ULONG* count, LPSPropValue* values) override try {
    if (!count || !values) return MAPI_E_INVALID_PARAMETER;
    PropBag current;
    SCODE sc = Current(current);
    if (sc != S_OK) return sc;
    std::vector<Prop> out;
    bool missing = false;
    if (!tags) {
      out = current.all();
    } else {
      std::vector<uint32_t> wanted;
      sc = ToTagList(tags, wanted);
      if (sc != S_OK) return sc;
      for (uint32_t tag : wanted) {
        const Prop* p = current.Find(static_cast<uint16_t>(tag >> 16));
        if (p && (PROP_TYPE(tag) == PT_UNSPECIFIED || p->type() == PROP_TYPE(tag))) {
          out.push_back(*p);
        } else {
          out.push_back(Prop::Error(tag, MAPI_E_NOT_FOUND));
          missing = true;
        }
      }
    }
    sc = ToValueArray(out, count, values);
    if (sc != S_OK) return sc;
    return missing ? MAPI_W_ERRORS_RETURNED : S_OK;
  } catch (...) {
    return boundary::FailureStatus();
  }

  HRESULT STDMETHODCALLTYPE GetPropList(LPSPropTagArray* tags) override try {
    if (!tags) return MAPI_E_INVALID_PARAMETER;
    PropBag current;
    SCODE sc = Current(current);
    if (sc != S_OK) return sc;
    std::vector<uint32_t> list;
    for (const Prop& p : current.all()) list.push_back(p.tag);
    return ToTagArray(list, tags);
  } catch (...) {
    return boundary::FailureStatus();
  }

  HRESULT STDMETHODCALLTYPE OpenProperty(ULONG tag, LPCIID iid, ULONG options, ULONG flags, LPUNKNOWN* out) override
      try {
    if (!out) return MAPI_E_INVALID_PARAMETER;
    *out = nullptr;
    return OpenObject(tag, iid, flags, out);
  } catch (...) {
    return boundary::FailureStatus();
  }

  // PT_ERROR values are skipped; a value of a type the store does not keep, or one the store computes,
  // becomes a problem and the others are still set.
  HRESULT STDMETHODCALLTYPE SetProps(ULONG count, LPSPropValue values, LPSPropProblemArray* problems) override try {
    if (problems) *problems = nullptr;
    if (count && !values) return MAPI_E_INVALID_PARAMETER;
    std::vector<Prop> props;
    std::vector<SPropProblem> trouble;
    for (ULONG i = 0; i < count; ++i) {
      const SPropValue& v = values[i];
      uint16_t type = PROP_TYPE(v.ulPropTag);
      SCODE sc = S_OK;
      if (type == PT_ERROR) continue;
      if (type == PT_OBJECT) {
        sc = SetObject(v.ulPropTag, v.Value.lpunk);
      } else if (IsComputed(v.ulPropTag)) {
        sc = MAPI_E_NO_ACCESS;
      } else {
        Prop p;
        sc = ToProp(v, p);
        if (sc == S_OK) props.push_back(std::move(p));
      }
      if (sc != S_OK) trouble.push_back(SPropProblem{i, v.ulPropTag, sc});
    }
    SCODE sc = props.empty() ? S_OK : Write(props);
    if (sc != S_OK) return sc;
    return ToProblemArray(trouble, problems);
  } catch (...) {
    return boundary::FailureStatus();
  }

  HRESULT STDMETHODCALLTYPE DeleteProps(LPSPropTagArray tags, LPSPropProblemArray* problems) override try {
    if (problems) *problems = nullptr;
    std::vector<uint32_t> list;
    SCODE sc = ToTagList(tags, list);
    if (sc != S_OK) return sc;
    std::vector<SPropProblem> trouble;
    std::vector<uint16_t> ids;
    for (ULONG i = 0; i < list.size(); ++i) {
      if (IsComputed(list[i])) {
        trouble.push_back(SPropProblem{i, list[i], MAPI_E_NO_ACCESS});
        continue;
      }
      PropBag current;
      sc = Current(current);
      if (sc != S_OK) return sc;
      if (!current.Find(static_cast<uint16_t>(list[i] >> 16)))
        trouble.push_back(SPropProblem{i, list[i], MAPI_E_NOT_FOUND});
      else
        ids.push_back(static_cast<uint16_t>(list[i] >> 16));
    }
    sc = ids.empty() ? S_OK : Erase(ids);
    if (sc != S_OK) return sc;
    return ToProblemArray(trouble, problems);
  } catch (...) {
    return boundary::FailureStatus();
  }

  MAPI_UNNAMED_SLOT(CopyTo)
  MAPI_UNNAMED_SLOT(GetNamesFromIDs)
  MAPI_UNNAMED_SLOT(GetIDsFromNames)
  MAPI_UNNAMED_SLOT(Slot13)
  MAPI_UNNAMED_SLOT(Slot14)
  MAPI_UNNAMED_SLOT(Slot15)
  MAPI_UNNAMED_SLOT(Slot16)
  MAPI_UNNAMED_SLOT(Slot17)
  MAPI_UNNAMED_SLOT(Slot18)

 protected:
  // Every property as the caller sees it, the computed ones included.
  virtual SCODE Current(PropBag& out) = 0;
  virtual SCODE Write(const std::vector<Prop>& props) { return MAPI_E_NO_ACCESS; }
  virtual SCODE Erase(const std::vector<uint16_t>& ids) { return MAPI_E_NO_ACCESS; }
  virtual bool IsComputed(uint32_t tag) const { return false; }
  virtual SCODE Save(ULONG flags) { return S_OK; }
  virtual SCODE OpenObject(ULONG tag, LPCIID iid, ULONG flags, LPUNKNOWN* out) { return MAPI_E_NO_SUPPORT; }
  virtual SCODE SetObject(ULONG tag, LPUNKNOWN object) { return MAPI_E_UNEXPECTED_TYPE; }
};

// An object with fixed properties (a profile section).
class FixedPropObject : public PropObject<IMAPIProp> {
 public:
  explicit FixedPropObject(PropBag props) : props_(std::move(props)) {}

 protected:
  SCODE Current(PropBag& out) override {
    out = props_;
    return S_OK;
  }

 private:
  PropBag props_;
};

// The object a registration hands back; releasing it ends the registration.
class Connection : public ComObject<IUnknown> {
 public:
  template <class Fn>
  explicit Connection(Fn on_release) : on_release_(on_release) {}
  ~Connection() override { on_release_(); }

 private:
  std::function<void()> on_release_;
};

}  // namespace mapicom
