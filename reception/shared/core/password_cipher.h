// The mailbox password as the profile keeps it: DES-CBC under a key made from the module title and the
// profile path, with an IV made from that key and the section name, written as letters 'a' to 'p'.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

using PasswordKey = std::array<unsigned char, 8>;

PasswordKey MakePasswordKey(std::string_view title, std::string_view profilePath);

// The stored form of a password: 16 letters per started block of 8 bytes (the text with its terminating zero).
std::string EncipherPassword(std::string_view password, const PasswordKey& key, std::string_view section);

// The password of a stored form; nothing when the form is malformed (odd length, a letter outside 'a' to 'p').
// A form written under another key gives other text, not an error.
std::optional<std::string> DecipherPassword(std::string_view stored, const PasswordKey& key, std::string_view section);
