#include "prop_accessor.h"

#include <cstdlib>

#include "mapi_props.h"

namespace book {

CPropAccessor::CPropAccessor(IMAPIProp* owner, ULONG id, ULONG type, const BookMemory& memory)
    : owner_(owner), tag_(PROP_TAG(type, id)), memory_(memory) {
  BuildPropTagArray(&tags_, tag_, static_cast<ULONG>(0));
}

CPropAccessor::~CPropAccessor() {
  LPSPropProblemArray problems = nullptr;
  if (tags_ != nullptr && owner_->DeleteProps(tags_, &problems) == S_OK && problems != nullptr) memory_.free(problems);
  FreeFetched();
  std::free(tags_);
}

void CPropAccessor::FreeFetched() {
  if (fetched_ != nullptr) memory_.free(fetched_);
  fetched_ = nullptr;
}

bool CPropAccessor::Get() {
  FreeFetched();
  ULONG count = 0;
  valid_ = tags_ != nullptr && owner_->GetProps(tags_, &count, &fetched_) == S_OK && fetched_ != nullptr && count == 1;
  return valid_;
}

LONG CPropAccessor::Long() { return Get() && PROP_TYPE(fetched_->ulPropTag) == PT_LONG ? fetched_->Value.l : 0; }

std::string CPropAccessor::String() {
  if (!Get() || PROP_TYPE(fetched_->ulPropTag) != PT_STRING8 || fetched_->Value.lpszA == nullptr) return std::string();
  return fetched_->Value.lpszA;
}

std::string CPropAccessor::Binary() {
  if (!Get() || PROP_TYPE(fetched_->ulPropTag) != PT_BINARY || fetched_->Value.bin.lpb == nullptr) return std::string();
  return std::string(reinterpret_cast<const char*>(fetched_->Value.bin.lpb), fetched_->Value.bin.cb);
}

SCODE CPropAccessor::Set(SPropValue& value) {
  value.ulPropTag = tag_;
  LPSPropProblemArray problems = nullptr;
  SCODE sc = owner_->SetProps(1, &value, &problems);
  if (problems != nullptr) {
    if (sc == S_OK) sc = problems->aProblem[0].scode;
    memory_.free(problems);
  }
  valid_ = sc == S_OK;
  return sc;
}

SCODE CPropAccessor::SetLong(LONG value) {
  SPropValue prop = {};
  prop.Value.l = value;
  return Set(prop);
}

SCODE CPropAccessor::SetString(const std::string& value) {
  std::string text = value;
  SPropValue prop = {};
  prop.Value.lpszA = &text[0];
  return Set(prop);
}

SCODE CPropAccessor::SetBinary(const void* bytes, size_t size) {
  SPropValue prop = {};
  prop.Value.bin.cb = static_cast<ULONG>(size);
  prop.Value.bin.lpb = static_cast<LPBYTE>(const_cast<void*>(bytes));
  return Set(prop);
}

}  // namespace book
