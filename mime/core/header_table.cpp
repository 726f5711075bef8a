/*
 * Ties each row number to a header field name and a MAPI property tag, and finds the row for a
 * name. Code that knows the row constant indexes the table directly, as GetPartHeaderFields does;
 * code that holds a name from a header goes through FindHeaderRow. Rows without a name come first
 * and stand for properties that no header field of their own carries. Subject and the X-MAPI
 * fields follow, then the other mail fields, and last the four Content- fields of a body part,
 * whose tag is 0. The table is constant, so it can be read without any setup call.
 */
#include "header_table.h"

#include "mapi_tags.h"
#include "mime_tags.h"
#include "rfc822_scanner.h"

namespace mime {

// The position is the key: the constant named beside each row must equal its index. Adding,
// removing or moving a row needs the same change to the constants, or names and tags shift against
// them without an error from the compiler. Too many rows for the array do not compile, but too few
// leave zeroed entries at the end. A tag does not identify a row: "To:" and "Date:" both carry
// PR_MIME_HEADER_LINES, and PR_MESSAGE_DELIVERY_TIME stands in an unnamed row as well as beside
// "X-MAPI-DeliveryDate:". The empty closing row is the one that the + 1 makes room for.
const HeaderMapping HeaderTable[kHeaderRows + 1] = {
    {"", PR_BODY},                                                         // kRowBody
    {"", PR_MIME_TYPE},                                                    // kRowMimeType
    {"", PR_MIME_PARAMETERS},                                              // kRowMimeParameters
    {"", PR_MIME_DESCRIPTION},                                             // kRowMimeDescription
    {"", PR_MIME_CONVERTED},                                               // kRowMimeConverted
    {"", PR_MIME_BODY_TYPE},                                               // kRowBodyType
    {"", PR_MIME_BODY_CONVERTED},                                          // kRowBodyConverted
    {"", PR_MIME_BODY_DESCRIPTION},                                        // kRowBodyDescription
    {"", PR_MIME_BODY_PARAMETERS},                                         // kRowBodyParameters
    {"", PR_MIME_HEADER_LINES},                                            // kRowMimeHeaderLines
    {"", PR_MIME_MESSAGE_FILE},                                            // kRowMessageFile
    {"", PR_MESSAGE_DELIVERY_TIME},                                        // kRowDeliveryTime
    {"", PR_CLIENT_SUBMIT_TIME},                                           // kRowClientSubmitTime
    {"", PR_ORIGINAL_SUBMIT_TIME},                                         // kRowOriginalSubmitTime
    {"", PR_SENDER_ENTRYID},                                               // kRowSenderEntry
    {"", PR_REPLY_RECIPIENT_ENTRIES},                                      // kRowReplyRecipientEntries
    {"", PR_ORIGINAL_AUTHOR_ENTRYID},                                      // kRowOriginalAuthorEntry
    {"", PR_SENT_REPRESENTING_ENTRYID},                                    // kRowSentRepresentingEntry
    {"", PR_RCVD_REPRESENTING_ENTRYID},                                    // kRowRcvdRepresentingEntry
    {"", PR_REPORT_ENTRYID},                                               // kRowReportEntry
    {"", PR_READ_RECEIPT_ENTRYID},                                         // kRowReadReceiptEntry
    {"", PR_RECEIVED_BY_ENTRYID},                                          // kRowReceivedByEntry
    {"", PR_MIME_TO_ENTRIES},                                              // kRowToEntries
    {"", PR_MIME_CC_ENTRIES},                                              // kRowCcEntries
    {"", PR_MIME_BCC_ENTRIES},                                             // kRowBccEntries
    {"", PR_MIME_REPLY_TO_ENTRIES},                                        // kRowReplyToEntries
    {"", PR_MIME_TO_NAMES},                                                // kRowToNames
    {"", PR_MIME_CC_NAMES},                                                // kRowCcNames
    {"", PR_MIME_BCC_NAMES},                                               // kRowBccNames
    {"", PR_MIME_REPLY_TO_NAMES},                                          // kRowReplyToNames
    {"", 0x001C0102},                                                      // kRowMessageIdentifier
    {"", PR_PARENT_KEY},                                                   // kRowParentKey
    {"", PR_CONVERSATION_KEY},                                             // kRowConversationKey
    {"Subject:", PR_SUBJECT},                                              // kRowSubject
    {"X-MAPI-MessageFlags:", PR_MESSAGE_FLAGS},                            // kRowMessageFlags
    {"X-MAPI-MessageSize:", PR_MESSAGE_SIZE},                              // kRowMessageSize
    {"X-MAPI-Priority:", PR_MIME_HEADER_LINES},                            // kRowMapiPriority
    {"X-MAPI-Sensitivity:", PR_MIME_HEADER_LINES},                         // kRowMapiSensitivity
    {"X-MAPI-DisplayTo:", PR_DISPLAY_TO},                                  // kRowDisplayTo
    {"X-MAPI-DisplayCc:", PR_DISPLAY_CC},                                  // kRowDisplayCc
    {"X-MAPI-DisplayBcc:", PR_DISPLAY_BCC},                                // kRowDisplayBcc
    {"X-MAPI-ReceivedBy:", PR_RECEIVED_BY_NAME},                           // kRowReceivedByName
    {"X-MAPI-MessageClass:", PR_MESSAGE_CLASS},                            // kRowMessageClass
    {"X-MAPI-AltRecipAllowed:", PR_ALTERNATE_RECIPIENT_ALLOWED},           // kRowAltRecipAllowed
    {"X-MAPI-DeleteAfterSubmit:", PR_DELETE_AFTER_SUBMIT},                 // kRowDeleteAfterSubmit
    {"X-MAPI-ExpiryDate:", PR_EXPIRY_TIME},                                // kRowExpiryDate
    {"X-MAPI-DeliveryDate:", PR_MESSAGE_DELIVERY_TIME},                    // kRowDeliveryDate
    {"X-MAPI-Icon:", 0x0FFD0102},                                          // kRowIcon
    {"X-MAPI-Mini-Icon:", 0x0FFC0102},                                     // kRowMiniIcon
    {"X-MAPI-SentMailEntryID:", PR_SENTMAIL_ENTRYID},                      // kRowSentMailEntryId
    {"X-MAPI-SenderName:", PR_SENDER_NAME},                                // kRowSenderName
    {"X-MAPI-OriginalAuthor:", PR_ORIGINAL_AUTHOR_NAME},                   // kRowOriginalAuthorName
    {"X-MAPI-ReplyRecipients:", PR_REPLY_RECIPIENT_NAMES},                 // kRowReplyRecipientNames
    {"X-MAPI-SentRepresenting:", PR_SENT_REPRESENTING_NAME},               // kRowSentRepresentingName
    {"X-MAPI-RcvdRepresenting:", PR_RCVD_REPRESENTING_NAME},               // kRowRcvdRepresentingName
    {"X-MAPI-NormalisedSubject:", PR_SUBJECT_PREFIX},                      // kRowNormalisedSubject
    {"X-MAPI-Security:", 0x00340003},                                      // kRowSecurity
    {"X-MAPI-ReadReceipt:", PR_READ_RECEIPT_REQUESTED},                    // kRowReadReceipt
    {"X-MAPI-DeliveryReceipt:", PR_ORIGINATOR_DELIVERY_REPORT_REQUESTED},  // kRowDeliveryReceipt
    {"X-MAPI-UpdatePAB:", 0x0E0B000B},                                     // kRowUpdatePab
    {"Read-Receipt-To:", PR_MIME_HEADER_LINES},                            // kRowReadReceiptTo
    {"Return-Receipt-To:", PR_MIME_HEADER_LINES},                          // kRowReturnReceiptTo
    {"Priority:", PR_MIME_HEADER_LINES},                                   // kRowPriority
    {"Sensitivity:", PR_MIME_HEADER_LINES},                                // kRowSensitivity
    {"Resent-To:", PR_MIME_HEADER_LINES},                                  // kRowResentTo
    {"To:", PR_MIME_HEADER_LINES},                                         // kRowTo
    {"Apparently-To:", PR_MIME_HEADER_LINES},                              // kRowApparentlyTo
    {"Resent-cc:", PR_MIME_HEADER_LINES},                                  // kRowResentCc
    {"Cc:", PR_MIME_HEADER_LINES},                                         // kRowCc
    {"Resent-bcc:", PR_MIME_HEADER_LINES},                                 // kRowResentBcc
    {"Bcc:", PR_MIME_HEADER_LINES},                                        // kRowBcc
    {"Resent-Reply-To:", PR_MIME_HEADER_LINES},                            // kRowResentReplyTo
    {"Reply-To:", PR_MIME_HEADER_LINES},                                   // kRowReplyTo
    {"From:", PR_MIME_HEADER_LINES},                                       // kRowFrom
    {"Resent-From:", PR_MIME_HEADER_LINES},                                // kRowResentFrom
    {"Sender:", PR_MIME_HEADER_LINES},                                     // kRowSender
    {"Resent-Sender:", PR_MIME_HEADER_LINES},                              // kRowResentSender
    {"Date:", PR_MIME_HEADER_LINES},                                       // kRowDate
    {"Resent-Date:", PR_MIME_HEADER_LINES},                                // kRowResentDate
    {"References:", PR_MIME_HEADER_LINES},                                 // kRowReferences
    {"In-Reply-To:", PR_MIME_HEADER_LINES},                                // kRowInReplyTo
    {"Resent-Message-ID:", PR_MIME_HEADER_LINES},                          // kRowResentMessageId
    {"Message-ID:", PR_MIME_HEADER_LINES},                                 // kRowMessageId
    {"Received:", PR_MIME_HEADER_LINES},                                   // kRowReceived
    {"MIME-Version:", PR_MIME_HEADER_LINES},                               // kRowMimeVersion
    {"Content-Type:", PR_MIME_HEADER_LINES},                               // kRowContentType
    {"Content-Transfer-Encoding:", PR_MIME_HEADER_LINES},                  // kRowContentTransferEncoding
    {"Content-ID:", PR_MIME_HEADER_LINES},                                 // kRowContentId
    {"Content-Description:", PR_MIME_HEADER_LINES},                        // kRowContentDescription
    {"Keywords:", PR_MIME_HEADER_LINES},                                   // kRowKeywords
    {"Comments:", PR_MIME_HEADER_LINES},                                   // kRowComments
    {"Encrypted:", PR_MIME_HEADER_LINES},                                  // kRowEncrypted
    {"Return-Path:", PR_MIME_HEADER_LINES},                                // kRowReturnPath
    {"Content-Type:", 0},                                                  // kRowPartContentType
    {"Content-Transfer-Encoding:", 0},                                     // kRowPartTransferEncoding
    {"Content-ID:", 0},                                                    // kRowPartContentId
    {"Content-Description:", 0},                                           // kRowPartDescription
    {"", 0},
};

// Searches from the front and compares whole names, colon included. "subject:" gives kRowSubject,
// but "Subject" without its colon gives -1. Since the whole name has to agree, "Reply-To:" is not
// mistaken for "Resent-Reply-To:", and the order of these two rows does not matter. The name must
// be a terminated string that holds the field name alone, without the blank or the body after the
// colon.
int FindHeaderRow(const char* name) {
  // The bound leaves out the closing row, so a result from this loop is always a row that has a
  // name.
  for (int row = 0; row < kHeaderRows; ++row) {
    // The test for an empty name keeps the unnamed rows out; without it an empty argument would
    // match row 0, kRowBody. The first match wins, which matters for the names that stand in the
    // table twice: "Content-Type:" gives kRowContentType and never kRowPartContentType, and the
    // same holds for the transfer encoding, identifier and description fields. The part rows are
    // therefore reached only through their constants.
    if (HeaderTable[row].name[0] != '\0' && SameTextNoCase(HeaderTable[row].name, name)) return row;
  }
  // A field that the table does not list, such as "X-Mailer:", ends here. The value is no valid
  // index, so a caller has to test for it before using the result on HeaderTable.
  return -1;
}

}  // namespace mime
