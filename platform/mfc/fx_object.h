// CObject and the run-time class machinery: a class's name, size, base and factory, looked up at run time.
#pragma once
#include <windows.h>

class CObject;
class CArchive;

// IsDerivedFrom compares the addresses of these records, not the names, so a class must have
// exactly one record for the test to hold.
struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();  // null unless the class is dynamically creatable
  const CRuntimeClass* m_pBaseClass;

  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

#define RUNTIME_CLASS(class_name) (&class_name::runtimeClass)

#define DECLARE_DYNAMIC(class_name)        \
 public:                                   \
  static const CRuntimeClass runtimeClass; \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

// The record holds the address of the base's record, so the base must have a runtimeClass of its
// own. IMPLEMENT_DYNAMIC(CStatusBar, CControlBar) gives the name "CStatusBar", a null factory and
// a link to CControlBar's record.
#define FX_IMPLEMENT_RUNTIMECLASS(class_name, base_name, factory)                                                      \
  const CRuntimeClass class_name::runtimeClass = {#class_name, sizeof(class_name), factory, RUNTIME_CLASS(base_name)}; \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_name) FX_IMPLEMENT_RUNTIMECLASS(class_name, base_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)               \
  CObject* class_name::CreateObject() { return new class_name; } \
  FX_IMPLEMENT_RUNTIMECLASS(class_name, base_name, class_name::CreateObject)

class CObject {
 public:
  static const CRuntimeClass runtimeClass;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;

  // The virtual call picks the record of the object's real class, even through a CObject pointer.
  // A class that leaves out the macros reports its nearest base that has them.
  BOOL IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
  virtual void Serialize(CArchive& ar) {}

 protected:
  CObject() = default;
};
