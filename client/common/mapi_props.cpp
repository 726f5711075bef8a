/*
 * Builds property tag lists and copies MAPI property values into rows. CopyPropsByTags allocates a
 * row's value array, looks up each requested column and passes values that point to outside data
 * through PropCopyContext::Init to CopyPropValue. The copied bytes are chained to that array by
 * allocateMore, so freeing the array frees them too. Failures come back through the status in the
 * context.
 */
#include "mapi_props.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

// The tags must end with a 0 of type ULONG. The arguments are walked twice, first to count and
// then to store. The array comes from malloc, so it is released with free, not with a MAPI call.
LPSPropTagArray BuildPropTagArray(LPSPropTagArray* out, ULONG firstTag, ...) {
  ULONG count = 0;
  std::va_list args;
  va_start(args, firstTag);
  for (ULONG tag = firstTag; tag != 0; tag = va_arg(args, ULONG)) ++count;
  va_end(args);

  auto* array = static_cast<LPSPropTagArray>(std::malloc(CbNewSPropTagArray(count)));
  *out = array;
  if (array == nullptr) return nullptr;
  array->cValues = count;
  va_start(args, firstTag);
  ULONG tag = firstTag;
  for (ULONG i = 0; i < count; ++i, tag = va_arg(args, ULONG)) array->aulPropTag[i] = tag;
  va_end(args);
  return array;
}

void PropCopyContext::Init(LPVOID parent, LPSPropValue target, PropCopyContext* context, LPALLOCATEMORE allocateMore) {
  context->parent = parent;
  context->target = target;
  context->allocateMore = allocateMore;
  context->status = PROP_TYPE(target->ulPropTag) == PT_ERROR ? target->Value.err : 0;
}

namespace {

// A copy of count bytes chained to the parent; null for none.
SCODE CopyBytes(PropCopyContext* context, const void* bytes, ULONG count, LPVOID* copy) {
  *copy = nullptr;
  // An empty value needs no allocation: a binary of 0 bytes becomes cb 0 with a null pointer.
  if (count == 0) return 0;
  SCODE status = context->allocateMore(count, context->parent, copy);
  if (status != 0) return status;
  std::memcpy(*copy, bytes, count);
  return 0;
}

}  // namespace

void CopyPropValue(const SPropValue* source, PropCopyContext* context) {
  context->status = 0;
  LPSPropValue target = context->target;
  // Only the identifiers have to agree; the types may differ, and the target then takes over the
  // source's tag.
  if (PROP_ID(target->ulPropTag) != PROP_ID(source->ulPropTag)) {
    context->status = MAPI_E_NO_SUPPORT;
    return;
  }
  PV value = target->Value;
  SCODE status = 0;
  LPVOID copy = nullptr;
  switch (PROP_TYPE(source->ulPropTag)) {
    case PT_UNSPECIFIED:
      break;
    case PT_NULL:
    case PT_LONG:
    case PT_DOUBLE:
    case PT_CURRENCY:
    case PT_ERROR:
    case PT_BOOLEAN:
    case PT_OBJECT:
    case PT_I8:
    case PT_SYSTIME:
      value = source->Value;
      break;
    case PT_STRING8:
      value.lpszA = nullptr;
      if (source->Value.lpszA != nullptr) {
        status = CopyBytes(context, source->Value.lpszA, ULONG(std::strlen(source->Value.lpszA) + 1), &copy);
        value.lpszA = static_cast<LPSTR>(copy);
      }
      break;
    case PT_CLSID:
      status = CopyBytes(context, source->Value.lpguid, sizeof(GUID), &copy);
      value.lpguid = static_cast<GUID*>(copy);
      break;
    case PT_BINARY:
      value.bin.cb = source->Value.bin.cb;
      status = CopyBytes(context, source->Value.bin.lpb, source->Value.bin.cb, &copy);
      value.bin.lpb = static_cast<LPBYTE>(copy);
      break;
    case PT_MV_BINARY: {
      ULONG count = source->Value.MVbin.cValues;
      status = context->allocateMore(ULONG(count * sizeof(SBinary)), context->parent, &copy);
      if (status != 0) break;
      auto* elements = static_cast<SBinary*>(copy);
      // Stops at the first element that cannot be copied; the earlier ones stay chained to the
      // parent and are freed with it.
      for (ULONG i = 0; i < count && status == 0; ++i) {
        const SBinary& from = source->Value.MVbin.lpbin[i];
        elements[i].cb = from.cb;
        LPVOID bytes;
        status = CopyBytes(context, from.lpb, from.cb, &bytes);
        elements[i].lpb = static_cast<LPBYTE>(bytes);
      }
      value.MVbin.cValues = count;
      value.MVbin.lpbin = elements;
      break;
    }
    default:
      status = MAPI_E_UNEXPECTED_TYPE;
      break;
  }
  context->status = status;
  // The new value is built aside and stored only when all its parts were copied.
  if (status == 0) {
    target->ulPropTag = source->ulPropTag;
    target->Value = value;
  }
}

SCODE CopyPropsByTags(const SPropTagArray* columns, ULONG sourceCount, const SPropValue* sourceValues, SRow* out,
                      const MapiAllocators& allocators) {
  out->cValues = columns->cValues;
  LPVOID values = nullptr;
  SCODE status = allocators.allocateBuffer(ULONG(columns->cValues * sizeof(SPropValue)), &values);
  out->lpProps = static_cast<LPSPropValue>(values);
  if (status != 0) return status;
  for (ULONG k = 0; k < columns->cValues; ++k) {
    ULONG column = columns->aulPropTag[k];
    LPSPropValue target = &out->lpProps[k];
    const SPropValue* found = nullptr;
    for (ULONG i = 0; i < sourceCount && found == nullptr; ++i) {
      // The type is ignored, so a request for 0x3001001F finds a value tagged 0x3001001E, which
      // keeps its own type in the row.
      if (PROP_ID(sourceValues[i].ulPropTag) == PROP_ID(column)) found = &sourceValues[i];
    }
    if (found == nullptr) {
      // A missing column still fills its slot, so value k always belongs to column k. It does not
      // make the call fail.
      target->ulPropTag = CHANGE_PROP_TYPE(column, PT_ERROR);
      target->dwAlignPad = 0;
      target->Value.err = MAPI_E_NOT_FOUND;
      continue;
    }
    *target = *found;
    ULONG type = PROP_TYPE(found->ulPropTag);
    // These types keep their data outside the SPropValue, so the plain assignment above copied
    // only a pointer.
    if (type == PT_STRING8 || type == PT_CLSID || type == PT_BINARY || type == PT_MV_BINARY) {
      PropCopyContext context;
      PropCopyContext::Init(values, target, &context, allocators.allocateMore);
      CopyPropValue(found, &context);
      // The loop goes on after a failure, so the remaining columns are still filled; the last
      // failure is returned.
      if (context.status != 0) status = context.status;
    }
  }
  return status;
}
