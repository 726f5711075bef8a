#include "provider_module.h"

#include "profile_paths.h"

namespace profile {
namespace {

bool IsBareFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name != "." && name != "..";
}

}  // namespace

bool ProviderModule::Load(const std::string& programDirectory, const std::string& name) {
  Free();
  if (!IsBareFileName(name)) return false;
  std::string path = PathInDirectory(programDirectory, name);
  module_ = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  return module_ != nullptr;
}

void ProviderModule::Free() {
  if (module_) FreeLibrary(module_);
  module_ = nullptr;
}

}  // namespace profile
