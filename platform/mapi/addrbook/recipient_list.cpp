/*
 * Converts between a MAPI recipient list and a vector the dialog can edit. Reading borrows the
 * value buffer of each entry; writing carries borrowed buffers over into a fresh list and makes
 * new ones for recipients without any. The old list is taken apart only once the new one is
 * complete, so a failed allocation leaves the caller's list in place.
 */
#include "recipient_list.h"

#include <cstring>
#include <set>

#include "mapi_memory.h"

namespace addrbook {

std::vector<Recipient> ReadRecipients(const ADRLIST* list) {
  std::vector<Recipient> out;
  if (!list) return out;
  for (ULONG g = 0; g < list->cComponents; ++g) {
    const ADRLISTCOMP* group = list->aComponents[g];
    if (!group) continue;
    for (ULONG e = 0; e < group->cEntries; ++e) {
      const ADRENTRY& entry = group->aEntries[e];
      Recipient r;
      r.type = group->ulRecipType;
      r.valueCount = entry.cValues;
      r.values = entry.rgPropVals;
      for (ULONG v = 0; v < entry.cValues; ++v)
        if (entry.rgPropVals[v].ulPropTag == PR_DISPLAY_NAME && entry.rgPropVals[v].Value.lpszA)
          r.name = entry.rgPropVals[v].Value.lpszA;
      out.push_back(std::move(r));
    }
  }
  return out;
}

namespace {

SCODE NewEntryValues(Recipient& r) {
  // The order here is the order in the buffer, so the display name sits at index 3.
  std::vector<mapicom::Prop> props = {
      mapicom::Prop::Text(PR_ADDRTYPE, r.entry.Text(PR_ADDRTYPE)),
      mapicom::Prop::Number(PR_RECIPIENT_TYPE, r.type),
      mapicom::Prop::Binary(PR_ENTRYID, r.entry.Text(PR_ENTRYID)),
      mapicom::Prop::Text(PR_DISPLAY_NAME, r.name),
  };
  return mapicom::ToValueArray(props, &r.valueCount, &r.values);
}

void SetType(Recipient& r) {
  // Updates a PR_RECIPIENT_TYPE that is already there and adds none; the group's ulRecipType
  // states the type in either case.
  for (ULONG v = 0; v < r.valueCount; ++v)
    if (r.values[v].ulPropTag == PR_RECIPIENT_TYPE) r.values[v].Value.l = static_cast<LONG>(r.type);
}

}  // namespace

SCODE ReplaceRecipients(std::vector<Recipient>& recipients, LPADRLIST* list) {
  const ULONG types[] = {MAPI_TO, MAPI_CC, MAPI_BCC};
  // Only types in use get a group: recipients of types Cc, To, Cc give MAPI_TO, MAPI_CC.
  std::vector<ULONG> used;
  for (ULONG type : types)
    for (const Recipient& r : recipients)
      if (r.type == type) {
        used.push_back(type);
        break;
      }
  LPADRLIST fresh = nullptr;
  SCODE sc = mapicom::Allocate(CbNewADRLIST(used.size() ? used.size() : 1), reinterpret_cast<void**>(&fresh));
  if (sc != S_OK) return sc;
  // Grows only as groups are attached, so the cleanup below visits just those that exist.
  fresh->cComponents = 0;
  // Two records for the two endings: kept holds the buffers the new list uses, which must survive
  // the old one, and made the recipients whose buffers were created here and must go on failure.
  std::set<LPSPropValue> kept;
  std::vector<Recipient*> made;
  for (ULONG type : used) {
    ULONG count = 0;
    for (const Recipient& r : recipients) count += r.type == type;
    LPADRLISTCOMP group = nullptr;
    sc = mapicom::Allocate(CbNewADRLISTCOMP(count), reinterpret_cast<void**>(&group));
    if (sc != S_OK) break;
    group->ulRecipType = type;
    group->cEntries = 0;
    fresh->aComponents[fresh->cComponents++] = group;
    for (Recipient& r : recipients) {
      if (r.type != type) continue;
      if (r.values) {
        SetType(r);
      } else if ((sc = NewEntryValues(r)) != S_OK) {
        break;
      } else {
        made.push_back(&r);
      }
      kept.insert(r.values);
      group->aEntries[group->cEntries++] = ADRENTRY{1, r.valueCount, r.values};
    }
    if (sc != S_OK) break;
  }
  if (sc != S_OK) {  // the new list goes, with the values made for it; the old one stays
    for (Recipient* r : made) {
      mapicom::Free(r->values);
      r->values = nullptr;
    }
    for (ULONG g = 0; g < fresh->cComponents; ++g) mapicom::Free(fresh->aComponents[g]);
    mapicom::Free(fresh);
    return sc;
  }
  if (LPADRLIST old = *list) {
    for (ULONG g = 0; g < old->cComponents; ++g) {
      LPADRLISTCOMP group = old->aComponents[g];
      if (!group) continue;
      // Kept buffers now belong to the new list; freeing them too would leave it with dangling
      // pointers.
      for (ULONG e = 0; e < group->cEntries; ++e)
        if (!kept.count(group->aEntries[e].rgPropVals)) mapicom::Free(group->aEntries[e].rgPropVals);
      mapicom::Free(group);
    }
    mapicom::Free(old);
  }
  *list = fresh;
  return S_OK;
}

}  // namespace addrbook
