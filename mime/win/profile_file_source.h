// The keys of one section of a private profile file.
#pragma once

#include "mime_settings.h"

#include <string>

namespace mime {

class ProfileFileSource : public ProfileSource {
 public:
  ProfileFileSource(std::string file, std::string section) : file_(std::move(file)), section_(std::move(section)) {}
  std::string GetString(const char* key, const char* defaultValue) const override;

 private:
  std::string file_;
  std::string section_;
};

}  // namespace mime
