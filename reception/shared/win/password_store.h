// The stored password in the profile file, enciphered; failures are told in a box without owner.
#pragma once
#include <string>

#include "password_cipher.h"

// The password under `key` of the section; `defaultValue` when the key is empty or holds it. A malformed
// value gives an empty password after the box that asks the user to enter it again.
std::string ReadPassword(const char* profileFile, const char* section, const char* key, const char* defaultValue,
                         const PasswordKey& passwordKey);
void WritePassword(const char* section, const char* key, const char* password, const char* profileFile,
                   const PasswordKey& passwordKey);
