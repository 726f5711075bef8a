// Test stand-ins for the MAPI objects the engine talks to: an allocator whose further blocks go with their
// root, and property objects that answer with set values and record what is written to them.
#pragma once

#include "mapi_early.h"
#include "mapi_props.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace fake {

// Maps each live block from AllocateBuffer to the blocks that AllocateMore linked to it. The
// static inside an inline function is one map for the whole program, so an empty map means that
// every root has been freed.
inline std::map<void*, std::vector<void*>>& Roots() {
  static std::map<void*, std::vector<void*>> roots;
  return roots;
}
// Counts down the allocations that may still succeed, for both allocators together. With 2, the
// next two calls succeed and the third and later ones fail until the value is changed. It outlives
// a test, so a test that sets it has to put -1 back.
inline int& AllocationsLeft() {  // -1: never fail
  static int left = -1;
  return left;
}
// Uses up one allocation as it answers, so it must be asked exactly once for each request.
inline bool Refuse() {
  if (AllocationsLeft() == 0) return true;
  if (AllocationsLeft() > 0) --AllocationsLeft();
  return false;
}
inline SCODE STDMETHODCALLTYPE AllocateBuffer(ULONG size, LPVOID* out) {
  // A refused request leaves *out as it was. A granted one returns zeroed memory, and a size of 0
  // still takes one byte so that the block has an address of its own.
  if (Refuse()) return MAPI_E_NOT_ENOUGH_MEMORY;
  *out = std::calloc(1, size ? size : 1);
  // Indexing the map is enough to register the root, with an empty list of linked blocks.
  Roots()[*out];
  return 0;
}
inline SCODE STDMETHODCALLTYPE AllocateMore(ULONG size, LPVOID parent, LPVOID* out) {
  if (Refuse()) return MAPI_E_NOT_ENOUGH_MEMORY;
  *out = std::calloc(1, size ? size : 1);
  // at() throws when parent is not a live root. A block that itself came from AllocateMore does
  // not count as one, so links are a single level deep.
  Roots().at(parent).push_back(*out);
  return 0;
}
inline ULONG STDMETHODCALLTYPE FreeBuffer(LPVOID buffer) {
  // The linked blocks go first, because their list is stored in the entry that the next line
  // erases. at() throws for a pointer that is not a live root, which covers a second free, a null
  // pointer and a linked block.
  for (void* block : Roots().at(buffer)) std::free(block);
  Roots().erase(buffer);
  std::free(buffer);
  return 0;
}
inline const MapiAllocators kAllocators = {AllocateBuffer, AllocateMore, FreeBuffer};

// Overrides an interface method that is declared without parameters; the methods with a real
// signature are written out by hand.
#define FAKE_NOT_USED(name) \
  HRESULT STDMETHODCALLTYPE name() override { return MAPI_E_NO_SUPPORT; }

// The property part of a MAPI object: GetProps answers with the strings and binaries set here.
template <typename Interface>
class Props : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return MAPI_E_INTERFACE_NOT_SUPPORTED; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  // Only counts and does not delete, because the objects are held by value, as entry in Container
  // is. The count starts at 1 for the holder, so a value of 1 at the end means that each AddRef
  // was matched by a Release.
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT, ULONG, LPMAPIERROR*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SaveChanges(ULONG) override {
    ++saves;
    return S_OK;
  }
  // The array is a root block and each value is linked to it, so one FreeBuffer on the array
  // releases everything. The result is S_OK even when tags are missing; the caller has to look at
  // each ulPropTag.
  HRESULT STDMETHODCALLTYPE GetProps(LPSPropTagArray tags, ULONG* count, LPSPropValue* values) override {
    ++reads;
    LPVOID root = nullptr;
    AllocateBuffer(ULONG(tags->cValues * sizeof(SPropValue)), &root);
    auto* props = static_cast<LPSPropValue>(root);
    for (ULONG i = 0; i < tags->cValues; ++i) {
      ULONG tag = tags->aulPropTag[i];
      // The whole tag is the key, type included, so a value set under the 8-bit string type is not
      // found under the Unicode type of the same property.
      auto found = values_.find(tag);
      if (found == values_.end()) {
        // A missing property keeps its identifier and changes its type: 0x0037001E comes back as
        // 0x0037000A with MAPI_E_NOT_FOUND as its value.
        props[i].ulPropTag = CHANGE_PROP_TYPE(tag, PT_ERROR);
        props[i].Value.err = MAPI_E_NOT_FOUND;
        continue;
      }
      LPVOID copy = nullptr;
      AllocateMore(ULONG(found->second.size() + 1), root, &copy);
      // The extra byte is the terminating zero of the std::string. Strings need it, while the
      // binary length set below leaves it out.
      std::memcpy(copy, found->second.data(), found->second.size() + 1);
      props[i].ulPropTag = tag;
      if (PROP_TYPE(tag) == PT_BINARY) {
        props[i].Value.bin = {ULONG(found->second.size()), static_cast<LPBYTE>(copy)};
      } else {
        props[i].Value.lpszA = static_cast<LPSTR>(copy);
      }
    }
    *count = tags->cValues;
    *values = props;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropList(LPSPropTagArray*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE OpenProperty(ULONG, LPCIID, ULONG, ULONG, LPUNKNOWN*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SetProps(ULONG count, LPSPropValue values, LPSPropProblemArray*) override {
    for (ULONG i = 0; i < count; ++i) {
      // Values of other types are passed over, yet the call still succeeds. What is written here
      // goes into its own map and does not show up in a later GetProps.
      if (PROP_TYPE(values[i].ulPropTag) == PT_STRING8) written[values[i].ulPropTag] = values[i].Value.lpszA;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DeleteProps(LPSPropTagArray, LPSPropProblemArray*) override { return MAPI_E_NO_SUPPORT; }
  FAKE_NOT_USED(CopyTo)
  FAKE_NOT_USED(GetNamesFromIDs)
  FAKE_NOT_USED(GetIDsFromNames)
  FAKE_NOT_USED(Slot13)
  FAKE_NOT_USED(Slot14)
  FAKE_NOT_USED(Slot15)
  FAKE_NOT_USED(Slot16)
  FAKE_NOT_USED(Slot17)
  FAKE_NOT_USED(Slot18)

  void Set(ULONG tag, const std::string& value) { values_[tag] = value; }

  ULONG references = 1;
  int reads = 0;
  int saves = 0;
  std::map<ULONG, std::string> written;

 private:
  std::map<ULONG, std::string> values_;
};

using Prop = Props<IMAPIProp>;

// A modifiable address book container: CreateEntry hands out one entry object.
class Container : public Props<IABContainer> {
 public:
  HRESULT STDMETHODCALLTYPE GetContentsTable(ULONG, LPMAPITABLE*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetHierarchyTable(ULONG, LPMAPITABLE*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE OpenEntry(ULONG, LPENTRYID, LPCIID, ULONG, ULONG*, LPUNKNOWN*) override {
    return MAPI_E_NO_SUPPORT;
  }
  HRESULT STDMETHODCALLTYPE CreateEntry(ULONG cb, LPENTRYID id, ULONG flags, LPMAPIPROP* out) override {
    // The identifier is binary and may hold zero bytes, so it is copied by its length. Both
    // arguments are recorded before the readOnly check, which lets a test see them after a refusal
    // too.
    templateUsed.assign(reinterpret_cast<char*>(id), cb);
    createFlags = flags;
    if (readOnly) return MAPI_E_NO_ACCESS;
    // The reference belongs to the caller, who must release it. Each call hands out the same
    // entry, so what several callers write gathers in one object.
    entry.AddRef();
    *out = &entry;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DeleteEntries(LPENTRYLIST, ULONG, ULONG*, ULONG**, SCODE**) override {
    return MAPI_E_NO_SUPPORT;
  }

  Prop entry;
  bool readOnly = false;
  std::string templateUsed;
  ULONG createFlags = 0;
};

}  // namespace fake
