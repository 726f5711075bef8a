// The engine's process-wide settings: the MIME_ keys of the module's profile section.
#pragma once

#include <cstdint>
#include <string>

namespace mime {

// Reads one key of the profile section; the default when the key is absent.
class ProfileSource {
 public:
  virtual std::string GetString(const char* key, const char* defaultValue) const = 0;

 protected:
  ~ProfileSource() = default;
};

struct MimeSettings {
  std::string defaultCharacterSet = "ISO-8859-1";
  std::string sevenBitTextEncoding = "7bit";
  std::string eightBitTextEncoding = "quoted-printable";
  bool encodeLongTextLines = true;
  int32_t longLineLength = 80;
  bool splitLargeMessages = false;
  int32_t largeMessageSize = 64;
  uint16_t warningFlags = 0xFFFF;  // a set bit switches a warning group off
  bool chooseAlternativesByTableOrder = false;
  std::string userDefaultsFile;  // the configuration files loaded
  std::string systemDefaultsFile;
};

// True for "true" and "yes" in any case; anything else is false.
bool ProfileBoolean(const std::string& value);
// A decimal number, or hexadecimal after "0x"; the default when the text holds no number.
int32_t ProfileInteger(const std::string& value, int32_t defaultValue);

// Reads every key into the settings. True when a configuration file name changed (an empty name never
// replaces a loaded one), so that the configuration must be loaded again.
bool ReadMIMEDefaults(const ProfileSource& profile, MimeSettings& settings);

}  // namespace mime
