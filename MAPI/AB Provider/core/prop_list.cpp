#include "prop_list.h"

#include <cstring>

#include "mapi_props.h"

namespace book {

CPropList::CPropList(const BookMemory& memory, size_t perBlock) : chunks_(memory, sizeof(SPropValue), perBlock, 0) {}

CPropList::CPropList(ULONG count, LPSPropValue values) : chunks_(BookMemory{}, sizeof(SPropValue), 1, 0) {
  count_ = count;
  wrapped_ = values;
}

SPropValue* CPropList::At(ULONG i) const {
  if (i >= count_) return nullptr;
  return wrapped_ != nullptr ? &wrapped_[i] : static_cast<SPropValue*>(chunks_.At(i));
}

SPropValue* CPropList::Find(ULONG tag) const {
  for (ULONG i = 0; i < count_; ++i) {
    SPropValue* value = At(i);
    if (value->ulPropTag != kDeletedTag && PROP_ID(value->ulPropTag) == PROP_ID(tag)) return value;
  }
  return nullptr;
}

SPropValue* CPropList::Append(SCODE* status) {
  auto* slot = static_cast<SPropValue*>(chunks_.Ensure(count_, status));
  if (slot != nullptr) ++count_;
  return slot;
}

SCODE CPropList::Root(void** root) {
  SCODE sc = chunks_.Init();
  *root = chunks_.Root();
  return sc;
}

void CPropList::FreeAll() {
  if (wraps()) return;
  for (ULONG i = 0; i < count_; ++i) {
    SPropValue* value = At(i);
    if (PROP_TYPE(value->ulPropTag) == PT_OBJECT && value->Value.lpunk != nullptr) value->Value.lpunk->Release();
  }
  chunks_.FreeAll();
  count_ = 0;
}

namespace {

// A deep copy of `source` into `target`, chained to `parent`; the target keeps `tag` when it fails.
SCODE CopyValue(const SPropValue& source, ULONG tag, void* parent, const BookMemory& memory, SPropValue* target) {
  std::memset(target, 0, sizeof *target);
  target->ulPropTag = tag;
  PropCopyContext context;
  PropCopyContext::Init(parent, target, &context, memory.more);
  CopyPropValue(&source, &context);
  return context.status;
}

// A problem array for `count` values, or none when none is asked for.
SCODE NewProblems(const BookMemory& memory, ULONG count, LPSPropProblemArray* problems) {
  if (problems == nullptr) return S_OK;
  void* buffer = nullptr;
  SCODE sc = memory.allocate(static_cast<ULONG>(CbNewSPropProblemArray(count)), &buffer);
  *problems = sc == S_OK ? static_cast<LPSPropProblemArray>(buffer) : nullptr;
  if (*problems != nullptr) (*problems)->cProblem = 0;
  return sc;
}

void AddProblem(LPSPropProblemArray* problems, ULONG index, ULONG tag, SCODE status) {
  if (problems == nullptr || *problems == nullptr) return;
  SPropProblem& problem = (*problems)->aProblem[(*problems)->cProblem++];
  problem = {index, tag, status};
}

void DropEmptyProblems(const BookMemory& memory, LPSPropProblemArray* problems) {
  if (problems == nullptr || *problems == nullptr || (*problems)->cProblem != 0) return;
  memory.free(*problems);
  *problems = nullptr;
}

}  // namespace

SCODE GetPropsOf(const CPropList& list, const BookMemory& memory, const SPropTagArray* tags, ULONG* count,
                 LPSPropValue* values) {
  if (count == nullptr || values == nullptr) return MAPI_E_INVALID_PARAMETER;
  ULONG wanted = 0;
  if (tags != nullptr) {
    wanted = tags->cValues;
  } else {
    for (ULONG i = 0; i < list.count(); ++i) wanted += list.At(i)->ulPropTag != kDeletedTag;
  }
  CPropList result(memory, wanted);
  void* root = nullptr;
  SCODE sc = result.Root(&root);
  if (sc != S_OK) return sc;
  bool errors = false;
  ULONG next = 0;
  for (ULONG k = 0; k < wanted; ++k) {
    const SPropValue* found = nullptr;
    ULONG asked = 0;
    if (tags != nullptr) {
      asked = tags->aulPropTag[k];
      found = list.Find(asked);
    } else {
      while (list.At(next)->ulPropTag == kDeletedTag) ++next;
      found = list.At(next++);
      asked = found->ulPropTag;
    }
    SPropValue* target = result.Append(&sc);
    if (target == nullptr) {
      result.FreeAll();
      return sc;
    }
    SCODE copied = found != nullptr ? CopyValue(*found, asked, root, memory, target) : MAPI_E_NOT_FOUND;
    if (copied != S_OK) {
      target->ulPropTag = CHANGE_PROP_TYPE(asked, PT_ERROR);
      target->Value.err = copied;
      errors = true;
    }
  }
  *count = wanted;
  *values = static_cast<LPSPropValue>(result.Detach());
  return errors ? MAPI_W_ERRORS_RETURNED : S_OK;
}

SCODE SetPropsOf(CPropList& list, const BookMemory& memory, ULONG count, const SPropValue* values,
                 LPSPropProblemArray* problems) {
  if ((count != 0 && values == nullptr) || (count == 0 && values != nullptr)) return MAPI_E_INVALID_PARAMETER;
  void* root = nullptr;
  SCODE sc = list.Root(&root);
  if (sc != S_OK) return sc;
  sc = NewProblems(memory, count, problems);
  if (sc != S_OK) return sc;
  for (ULONG i = 0; i < count; ++i) {
    const SPropValue& value = values[i];
    if (PROP_TYPE(value.ulPropTag) == PT_ERROR) {
      AddProblem(problems, i, value.ulPropTag, MAPI_E_UNEXPECTED_TYPE);
      continue;
    }
    // Copied aside first: a value that cannot be copied leaves the list as it was.
    SPropValue copy;
    SCODE copied = CopyValue(value, value.ulPropTag, root, memory, &copy);
    if (copied != S_OK) {
      AddProblem(problems, i, value.ulPropTag, copied);
      continue;
    }
    SPropValue* slot = list.Find(value.ulPropTag);
    if (slot == nullptr) slot = list.Append(&sc);
    if (slot == nullptr) {
      if (problems != nullptr) {
        memory.free(*problems);
        *problems = nullptr;
      }
      return MAPI_E_NOT_ENOUGH_MEMORY;
    }
    *slot = copy;
  }
  DropEmptyProblems(memory, problems);
  return S_OK;
}

SCODE DeletePropsOf(CPropList& list, const BookMemory& memory, const SPropTagArray* tags,
                    LPSPropProblemArray* problems) {
  if (tags == nullptr || problems == nullptr) return MAPI_E_INVALID_PARAMETER;
  SCODE sc = NewProblems(memory, tags->cValues, problems);
  if (sc != S_OK) return sc;
  for (ULONG i = 0; i < tags->cValues; ++i) {
    SPropValue* slot = list.Find(tags->aulPropTag[i]);
    if (slot != nullptr) {
      slot->ulPropTag = kDeletedTag;
    } else {
      AddProblem(problems, i, tags->aulPropTag[i], MAPI_E_NOT_FOUND);
    }
  }
  DropEmptyProblems(memory, problems);
  return S_OK;
}

}  // namespace book
