// The header fields of a message and the MAPI properties that they and the converter's other slots fill.
// Row n of the table owns slot n of the converter's property array (rows 0 to 59).
#pragma once

#include <cstdint>

namespace mime {

struct HeaderMapping {
  const char* name;  // with its colon; "" for a slot without a header field
  uint32_t tag;
};

constexpr int kHeaderRows = 97;
constexpr int kHeaderPropertySlots = 60;

// The rows by name; rows 0 to 59 are also the slots of the converter's property array.
enum HeaderRow {
  // Rows 0 to 32 have no header field; each fixes a slot and its property.
  kRowBody = 0,
  kRowMimeType,
  kRowMimeParameters,
  kRowMimeDescription,
  kRowMimeConverted,
  kRowBodyType,
  kRowBodyConverted,
  kRowBodyDescription,
  kRowBodyParameters,
  kRowMimeHeaderLines,
  kRowMessageFile,
  kRowDeliveryTime,
  kRowClientSubmitTime,
  kRowOriginalSubmitTime,
  kRowSenderEntry,
  kRowReplyRecipientEntries,
  kRowOriginalAuthorEntry,
  kRowSentRepresentingEntry,
  kRowRcvdRepresentingEntry,
  kRowReportEntry,
  kRowReadReceiptEntry,
  kRowReceivedByEntry,
  kRowToEntries,
  kRowCcEntries,
  kRowBccEntries,
  kRowReplyToEntries,
  kRowToNames,
  kRowCcNames,
  kRowBccNames,
  kRowReplyToNames,
  kRowMessageIdentifier,
  kRowParentKey,
  kRowConversationKey,
  // Rows 33 to 59 map an X-MAPI field (and Subject) straight to the property of their slot.
  kRowSubject,
  kRowMessageFlags,
  kRowMessageSize,
  kRowMapiPriority,
  kRowMapiSensitivity,
  kRowDisplayTo,
  kRowDisplayCc,
  kRowDisplayBcc,
  kRowReceivedByName,
  kRowMessageClass,
  kRowAltRecipAllowed,
  kRowDeleteAfterSubmit,
  kRowExpiryDate,
  kRowDeliveryDate,
  kRowIcon,
  kRowMiniIcon,
  kRowSentMailEntryId,
  kRowSenderName,
  kRowOriginalAuthorName,
  kRowReplyRecipientNames,
  kRowSentRepresentingName,
  kRowRcvdRepresentingName,
  kRowNormalisedSubject,
  kRowSecurity,
  kRowReadReceipt,
  kRowDeliveryReceipt,
  kRowUpdatePab,
  // Rows 60 to 92 are the standard fields that the header walk handles itself.
  kRowReadReceiptTo,
  kRowReturnReceiptTo,
  kRowPriority,
  kRowSensitivity,
  kRowResentTo,
  kRowTo,
  kRowApparentlyTo,
  kRowResentCc,
  kRowCc,
  kRowResentBcc,
  kRowBcc,
  kRowResentReplyTo,
  kRowReplyTo,
  kRowFrom,
  kRowResentFrom,
  kRowSender,
  kRowResentSender,
  kRowDate,
  kRowResentDate,
  kRowReferences,
  kRowInReplyTo,
  kRowResentMessageId,
  kRowMessageId,
  kRowReceived,
  kRowMimeVersion,
  kRowContentType,
  kRowContentTransferEncoding,
  kRowContentId,
  kRowContentDescription,
  kRowKeywords,
  kRowComments,
  kRowEncrypted,
  kRowReturnPath,
  // Rows 93 to 96 are the fields of a part header.
  kRowPartContentType,
  kRowPartTransferEncoding,
  kRowPartContentId,
  kRowPartDescription,
};
static_assert(kRowPartDescription == kHeaderRows - 1, "one name a row");

// 97 rows and an end row with an empty name and tag 0.
extern const HeaderMapping HeaderTable[kHeaderRows + 1];

// The first row of the named field (the name compared without regard to case, colon included), or -1.
int FindHeaderRow(const char* name);

}  // namespace mime
