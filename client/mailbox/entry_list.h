// MessageEntryList: the entry identifiers of one operation on a list's messages, as MAPI takes them (an
// array of binary values), each a copy of its bytes; freed with the object.
#pragma once

#include <string>
#include <vector>

#include "mapi_early.h"

class MessageEntryList {
 public:
  void Add(ULONG length, const void* id);
  ULONG Count() const { return static_cast<ULONG>(bytes_.size()); }
  LPENTRYLIST Get();

 private:
  std::vector<std::string> bytes_;
  std::vector<SBinary> values_;
  ENTRYLIST list_ = {};
};
