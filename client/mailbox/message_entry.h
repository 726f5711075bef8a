// CMessageEntry: the record of one line of a message list: the row's seven values in the list's column order
// (one MAPI buffer, freed with the record), the date text and the number of read windows that show it.
#pragma once

#include <windows.h>

#include "mapi_early.h"

// Whether the open store takes the two entry identifiers for one object; false without a store or either one.
bool SameEntry(ULONG lengthA, const void* a, ULONG lengthB, const void* b);

// The list's contents columns, in this order.
enum MessageColumn { kColFlags, kColPriority, kColSender, kColDisplayTo, kColSubmitTime, kColSubject, kColEntryId };
const ULONG kMessageColumnCount = 7;
const SPropTagArray* MessageListColumns();

class CMessageEntry {
 public:
  // Takes the values into its keeping; formats the date text.
  CMessageEntry(ULONG count, LPSPropValue values, WORD openCount = 0);
  ~CMessageEntry();
  CMessageEntry(const CMessageEntry&) = delete;
  CMessageEntry& operator=(const CMessageEntry&) = delete;

  LONG Flags() const;
  LONG Priority() const;
  bool Read() const { return (Flags() & MSGFLAG_READ) != 0; }
  bool FromMe() const { return (Flags() & MSGFLAG_FROMME) != 0; }
  const char* Sender() const { return Text(kColSender); }
  const char* Recipients() const { return Text(kColDisplayTo); }
  const char* Subject() const { return Text(kColSubject); }
  const char* DateText() const { return dateText_; }
  // The entry identifier; length 0 and none when the row lacks it.
  ULONG EntryIdLength() const;
  LPENTRYID EntryId() const;
  bool HasEntryId(ULONG length, const void* id) const;

  // The sender, the recipients, the subject and the date text mapped to the local character set.
  void MapStrings();

  WORD openCount = 0;

 private:
  const SPropValue* Column(MessageColumn column, ULONG type) const;
  const char* Text(MessageColumn column) const;

  char dateText_[20] = {};
  ULONG valueCount_;
  LPSPropValue values_;
};

// The row's values copied into a new buffer in the list's column order; none on failure.
LPSPropValue CopyRowInColumns(ULONG count, const SPropValue* values);
