// The address book dialog's list items ("name\taddress") and its search over them.
#pragma once

#include <string>
#include <vector>

struct AddressBookItem {
  std::string name;     // the text before the first tab
  std::string address;  // the text after it, empty without a tab
  bool hasTab = false;
};

AddressBookItem SplitAddressBookItem(const std::string& item);
std::string JoinAddressBookItem(const std::string& name, const std::string& address);

struct AddressSearch {
  std::string text;
  bool onUserName = true;  // else the e-mail address
  bool atStart = false;    // else anywhere in the field
};

// Whether the field matches: at its start, or anywhere from 0 to (field length - text length), or at 0 when
// the text is longer than the field. Only A to Z ignore case.
bool AddressFieldMatches(const std::string& field, const AddressSearch& search);

// Scans the items from `start` to the end, then, when start is above 0, from the first item up to start
// inclusive; items without a tab are skipped. The index found, or -1.
int FindAddressBookItem(const std::vector<std::string>& items, int start, const AddressSearch& search);
