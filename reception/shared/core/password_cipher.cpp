#include "password_cipher.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <algorithm>
#include <vector>

namespace {

void XorInto(PasswordKey& bytes, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) bytes[i % bytes.size()] ^= static_cast<unsigned char>(text[i]);
}

// Key bytes used as they are, whatever their parity; weak keys are not refused.
DES_key_schedule MakeSchedule(const PasswordKey& key) {
  DES_cblock block;
  std::copy(key.begin(), key.end(), block);
  DES_key_schedule schedule;
  DES_set_key_unchecked(&block, &schedule);
  return schedule;
}

PasswordKey MakeIv(const PasswordKey& key, std::string_view section) {
  PasswordKey iv = key;
  XorInto(iv, section);
  return iv;
}

std::vector<unsigned char> RunCbc(const std::vector<unsigned char>& input, const PasswordKey& key,
                                  std::string_view section, int direction) {
  std::vector<unsigned char> output(input.size());
  if (input.empty()) return output;
  DES_key_schedule schedule = MakeSchedule(key);
  PasswordKey ivBytes = MakeIv(key, section);
  DES_cblock iv;
  std::copy(ivBytes.begin(), ivBytes.end(), iv);
  DES_ncbc_encrypt(input.data(), output.data(), static_cast<long>(input.size()), &schedule, &iv, direction);
  return output;
}

int LetterValue(char letter) { return letter >= 'a' && letter <= 'p' ? letter - 'a' : -1; }

}  // namespace

PasswordKey MakePasswordKey(std::string_view title, std::string_view profilePath) {
  PasswordKey key{};
  XorInto(key, title);
  XorInto(key, profilePath);
  return key;
}

std::string EncipherPassword(std::string_view password, const PasswordKey& key, std::string_view section) {
  std::vector<unsigned char> plain(password.begin(), password.end());
  plain.resize((password.size() / 8 + 1) * 8, 0);
  std::string stored;
  for (unsigned char byte : RunCbc(plain, key, section, DES_ENCRYPT)) {
    stored += static_cast<char>('a' + (byte >> 4));
    stored += static_cast<char>('a' + (byte & 0x0F));
  }
  return stored;
}

std::optional<std::string> DecipherPassword(std::string_view stored, const PasswordKey& key, std::string_view section) {
  if (stored.size() % 2 != 0) return std::nullopt;
  std::vector<unsigned char> cipher;
  cipher.reserve(stored.size() / 2);
  for (size_t i = 0; i < stored.size(); i += 2) {
    int high = LetterValue(stored[i]), low = LetterValue(stored[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    cipher.push_back(static_cast<unsigned char>(high * 16 + low));
  }
  std::vector<unsigned char> plain = RunCbc(cipher, key, section, DES_DECRYPT);
  std::string password;
  for (unsigned char byte : plain) {
    if (byte == 0) break;
    password += static_cast<char>(byte);
  }
  return password;
}
