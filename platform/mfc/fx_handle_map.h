// Maps from Win32 handles to the framework's objects. A permanent entry is an object that owns or wraps
// its handle for its life; a temporary one is made on demand for a handle nobody wraps, and deleted (without
// touching the handle) when the application's idle time clears the temporaries.
#pragma once
#include <map>

template <typename Object, typename Handle>
class FxHandleMap {
 public:
  Object* LookupPermanent(Handle handle) const { return Find(permanent_, handle); }
  Object* LookupTemporary(Handle handle) const { return Find(temporary_, handle); }
  void SetPermanent(Handle handle, Object* object) { permanent_[handle] = object; }
  void RemovePermanent(Handle handle) { permanent_.erase(handle); }

  // The permanent object, else a temporary one made by `make` for this handle.
  template <typename Make>
  Object* FromHandle(Handle handle, Make make) {
    if (!handle) return nullptr;
    if (Object* object = LookupPermanent(handle)) return object;
    Object*& temporary = temporary_[handle];
    if (!temporary) temporary = make(handle);
    return temporary;
  }

  // `release` lets go of the handle and deletes the object.
  template <typename Release>
  void DeleteTemporaries(Release release) {
    std::map<Handle, Object*> doomed;
    doomed.swap(temporary_);
    for (auto& entry : doomed) release(entry.second);
  }

 private:
  static Object* Find(const std::map<Handle, Object*>& map, Handle handle) {
    auto found = map.find(handle);
    return found == map.end() ? nullptr : found->second;
  }
  std::map<Handle, Object*> permanent_;
  std::map<Handle, Object*> temporary_;
};
