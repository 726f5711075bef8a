// Provider libraries of a profile: the lists of sections (`Transports`, `AddressBooks`), and the loading of
// a section's `DLLName` by full path from the program directory with its one entry point.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "mapi_early.h"

namespace mapiproviders {

// "0x8004010F": a status as the texts of this subsystem show it.
std::string StatusText(SCODE sc);

// The routines of the MAPI allocator, for a support object's GetMemAllocRoutines.
void HandOutMemoryRoutines(LPALLOCATEBUFFER* allocate, LPALLOCATEMORE* more, LPFREEBUFFER* free, LPVOID* reserved);

// A failed step of a provider logon: the status for the caller and a text that names the library.
struct ProviderError {
  SCODE status = S_OK;
  std::string message;
  bool failed() const { return MapiFailed(status); }
  void Set(SCODE sc, std::string text) {
    status = sc;
    message = std::move(text);
  }
};

std::string ProfileString(const std::string& profile, const std::string& section, const char* key,
                          const char* fallback = "");
int ProfileInt(const std::string& profile, const std::string& section, const char* key, int fallback);

// The section names listed under `listSection` as `<prefix>1` to `<prefix><count>`; empty values are skipped.
std::vector<std::string> ProfileList(const std::string& profile, const char* listSection, const char* countKey,
                                     const char* prefix);

// The module that holds this code (MAPI.DLL, or a test program): its resources and its directory.
HMODULE CodeModule();
// The directory of the module that holds this code (MAPI.DLL, or a test program), without a trailing '\'.
std::string ProgramDirectory();

// A file name without any folder part: the only kind of library name a profile may give.
bool IsBareFileName(const std::string& name);

class ProviderLibrary {
 public:
  ProviderLibrary() = default;
  ~ProviderLibrary();
  ProviderLibrary(ProviderLibrary&& other) noexcept;
  ProviderLibrary& operator=(ProviderLibrary&& other) noexcept;
  ProviderLibrary(const ProviderLibrary&) = delete;
  ProviderLibrary& operator=(const ProviderLibrary&) = delete;

  // Loads the `DLLName` of the section from `directory` and finds `entryName`. The name must be a bare
  // file name: a path in the profile never reaches the loader.
  bool Load(const std::string& directory, const std::string& profile, const std::string& section, const char* entryName,
            ProviderError& error);
  FARPROC entry() const { return entry_; }
  const std::string& name() const { return name_; }
  void Free();

 private:
  HMODULE module_ = nullptr;
  FARPROC entry_ = nullptr;
  std::string name_;
};

}  // namespace mapiproviders
