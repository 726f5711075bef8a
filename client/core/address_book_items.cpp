/*
 * Splits and joins address book items of the form name, tab, address, and searches a list of them.
 * FindAddressBookItem splits an item, picks its name or address and hands that to
 * AddressFieldMatches, which compares through SameAt without regard to ASCII case.
 */
#include "address_book_items.h"

namespace {

char FoldAsciiLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameAt(const std::string& field, size_t at, const std::string& text) {
  if (at + text.size() > field.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (FoldAsciiLetter(field[at + i]) != FoldAsciiLetter(text[i])) return false;
  return true;
}

}  // namespace

AddressBookItem SplitAddressBookItem(const std::string& item) {
  AddressBookItem split;
  size_t tab = item.find('\t');
  // Without a tab the whole item becomes the name; with several, the later ones stay in the
  // address.
  split.name = item.substr(0, tab);
  if (tab != std::string::npos) {
    split.address = item.substr(tab + 1);
    split.hasTab = true;
  }
  return split;
}

std::string JoinAddressBookItem(const std::string& name, const std::string& address) { return name + "\t" + address; }

bool AddressFieldMatches(const std::string& field, const AddressSearch& search) {
  // A text longer than the field also goes here, and SameAt refuses it by length.
  if (search.atStart || search.text.size() > field.size()) return SameAt(field, 0, search.text);
  for (size_t at = 0; at + search.text.size() <= field.size(); ++at)
    if (SameAt(field, at, search.text)) return true;
  return false;
}

int FindAddressBookItem(const std::vector<std::string>& items, int start, const AddressSearch& search) {
  int count = static_cast<int>(items.size());
  if (count == 0) return -1;
  if (start < 0 || start >= count) start = 0;
  auto matches = [&](int index) {
    AddressBookItem item = SplitAddressBookItem(items[index]);
    return item.hasTab && AddressFieldMatches(search.onUserName ? item.name : item.address, search);
  };
  for (int i = start; i < count; ++i)
    if (matches(i)) return i;
  // Wraps round to the top when nothing matched from start to the end.
  if (start > 0)
    for (int i = 0; i <= start; ++i)
      if (matches(i)) return i;
  return -1;
}
