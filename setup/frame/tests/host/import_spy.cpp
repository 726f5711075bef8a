#include "import_spy.h"

#include <cstring>

namespace {

template <typename T>
T* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

bool Matches(HMODULE module, const IMAGE_THUNK_DATA& name, const char* function) {
  if (IS_INTRESOURCE(function))
    return IMAGE_SNAP_BY_ORDINAL(name.u1.Ordinal) && IMAGE_ORDINAL(name.u1.Ordinal) == LOWORD(function);
  if (IMAGE_SNAP_BY_ORDINAL(name.u1.Ordinal)) return false;
  const auto* byName = At<IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(name.u1.AddressOfData));
  return std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0;
}

}  // namespace

void* ReplaceImport(HMODULE module, const char* library, const char* function, void* replacement) {
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
  const auto* nt = At<IMAGE_NT_HEADERS>(module, dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return nullptr;
  for (auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress); entry->Name; ++entry) {
    if (lstrcmpiA(At<char>(module, entry->Name), library) != 0) continue;
    auto* names = At<IMAGE_THUNK_DATA>(module, entry->OriginalFirstThunk);
    auto* addresses = At<IMAGE_THUNK_DATA>(module, entry->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++addresses) {
      if (!Matches(module, *names, function)) continue;
      void* original = reinterpret_cast<void*>(addresses->u1.Function);
      DWORD protection;
      VirtualProtect(&addresses->u1.Function, sizeof(void*), PAGE_READWRITE, &protection);
      addresses->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&addresses->u1.Function, sizeof(void*), protection, &protection);
      return original;
    }
  }
  return nullptr;
}
