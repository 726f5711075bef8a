// The header fields of a message and the MAPI properties that they and the converter's other slots fill.
// Row n of the table owns slot n of the converter's property array (rows 0 to 59).
#pragma once

#include <cstdint>

struct HeaderMapping {
  const char* name;  // with its colon; "" for a slot without a header field
  uint32_t tag;
};

constexpr int kHeaderRows = 97;
constexpr int kHeaderPropertySlots = 60;

// Rows the header routines refer to by number.
enum HeaderRow {
  kRowSubject = 33,
  kRowMessageSize = 35,
  kRowReadReceipt = 57,
  kRowPartContentType = 93,
  kRowPartTransferEncoding = 94,
  kRowPartContentId = 95,
  kRowPartDescription = 96,
};

// 97 rows and an end row with an empty name and tag 0.
extern const HeaderMapping HeaderTable[kHeaderRows + 1];

// The first row of the named field (the name compared without regard to case, colon included), or -1.
int FindHeaderRow(const char* name);
