#include "password_store.h"

#include <windows.h>

#include "modal.h"

namespace {

// A password of up to 247 characters takes 496 letters.
constexpr int kStoredLetters = 511;

}  // namespace

std::string ReadPassword(const char* profileFile, const char* section, const char* key, const char* defaultValue,
                         const PasswordKey& passwordKey) {
  char stored[kStoredLetters + 1] = "";
  GetPrivateProfileStringA(section, key, defaultValue, stored, sizeof stored, profileFile);
  if (stored[0] == '\0' || lstrcmpA(stored, defaultValue) == 0) return stored;
  std::optional<std::string> password = DecipherPassword(stored, passwordKey, section);
  if (password) return *password;
  modal::ShowMessageBox(nullptr, "Unable to decrypt current password\nPlease re-enter password.", "Warning",
                        MB_TASKMODAL | MB_ICONINFORMATION);
  return "";
}

void WritePassword(const char* section, const char* key, const char* password, const char* profileFile,
                   const PasswordKey& passwordKey) {
  WritePrivateProfileStringA(section, key, EncipherPassword(password, passwordKey, section).c_str(), profileFile);
}
