#include "message_entry.h"

#include <cstring>

#include "client_state.h"
#include "local_mapping.h"
#include "mapi_loader.h"
#include "mapi_props.h"
#include "mime_date.h"

namespace {

const ULONG kColumnTags[kMessageColumnCount] = {PR_MESSAGE_FLAGS,      PR_PRIORITY, PR_SENDER_NAME, PR_DISPLAY_TO,
                                                PR_CLIENT_SUBMIT_TIME, PR_SUBJECT,  PR_ENTRYID};

}  // namespace

const SPropTagArray* MessageListColumns() {
  static SizedSPropTagArray<kMessageColumnCount> columns = {kMessageColumnCount, {}};
  if (columns.aulPropTag[0] == 0) std::memcpy(columns.aulPropTag, kColumnTags, sizeof columns.aulPropTag);
  return columns.get();
}

CMessageEntry::CMessageEntry(ULONG count, LPSPropValue values, WORD openCount)
    : openCount(openCount), valueCount_(count), values_(values) {
  // The time properties hold the mail date value itself (100 ns units since 1970), as the engine stores them.
  if (const SPropValue* time = Column(kColSubmitTime, PT_SYSTIME)) {
    uint64_t value = MailTimeOf(time->Value.ft);
    if (value != 0) {
      CMimeDate date(value, true, false);
      std::strncpy(dateText_, date.GetText(), sizeof dateText_ - 1);
    }
  }
}

CMessageEntry::~CMessageEntry() {
  if (values_ && Mapi.freeBuffer) Mapi.freeBuffer(values_);
}

const SPropValue* CMessageEntry::Column(MessageColumn column, ULONG type) const {
  if (!values_ || static_cast<ULONG>(column) >= valueCount_) return nullptr;
  const SPropValue& value = values_[column];
  return PROP_TYPE(value.ulPropTag) == type ? &value : nullptr;
}

const char* CMessageEntry::Text(MessageColumn column) const {
  const SPropValue* value = Column(column, PT_STRING8);
  return value && value->Value.lpszA ? value->Value.lpszA : "";
}

LONG CMessageEntry::Flags() const {
  const SPropValue* value = Column(kColFlags, PT_LONG);
  return value ? value->Value.l : 0;
}

LONG CMessageEntry::Priority() const {
  const SPropValue* value = Column(kColPriority, PT_LONG);
  return value ? value->Value.l : 0;
}

ULONG CMessageEntry::EntryIdLength() const {
  const SPropValue* value = Column(kColEntryId, PT_BINARY);
  return value ? value->Value.bin.cb : 0;
}

LPENTRYID CMessageEntry::EntryId() const {
  const SPropValue* value = Column(kColEntryId, PT_BINARY);
  return value ? reinterpret_cast<LPENTRYID>(value->Value.bin.lpb) : nullptr;
}

bool SameEntry(ULONG lengthA, const void* a, ULONG lengthB, const void* b) {
  if (!CurrentStore || !a || !b) return false;
  ULONG result = 0;
  return !MapiFailed(
             GetScode(CurrentStore->CompareEntryIDs(lengthA, static_cast<LPENTRYID>(const_cast<void*>(a)), lengthB,
                                                    static_cast<LPENTRYID>(const_cast<void*>(b)), 0, &result))) &&
         result != 0;
}

bool CMessageEntry::HasEntryId(ULONG length, const void* id) const {
  return SameEntry(EntryIdLength(), EntryId(), length, id);
}

void CMessageEntry::MapStrings() {
  for (MessageColumn column : {kColSender, kColDisplayTo, kColSubject})
    if (const SPropValue* value = Column(column, PT_STRING8))
      if (value->Value.lpszA) MapStringToLocal(value->Value.lpszA);
  MapStringToLocal(dateText_);
}

LPSPropValue CopyRowInColumns(ULONG count, const SPropValue* values) {
  SRow row = {};
  MapiAllocators allocators = {Mapi.allocateBuffer, Mapi.allocateMore, Mapi.freeBuffer};
  if (!allocators.allocateBuffer || !values) return nullptr;
  SCODE status = CopyPropsByTags(MessageListColumns(), count, values, &row, allocators);
  if (status != 0) {
    if (row.lpProps) Mapi.freeBuffer(row.lpProps);
    return nullptr;
  }
  return row.lpProps;
}
