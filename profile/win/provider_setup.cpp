#include "provider_setup.h"

#include "profile_strings.h"
#include "provider_module.h"

namespace profile {

SetupResult RunProviderSetup(const std::string& programDirectory, const std::string& profilePath,
                             const std::string& section, const std::string& user, CWnd* parent, std::string* library) {
  std::string name = ReadProfileString(profilePath, section.c_str(), "DLLName", "");
  if (library) *library = name;
  ProviderModule module;
  if (!module.Load(programDirectory, name)) return SetupResult::kNotLoaded;
  auto setup = ExportAs<ProviderSetupProc>(module.Find("Setup"));
  if (!setup) return SetupResult::kNoSetup;
  return setup(user.c_str(), section.c_str(), profilePath.c_str(), parent) ? SetupResult::kConfigured
                                                                           : SetupResult::kNotConfigured;
}

}  // namespace profile
