/*
 * Walks the header table row by row, looks each row's field up in the header block and turns its
 * text into property slots, recipient groups and values of the top body part. Run drives the walk
 * and Handle holds the rules for single rows, which may fill other slots than their own. Flags set
 * by one row, such as resent_ and result_.mime, steer the rows handled after it, so the order of
 * the table is part of the logic. A used line gets a star as its first character, and a second
 * pass over the block stores the lines without one.
 */
#include "header_walk.h"

#include "address_list.h"
#include "content_type.h"
#include "header_block.h"
#include "header_table.h"
#include "mime_tags.h"
#include "recipients.h"
#include "rfc822_scanner.h"

#include <cstring>
#include <map>

namespace mime {

namespace {

struct Word {
  const char* text;
  long value;
};

// Compares only the start of the text, ignoring case, so "urgent (please)" still counts as
// "Urgent". The first match wins: a new word that begins with another listed word has to stand
// before it. Empty text matches nothing here and ends in the warning and the fallback.
long WordValue(const std::string& text, const Word* words, size_t count, long fallback, const char* warning,
               const MimeContext& context) {
  for (size_t i = 0; i < count; ++i) {
    if (StartsWithNoCase(text.c_str(), words[i].text)) return words[i].value;
  }
  context.Warning(kWarnNonConformity, warning);
  return fallback;
}

// Holds the state of one pass over one block. The flags and the address cache are not reset, so an
// object serves a single Run.
class Walk {
 public:
  Walk(HeaderProperties& properties, const AddressBookAccess& access, RecipientList& recipients, MimeBodyPart& top,
       const MapiAllocators& allocators, const MimeContext& context)
      : properties_(properties),
        access_(access),
        recipients_(recipients),
        top_(top),
        allocators_(allocators),
        context_(context) {}

  HeaderWalkResult Run(std::string& block, bool mime);

 private:
  // Returns false for a field the walk leaves to the end (kept as a line only, not marked).
  bool Handle(int row, const std::string& body);
  // Writes the number straight into the slot without a conversion or an allocation, so the slots
  // must already be allocated.
  void SetLong(int slot, ULONG tag, long value) {
    properties_.Values()[slot].ulPropTag = tag;
    properties_.Values()[slot].Value.l = value;
  }
  // The field's addresses with their entry identifiers; each field body is resolved once.
  std::vector<ParsedAddress>& Resolved(const std::string& body) {
    // The key is the whole body text. Without the cache a From field that fills two pairs of slots
    // would be parsed and looked up twice, and each lookup can create an address book entry or
    // show a message.
    auto known = resolved_.find(body);
    if (known != resolved_.end()) return known->second;
    std::vector<ParsedAddress> addresses = ParseAddressList(body.c_str(), context_);
    ResolveEntryIds(addresses, access_, allocators_, context_);
    // A std::map keeps its elements in place when others are added, so references handed out
    // earlier stay valid.
    return resolved_.emplace(body, std::move(addresses)).first->second;
  }
  // The entry identifiers into the entry slot and the joined names into the name slot (none for -1); each
  // slot keeps its first value.
  void SetDisplayNames(int entrySlot, int nameSlot, const std::string& body) {
    // Leaves before any parsing when nothing is left to fill. With nameSlot -1 the entry slot
    // alone decides.
    if (properties_.IsSet(entrySlot) && (nameSlot < 0 || properties_.IsSet(nameSlot))) return;
    const std::vector<ParsedAddress>& addresses = Resolved(body);
    if (!properties_.IsSet(entrySlot)) {
      std::vector<std::vector<uint8_t>> entryIds;
      // Addresses that failed to parse or have no identifier are left out, so the identifiers may
      // be fewer than the names.
      for (const ParsedAddress& address : addresses) {
        if (address.parsed && address.entryId) entryIds.push_back(*address.entryId);
      }
      properties_.SetEntryIds(entrySlot, entryIds);
    }
    if (nameSlot >= 0 && !properties_.IsSet(nameSlot))
      properties_.HeaderValueToProp(nameSlot, HeaderTable[nameSlot].tag, JoinDisplayNames(addresses, false).c_str(),
                                    false, 0);
  }
  // Builds at most one recipient group of a kind: once To has given its group, an Apparently-To
  // field adds no second one. A field without a parsed address still yields a group, with zero
  // entries, and that group counts as present.
  void Group(int displaySlot, ULONG recipientType, const std::string& body) {
    if (properties_.IsSet(displaySlot) || recipients_.Has(recipientType)) return;
    const std::vector<ParsedAddress>& addresses = Resolved(body);
    LPADRLISTCOMP group = BuildRecipientGroup(addresses, recipientType, allocators_, context_);
    if (group == nullptr) return;
    // From here on the list owns the group and frees it.
    recipients_.Add(group);
    properties_.HeaderValueToProp(displaySlot, HeaderTable[displaySlot].tag, JoinDisplayNames(addresses, false).c_str(),
                                  false, 0);
  }
  // From and the like: the sent-representing and sender slots, in the order given.
  void Originator(bool senderFirst, const std::string& body) {
    // One field can fill both pairs, so a message with only a From field also gets its sender
    // slots.
    SetDisplayNames(senderFirst ? kRowSenderEntry : kRowSentRepresentingEntry,
                    senderFirst ? kRowSenderName : kRowSentRepresentingName, body);
    SetDisplayNames(senderFirst ? kRowSentRepresentingEntry : kRowSenderEntry,
                    senderFirst ? kRowSentRepresentingName : kRowSenderName, body);
  }
  void SetTime(int slot, const std::string& body, bool firstWins) {
    properties_.SetHeaderProp(slot, body.c_str(), firstWins);
  }

  HeaderProperties& properties_;
  AddressBookAccess access_;
  std::map<std::string, std::vector<ParsedAddress>> resolved_;
  RecipientList& recipients_;
  MimeBodyPart& top_;
  const MapiAllocators& allocators_;
  const MimeContext& context_;
  HeaderWalkResult result_;
  // Cleared when the header has the MAPI field itself. The general Priority field writes to the
  // same slot and would otherwise replace that value when its row comes later.
  bool priorityFromField_ = true;
  bool sensitivityFromField_ = true;
  // Set by a Resent-To field alone; the other Resent- fields only read it. Rows handled before
  // Resent-To see false.
  bool resent_ = false;
};

bool Walk::Handle(int row, const std::string& body) {
  switch (row) {
    case kRowMapiPriority:
      priorityFromField_ = false;
      break;
    case kRowMapiSensitivity:
      sensitivityFromField_ = false;
      break;
    // These slots are filled from other fields. A header field that bears such a row's name must
    // not set them, so its line goes unmarked and is picked up by the second pass of Run.
    case kRowDisplayTo:
    case kRowDisplayCc:
    case kRowDisplayBcc:
    case kRowSenderName:
      return false;
    case kRowReadReceiptTo:
      SetDisplayNames(kRowReadReceiptEntry, -1, body);
      properties_.SetHeaderProp(kRowReadReceipt, "Yes", false);
      break;
    case kRowReturnReceiptTo:
      SetDisplayNames(kRowReportEntry, -1, body);
      properties_.SetHeaderProp(kRowDeliveryReceipt, "Yes", false);
      break;
    case kRowPriority:
      // The result lands in the slot of the MAPI priority row, not in the row of this field.
      if (priorityFromField_) SetLong(kRowMapiPriority, PR_PRIORITY, PriorityFromText(body, context_));
      break;
    case kRowSensitivity:
      if (sensitivityFromField_) SetLong(kRowMapiSensitivity, PR_SENSITIVITY, SensitivityFromText(body, context_));
      break;
    case kRowResentTo:
      resent_ = true;
      Group(kRowDisplayTo, MAPI_TO, body);
      break;
    case kRowTo:
    case kRowApparentlyTo:
      Group(kRowDisplayTo, MAPI_TO, body);
      SetDisplayNames(kRowToEntries, kRowToNames, body);
      break;
    case kRowResentCc:
    case kRowCc:
      // Picks one field of the pair for the recipient group: with resent_ false, Cc gives false ==
      // false and is used, while Resent-Cc gives false == true and is not. The entry and name
      // slots below take either field.
      if (resent_ == (row == kRowResentCc)) Group(kRowDisplayCc, MAPI_CC, body);
      SetDisplayNames(kRowCcEntries, kRowCcNames, body);
      break;
    case kRowResentBcc:
    case kRowBcc:
      if (resent_ == (row == kRowResentBcc)) Group(kRowDisplayBcc, MAPI_BCC, body);
      SetDisplayNames(kRowBccEntries, kRowBccNames, body);
      break;
    case kRowResentReplyTo:
    case kRowReplyTo:
      // The same choice as for Cc decides which field gives the reply recipients; the Reply-To
      // slots accept both.
      if (resent_ == (row == kRowResentReplyTo))
        SetDisplayNames(kRowReplyRecipientEntries, kRowReplyRecipientNames, body);
      SetDisplayNames(kRowReplyToEntries, kRowReplyToNames, body);
      break;
    case kRowFrom:
    case kRowSender:
      // In a resent message these fields name the author of the original, and the Resent- fields
      // take over the sender slots.
      if (resent_)
        SetDisplayNames(kRowOriginalAuthorEntry, kRowOriginalAuthorName, body);
      else
        Originator(row == kRowSender, body);
      break;
    case kRowResentFrom:
    case kRowResentSender:
      if (resent_) Originator(row == kRowResentSender, body);
      break;
    case kRowDate:
      // The original submit time keeps its first value, while the client submit time is
      // overwritten. With two Resent-Date lines in a resent message the client time therefore ends
      // as that of the second.
      SetTime(kRowOriginalSubmitTime, body, true);
      if (!resent_) SetTime(kRowClientSubmitTime, body, false);
      break;
    case kRowResentDate:
      if (resent_) {
        SetTime(kRowOriginalSubmitTime, body, true);
        SetTime(kRowClientSubmitTime, body, false);
      }
      break;
    case kRowReferences:
      if (!resent_) properties_.ConvertMessageID(kRowConversationKey, body.c_str());
      break;
    case kRowInReplyTo:
      if (!resent_) {
        // ConvertMessageID keeps the first value of a slot, so the conversation key comes from
        // whichever of the identifier fields is handled first.
        properties_.ConvertMessageID(kRowParentKey, body.c_str());
        properties_.ConvertMessageID(kRowConversationKey, body.c_str());
      }
      break;
    case kRowResentMessageId:
      if (resent_) {
        properties_.ConvertMessageID(kRowMessageIdentifier, body.c_str());
        properties_.ConvertMessageID(kRowConversationKey, body.c_str());
      }
      break;
    case kRowMessageId:
      // In a resent message the message identifier slot is left to Resent-Message-ID, and the
      // original identifier serves as conversation and parent key.
      properties_.ConvertMessageID(resent_ ? kRowConversationKey : kRowMessageIdentifier, body.c_str());
      properties_.ConvertMessageID(resent_ ? kRowParentKey : kRowConversationKey, body.c_str());
      break;
    case kRowMimeVersion:
      result_.mime = true;
      result_.contentTypeInvalid = false;
      break;
    case kRowContentType:
      // The Content- fields reach the body part only if MIME is already established, by the
      // caller's argument or by a MIME-Version row handled before. Otherwise the line is still
      // stored and marked.
      if (result_.mime) {
        MimeTypeDetails details;
        result_.contentTypeInvalid = !GetMIMETypeDetails(body.c_str(), &details, context_);
        // A Content-Type without a usable type is treated as plain binary data, so top_.type has a
        // value when it is read below.
        top_.type = details.type ? *details.type : std::string("application/octet-stream");
        top_.parameters = details.parameters;
        if (StartsWithNoCase(top_.type->c_str(), "multipart/") || SameTextNoCase(top_.type->c_str(), "message/rfc822"))
          properties_.HeaderValueToProp(kRowMimeType, HeaderTable[kRowMimeType].tag, top_.type->c_str(), false, 0);
        properties_.HeaderValueToProp(kRowMimeParameters, HeaderTable[kRowMimeParameters].tag, top_.parameters.c_str(),
                                      false, 0);
      }
      break;
    case kRowContentTransferEncoding:
      if (result_.mime) top_.transferEncoding = body;
      break;
    case kRowContentId:
      if (result_.mime) top_.contentId = UnfoldCopy(body.c_str(), body.size());
      break;
    case kRowContentDescription:
      if (result_.mime) {
        top_.description = UnfoldCopy(body.c_str(), body.size());
        properties_.SetHeaderProp(kRowMimeDescription, body.c_str(), false);
      }
      break;
    default:
      break;
  }
  return true;
}

HeaderWalkResult Walk::Run(std::string& block, bool mime) {
  result_.mime = mime;
  // Fields are taken in table order, not in the order of the message, and one occurrence per row
  // is handled, with Resent-Date as the exception. Further lines of the same name stay unmarked
  // for the second pass.
  for (int row = kRowSubject; row <= kRowContentDescription; ++row) {
    const char* lineStart = nullptr;
    const char* bodyStart = nullptr;
    if (!FindHeaderField(HeaderTable[row].name, block.c_str(), &lineStart, &bodyStart)) continue;
    std::string body = FieldBody(bodyStart, false);
    if (!Handle(row, body)) continue;
    if (HeaderTable[row].tag != PR_MIME_HEADER_LINES) properties_.SetHeaderProp(row, body.c_str(), false);
    size_t offset = static_cast<size_t>(lineStart - block.c_str());
    properties_.HeaderValueToProp(kRowMimeHeaderLines, HeaderTable[kRowMimeHeaderLines].tag,
                                  (std::string(lineStart, bodyStart) + body).c_str(), false, 0);
    // The star replaces one character, so the block keeps its length. It also hides the name from
    // the next search: without it the repeated Resent-Date row would find the same line forever,
    // and the second pass would store used lines again.
    block[offset] = '*';
    // Every Resent-Date line is handled in turn.
    if (row == kRowResentDate) --row;
  }
  // The second pass adds the remaining lines in message order, after those the table walk stored.
  const char* cursor = block.c_str();
  do {
    if (*cursor == '\0') break;
    if (*cursor != '*') {
      const char* end = cursor;
      while (*end != '\0') {
        int breakLength = LineBreakLength(end);
        // A break followed by a space or tab is a fold and belongs to the same field. For "A: x",
        // a break, " y" and a break before "B:", the copy ends before the second break.
        if (breakLength > 0 && end[breakLength] != ' ' && end[breakLength] != '\t') break;
        end += breakLength > 0 ? breakLength : 1;
      }
      properties_.HeaderValueToProp(kRowMimeHeaderLines, HeaderTable[kRowMimeHeaderLines].tag,
                                    std::string(cursor, end).c_str(), false, 0);
    }
  } while (NextHeaderLine(cursor, true));
  return result_;
}

}  // namespace

// One call per group is enough, since BuildRecipientGroup chains the names, identifiers and
// property arrays to the group's buffer.
RecipientList::~RecipientList() {
  for (ULONG i = 0; i < list_.cComponents; ++i) allocators_.freeBuffer(list_.aComponents[i]);
}

bool RecipientList::Has(ULONG recipientType) const {
  for (ULONG i = 0; i < list_.cComponents; ++i) {
    if (list_.aComponents[i]->ulRecipType == recipientType) return true;
  }
  return false;
}

// Takes ownership in either case: a group beyond the third is freed at once, so the caller must
// not use the pointer afterwards. It must not be null, because Has reads every stored group.
void RecipientList::Add(LPADRLISTCOMP group) {
  if (list_.cComponents < 3)
    list_.aComponents[list_.cComponents++] = group;
  else
    allocators_.freeBuffer(group);
}

long PriorityFromText(const std::string& text, const MimeContext& context) {
  // The count passed below is written out as 3 and has to change together with this list.
  static const Word words[] = {{"Normal", 0}, {"Non-Urgent", -1}, {"Urgent", 1}};
  return WordValue(text, words, 3, 0, "Unknown priority detected - Treating as normal.", context);
}

long SensitivityFromText(const std::string& text, const MimeContext& context) {
  static const Word words[] = {{"Personal", 1}, {"Private", 2}, {"Company-Confidential", 3}};
  return WordValue(text, words, 3, 1, "Unknown sensitivity detected - Assuming Personal", context);
}

HeaderWalkResult MapHeadersToProperties(std::string& block, bool mime, HeaderProperties& properties,
                                        const AddressBookAccess& access, RecipientList& recipients, MimeBodyPart& top,
                                        const MapiAllocators& allocators, const MimeContext& context) {
  return Walk(properties, access, recipients, top, allocators, context).Run(block, mime);
}

}  // namespace mime
