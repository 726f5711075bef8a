// A provider library named by a profile section's `DLLName`, loaded by its full path in the program
// directory for the time of one call.
#pragma once

#include <windows.h>

#include <string>

namespace profile {

class ProviderModule {
 public:
  ProviderModule() = default;
  ~ProviderModule() { Free(); }
  ProviderModule(const ProviderModule&) = delete;
  ProviderModule& operator=(const ProviderModule&) = delete;

  // False when the name is not a bare file name (a path never reaches the loader) or the library in the
  // program directory cannot be loaded.
  bool Load(const std::string& programDirectory, const std::string& name);
  FARPROC Find(const char* exportName) const { return module_ ? GetProcAddress(module_, exportName) : nullptr; }
  void Free();

 private:
  HMODULE module_ = nullptr;
};

// A library's export as the function type it has.
template <class Function>
Function ExportAs(FARPROC address) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

}  // namespace profile
