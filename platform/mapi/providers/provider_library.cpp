#include "provider_library.h"

#include <cstdio>
#include <utility>

#include "mapi_memory.h"

namespace mapiproviders {

std::string StatusText(SCODE sc) {
  char text[16];
  snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(sc));
  return text;
}

void HandOutMemoryRoutines(LPALLOCATEBUFFER* allocate, LPALLOCATEMORE* more, LPFREEBUFFER* free, LPVOID* reserved) {
  const mapicom::Allocator& memory = mapicom::Memory();
  if (allocate) *allocate = memory.allocate;
  if (more) *more = memory.more;
  if (free) *free = memory.free;
  if (reserved) *reserved = nullptr;
}

std::string ProfileString(const std::string& profile, const std::string& section, const char* key,
                          const char* fallback) {
  char value[256] = {};
  GetPrivateProfileStringA(section.c_str(), key, fallback, value, sizeof value, profile.c_str());
  return value;
}

int ProfileInt(const std::string& profile, const std::string& section, const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key, fallback, profile.c_str()));
}

std::vector<std::string> ProfileList(const std::string& profile, const char* listSection, const char* countKey,
                                     const char* prefix) {
  std::vector<std::string> sections;
  int count = ProfileInt(profile, listSection, countKey, 0);
  for (int i = 1; i <= count; ++i) {
    std::string key = prefix + std::to_string(i);
    std::string section = ProfileString(profile, listSection, key.c_str());
    if (!section.empty()) sections.push_back(section);
  }
  return sections;
}

HMODULE CodeModule() {
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&CodeModule), &self);
  return self;
}

std::string ProgramDirectory() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(CodeModule(), path, sizeof path);
  std::string directory = path;
  size_t cut = directory.find_last_of('\\');
  return cut == std::string::npos ? "." : directory.substr(0, cut);
}

bool IsBareFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name != "." && name != "..";
}

ProviderLibrary::~ProviderLibrary() { Free(); }

ProviderLibrary::ProviderLibrary(ProviderLibrary&& other) noexcept { *this = std::move(other); }

ProviderLibrary& ProviderLibrary::operator=(ProviderLibrary&& other) noexcept {
  if (this != &other) {
    Free();
    module_ = std::exchange(other.module_, nullptr);
    entry_ = std::exchange(other.entry_, nullptr);
    name_ = std::move(other.name_);
  }
  return *this;
}

void ProviderLibrary::Free() {
  if (module_) FreeLibrary(module_);
  module_ = nullptr;
  entry_ = nullptr;
}

bool ProviderLibrary::Load(const std::string& directory, const std::string& profile, const std::string& section,
                           const char* entryName, ProviderError& error) {
  Free();
  name_ = ProfileString(profile, section, "DLLName");
  if (name_.empty()) {
    error.Set(MAPI_E_NOT_FOUND, "The profile section \"" + section + "\" names no provider library (DLLName).");
    return false;
  }
  if (!IsBareFileName(name_)) {
    error.Set(MAPI_E_INVALID_PARAMETER,
              "The provider library \"" + name_ + "\" of section \"" + section + "\" is not a plain file name.");
    return false;
  }
  std::string path = directory;
  if (path.empty() || path.back() != '\\') path += '\\';
  path += name_;
  module_ = LoadLibraryA(path.c_str());
  if (!module_) {
    error.Set(MAPI_E_NOT_FOUND,
              "Unable to load the provider library \"" + path + "\" (error " + std::to_string(GetLastError()) + ").");
    return false;
  }
  entry_ = GetProcAddress(module_, entryName);
  if (!entry_) {
    error.Set(MAPI_E_NO_SUPPORT, "The provider library \"" + name_ + "\" has no entry point \"" + entryName + "\".");
    Free();
    return false;
  }
  return true;
}

}  // namespace mapiproviders
