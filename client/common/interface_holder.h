// Holds one reference to a MAPI interface, or none.
#pragma once

template <typename Interface>
class CInterfacePtr {
 public:
  CInterfacePtr() = default;
  CInterfacePtr(const CInterfacePtr& other) { CopyFrom(other); }
  CInterfacePtr& operator=(const CInterfacePtr& other) {
    AssignFrom(other);
    return *this;
  }
  ~CInterfacePtr() { Release(); }

  // Takes a reference of its own on the new interface and gives up the one it held.
  void Assign(Interface* object) {
    if (object == object_) return;
    if (object != nullptr) object->AddRef();
    Release();
    object_ = object;
  }
  void AssignFrom(const CInterfacePtr& other) { Assign(other.object_); }
  void CopyFrom(const CInterfacePtr& other) {
    object_ = other.object_;
    if (object_ != nullptr) object_->AddRef();
  }
  void Release() {
    if (object_ != nullptr) object_->Release();
    object_ = nullptr;
  }

  Interface* Get() const { return object_; }
  Interface* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  Interface* object_ = nullptr;
};
