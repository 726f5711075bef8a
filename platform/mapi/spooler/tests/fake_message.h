// A message of the tests' own: keeps its properties, counts its references, answers nothing else.
#pragma once

#include <map>
#include <string>

#include "mapi_early.h"
#include "mapi_memory.h"

namespace spooltest {

// Keeps a message in memory, so that a test can fill it, hand it to the spooler and look
// afterwards at what was written and how often it was released. Values live in props_, and the
// bytes behind strings and binaries live in blobs_ under the same tag. SetProps goes through the
// same setters as the test, and GetProps hands out struct copies whose pointers still lead into
// blobs_. Apart from these two, SaveChanges and the reference count, the interface's methods
// return a failure and leave their out parameters untouched.
class FakeMessage : public IMessage {
 public:
  explicit FakeMessage(std::string id) : id_(std::move(id)) {}

  const std::string& id() const { return id_; }
  ULONG refs() const { return refs_; }
  bool Has(ULONG tag) const { return props_.count(tag) != 0; }
  // Adds a zeroed entry when the tag is absent, after which Has reports true; ask Has first where
  // absence matters.
  SPropValue& Prop(ULONG tag) { return props_[tag]; }
  void SetBool(ULONG tag, bool v) { props_[tag].ulPropTag = tag, props_[tag].Value.b = v; }
  void SetString(ULONG tag, const std::string& text) {
    // The copy comes first, because the value must point into the map's string and not into the
    // caller's text. Map nodes stay in place when other tags are added, so the pointer holds until
    // this tag is set again.
    blobs_[tag] = text;
    props_[tag].ulPropTag = tag;
    props_[tag].Value.lpszA = blobs_[tag].data();
  }
  std::string String(ULONG tag) { return Has(tag) ? blobs_[tag] : std::string(); }
  void SetBinary(ULONG tag, const std::string& bytes) {
    blobs_[tag] = bytes;
    props_[tag].ulPropTag = tag;
    // The length travels in cb, so the bytes may contain zeros, and an empty string gives cb 0.
    props_[tag].Value.bin.cb = static_cast<ULONG>(blobs_[tag].size());
    props_[tag].Value.bin.lpb = reinterpret_cast<LPBYTE>(blobs_[tag].data());
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return MAPI_E_INTERFACE_NOT_SUPPORTED; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs_; }  // the test owns the object
  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT, ULONG, LPMAPIERROR*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SaveChanges(ULONG) override { return S_OK; }
  // Values that point into the message: enough for the spooler, which reads and frees them at once.
  HRESULT STDMETHODCALLTYPE GetProps(LPSPropTagArray tags, ULONG* count, LPSPropValue* values) override {
    LPSPropValue out = nullptr;
    // One block from the MAPI allocator, as the caller frees the array with the matching free
    // function.
    if (mapicom::Allocate(tags->cValues * sizeof(SPropValue), reinterpret_cast<void**>(&out)) != S_OK)
      return MAPI_E_NOT_ENOUGH_MEMORY;
    bool missing = false;
    for (ULONG i = 0; i < tags->cValues; ++i) {
      auto it = props_.find(tags->aulPropTag[i]);
      if (it != props_.end()) {
        out[i] = it->second;
      } else {
        // A missing property keeps its identifier and gets the error type in the low word:
        // 0x0037001E becomes 0x0037000A.
        out[i].ulPropTag = (tags->aulPropTag[i] & 0xFFFF0000) | PT_ERROR;
        out[i].Value.err = MAPI_E_NOT_FOUND;
        missing = true;
      }
    }
    *count = tags->cValues;
    *values = out;
    // The warning is a success code, so a caller finds the missing values only by looking at each
    // tag.
    return missing ? MAPI_W_ERRORS_RETURNED : S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropList(LPSPropTagArray*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE OpenProperty(ULONG, LPCIID, ULONG, ULONG, LPUNKNOWN*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SetProps(ULONG count, LPSPropValue values, LPSPropProblemArray*) override {
    for (ULONG i = 0; i < count; ++i) {
      const SPropValue& v = values[i];
      // The caller may free its array after the call, so text and bytes are copied into blobs_, a
      // null string as an empty one. Times and booleans sit inside the value itself and need only
      // the struct copy.
      if (PROP_TYPE(v.ulPropTag) == PT_STRING8)
        SetString(v.ulPropTag, v.Value.lpszA ? v.Value.lpszA : "");
      else if (PROP_TYPE(v.ulPropTag) == PT_BINARY)
        SetBinary(v.ulPropTag, std::string(reinterpret_cast<const char*>(v.Value.bin.lpb), v.Value.bin.cb));
      else
        props_[v.ulPropTag] = v;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DeleteProps(LPSPropTagArray, LPSPropProblemArray*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE CopyTo() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetNamesFromIDs() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetIDsFromNames() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot13() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot14() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot15() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot16() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot17() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot18() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetAttachmentTable(ULONG, LPMAPITABLE*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE OpenAttach(ULONG, LPCIID, ULONG, LPATTACH*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE CreateAttach(LPCIID, ULONG, ULONG*, LPATTACH*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE DeleteAttach(ULONG, ULONG_PTR, LPVOID, ULONG) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetRecipientTable(ULONG, LPMAPITABLE*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE ModifyRecipients(ULONG, LPADRLIST) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SubmitMessage(ULONG) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE Slot26() override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SetReadFlag(ULONG) override { return MAPI_E_NO_SUPPORT; }

 private:
  std::string id_;
  // An inbound message starts at 1 and drops to 0 with the spooler's one Release; a submitted one
  // goes from 1 to 2 in OpenSubmitted and back to 1.
  ULONG refs_ = 1;
  std::map<ULONG, SPropValue> props_;
  std::map<ULONG, std::string> blobs_;
};

}  // namespace spooltest
