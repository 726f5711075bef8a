/*
 * Fills the settings from profile strings. Each key brings a default in text form, which passes
 * through the same cutting or parsing as a configured value. The two file names are also compared
 * with the ones already held, and that comparison alone decides the result.
 */
#include "mime_settings.h"

#include "rfc822_scanner.h"

#include <cerrno>
#include <cstdlib>

namespace mime {

namespace {

constexpr size_t kShortValue = 29;
constexpr size_t kPathValue = 259;

std::string Cut(std::string value, size_t length) {
  if (value.size() > length) value.resize(length);
  return value;
}

// The comparison ignores case, so a name that differs only in case keeps the old spelling and does
// not count as a change.
bool TakeFileName(const std::string& value, std::string& loaded) {
  if (value.empty() || SameTextNoCase(value.c_str(), loaded.c_str())) return false;
  loaded = value;
  return true;
}

}  // namespace

bool ProfileBoolean(const std::string& value) {
  return SameTextNoCase(value.c_str(), "true") || SameTextNoCase(value.c_str(), "yes");
}

int32_t ProfileInteger(const std::string& value, int32_t defaultValue) {
  const char* text = value.c_str();
  while (*text == ' ' || *text == '\t') ++text;
  bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  char* end = nullptr;
  errno = 0;
  // Parsing in long long lets 0xFFFFFFFF be read whole and narrow to -1 at the return.
  long long number = hex ? std::strtoll(text + 2, &end, 16) : std::strtoll(text, &end, 10);
  // The end pointer stays at the first digit position when there is no digit. Text after a number
  // is ignored, so "64 KB" gives 64.
  if (end == text || (hex && end == text + 2) || errno == ERANGE) return defaultValue;
  return static_cast<int32_t>(number);
}

bool ReadMIMEDefaults(const ProfileSource& profile, MimeSettings& s) {
  s.defaultCharacterSet = Cut(profile.GetString("MIME_DefaultCharacterSet", "ISO-8859-1"), kShortValue);
  s.sevenBitTextEncoding = Cut(profile.GetString("MIME_7BitTextEncoding", "7bit"), kShortValue);
  s.eightBitTextEncoding = Cut(profile.GetString("MIME_8BitTextEncoding", "quoted-printable"), kShortValue);
  s.encodeLongTextLines = ProfileBoolean(profile.GetString("MIME_EncodeLongTextLines", "yes"));
  s.splitLargeMessages = ProfileBoolean(profile.GetString("MIME_SplitLargeMessages", "no"));
  s.largeMessageSize = ProfileInteger(profile.GetString("MIME_LargeMessageSize", "64"), 64);
  // The default -1 narrows to 0xFFFF: every bit is set, so without the key all warning groups are
  // switched off.
  s.warningFlags = static_cast<uint16_t>(ProfileInteger(profile.GetString("MIME_WarningFlags", "-1"), -1));
  s.longLineLength = ProfileInteger(profile.GetString("MIME_LongLineLength", "80"), 80);
  s.chooseAlternativesByTableOrder = ProfileBoolean(profile.GetString("MIME_ChooseAlternsUsingTableOrder", "no"));
  // Both names are taken before the results are combined; calling them inside one || would skip
  // the system file whenever the user file had changed.
  bool userChanged = TakeFileName(Cut(profile.GetString("MIME_UserDefaultsFile", ""), kPathValue), s.userDefaultsFile);
  bool systemChanged =
      TakeFileName(Cut(profile.GetString("MIME_SystemDefaultsFile", ""), kPathValue), s.systemDefaultsFile);
  return userChanged || systemChanged;
}

}  // namespace mime
