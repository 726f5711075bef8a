#include "address_check.h"

#include <cstdio>

const char kExampleAddress[] = "jane.doe@example.com";

namespace {

const char kInvalid[] = "Invalid Email Address : ";

bool IsSeparator(char c) { return c == '@' || c == '.' || c == ':'; }

std::string Hint() { return std::string("\n\nPlease enter a valid email address\nE.g. ") + kExampleAddress; }

AddressVerdict Refuse(const std::string& reason) { return {AddressVerdict::kRefuse, kInvalid + reason + Hint()}; }

AddressVerdict Ask(char missing) {
  std::string text = std::string("Warning, address invalid : No '") + missing + "' character\n" +
                     "Example of valid address : " + kExampleAddress + "\n" + "Do you wish to re-enter your address ?";
  return {AddressVerdict::kAsk, text};
}

}  // namespace

bool HoldsControlByte(const std::string& text, bool tabAllowed) {
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && !(tabAllowed && byte == '\t')) || byte == 0x7F) return true;
  }
  return false;
}

AddressVerdict CheckEmailAddress(const std::string& address) {
  if (address.empty()) return Refuse("Empty");
  if (HoldsControlByte(address, false)) return Refuse("The address holds a control character");
  if (address.find('@') == std::string::npos) return Ask('@');
  if (address.find('.') == std::string::npos) return Ask('.');
  char text[80];
  for (size_t i = 1; i < address.size(); ++i) {
    if (IsSeparator(address[i]) && IsSeparator(address[i - 1])) {
      std::snprintf(text, sizeof text, "'%c' character shouldn't come immediately before '%c' character",
                    address[i - 1], address[i]);
      return Refuse(text);
    }
  }
  if (IsSeparator(address.back())) {
    std::snprintf(text, sizeof text, "Email address shouldn't finish with '%c' character", address.back());
    return Refuse(text);
  }
  return {};
}
