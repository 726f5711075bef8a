#include "entry_list.h"

void MessageEntryList::Add(ULONG length, const void* id) { bytes_.emplace_back(static_cast<const char*>(id), length); }

LPENTRYLIST MessageEntryList::Get() {
  values_.clear();
  for (std::string& id : bytes_) values_.push_back({static_cast<ULONG>(id.size()), reinterpret_cast<LPBYTE>(&id[0])});
  list_.cValues = Count();
  list_.lpbin = values_.empty() ? nullptr : values_.data();
  return &list_;
}
