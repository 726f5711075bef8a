// Maps from Win32 handles to the framework's objects that wrap them (the handle is the object's `Field`).
// A permanent entry is an object that owns or wraps its handle for its life; a temporary one is made on
// demand for a handle nobody wraps, and deleted (without touching the handle) when the application's idle
// time clears the temporaries.
#pragma once
#include <map>

template <typename Object, typename Handle, Handle Object::*Field>
class FxHandleMap {
 public:
  Object* LookupPermanent(Handle handle) const { return Find(permanent_, handle); }
  Object* LookupTemporary(Handle handle) const { return Find(temporary_, handle); }

  void Attach(Object* object, Handle handle) {
    object->*Field = handle;
    permanent_[handle] = object;
  }
  // Lets go of the object's handle, and of its entry when the entry is this object's.
  Handle Detach(Object* object) {
    Handle handle = object->*Field;
    if (handle && LookupPermanent(handle) == object) permanent_.erase(handle);
    object->*Field = Handle();
    return handle;
  }

  // The permanent object, else a temporary one (made by `make`, a plain Object by default).
  Object* FromHandle(Handle handle) {
    return FromHandle(handle, [] { return new Object; });
  }
  template <typename Make>
  Object* FromHandle(Handle handle, Make make) {
    if (!handle) return nullptr;
    if (Object* object = LookupPermanent(handle)) return object;
    Object*& temporary = temporary_[handle];
    if (!temporary) {
      temporary = make();
      temporary->*Field = handle;
    }
    return temporary;
  }

  void DeleteTemporaries() {
    std::map<Handle, Object*> doomed;
    doomed.swap(temporary_);
    for (auto& entry : doomed) {
      entry.second->*Field = Handle();
      delete entry.second;
    }
  }

 private:
  static Object* Find(const std::map<Handle, Object*>& map, Handle handle) {
    auto found = map.find(handle);
    return found == map.end() ? nullptr : found->second;
  }
  std::map<Handle, Object*> permanent_;
  std::map<Handle, Object*> temporary_;
};
