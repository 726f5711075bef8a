#include "header_walk.h"

#include "address_list.h"
#include "content_type.h"
#include "header_block.h"
#include "header_table.h"
#include "recipients.h"
#include "rfc822_scanner.h"

#include <cstring>
#include <map>

namespace {

enum Slot {
  kSlotMimeHeaderLines = 9,
  kSlotClientSubmitTime = 12,
  kSlotOriginalSubmitTime = 13,
  kSlotDisplayTo = 38,
  kSlotDisplayCc = 39,
  kSlotDisplayBcc = 40,
  kSlotSender = 14,
  kSlotReplyRecipients = 15,
  kSlotOriginalAuthor = 16,
  kSlotSentRepresenting = 17,
  kSlotReportEntry = 19,
  kSlotReadReceiptEntry = 20,
  kSlotToEntries = 22,
  kSlotCcEntries = 23,
  kSlotBccEntries = 24,
  kSlotReplyToEntries = 25,
  kSlotSenderName = 50,
  kSlotOriginalAuthorName = 51,
  kSlotReplyRecipientNames = 52,
  kSlotSentRepresentingName = 53,
  kSlotPriority = 36,
  kSlotSensitivity = 37,
  kSlotReadReceipt = 57,
  kSlotDeliveryReport = 58,
  kSlotTopType = 1,
  kSlotTopParameters = 2,
  kSlotTopDescription = 3,
  kSlotMessageId = 30,
  kSlotParentKey = 31,
  kSlotConversationKey = 32,
  kSlotToNames = 26,
  kSlotCcNames = 27,
  kSlotBccNames = 28,
  kSlotReplyToNames = 29,
};

constexpr ULONG kPriorityTag = 0x00260003;
constexpr ULONG kSensitivityTag = 0x00360003;
constexpr ULONG kLinesOnlyTag = 0x81801102;

struct Word {
  const char* text;
  long value;
};

long WordValue(const std::string& text, const Word* words, size_t count, long fallback, const char* warning,
               const MimeContext& context) {
  for (size_t i = 0; i < count; ++i) {
    if (StartsWithNoCase(text.c_str(), words[i].text)) return words[i].value;
  }
  context.Warning(kWarnNonConformity, warning);
  return fallback;
}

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
  void SetLong(int slot, ULONG tag, long value) {
    properties_.Values()[slot].ulPropTag = tag;
    properties_.Values()[slot].Value.l = value;
  }
  // The field's addresses with their entry identifiers; each field body is resolved once.
  std::vector<ParsedAddress>& Resolved(const std::string& body) {
    auto known = resolved_.find(body);
    if (known != resolved_.end()) return known->second;
    std::vector<ParsedAddress> addresses = ParseAddressList(body.c_str(), context_);
    ResolveEntryIds(addresses, access_, allocators_, context_);
    return resolved_.emplace(body, std::move(addresses)).first->second;
  }
  // The entry identifiers into the entry slot and the joined names into the name slot (none for -1); each
  // slot keeps its first value.
  void SetDisplayNames(int entrySlot, int nameSlot, const std::string& body) {
    if (properties_.IsSet(entrySlot) && (nameSlot < 0 || properties_.IsSet(nameSlot))) return;
    const std::vector<ParsedAddress>& addresses = Resolved(body);
    if (!properties_.IsSet(entrySlot)) {
      std::vector<std::vector<uint8_t>> entryIds;
      for (const ParsedAddress& address : addresses) {
        if (address.parsed && address.entryId) entryIds.push_back(*address.entryId);
      }
      properties_.SetEntryIds(entrySlot, entryIds);
    }
    if (nameSlot >= 0 && !properties_.IsSet(nameSlot))
      properties_.HeaderValueToProp(nameSlot, HeaderTable[nameSlot].tag, JoinDisplayNames(addresses, false).c_str(),
                                    false, 0);
  }
  void Group(int displaySlot, ULONG recipientType, const std::string& body) {
    if (properties_.IsSet(displaySlot) || recipients_.Has(recipientType)) return;
    const std::vector<ParsedAddress>& addresses = Resolved(body);
    LPADRLISTCOMP group = BuildRecipientGroup(addresses, recipientType, allocators_, context_);
    if (group == nullptr) return;
    recipients_.Add(group);
    properties_.HeaderValueToProp(displaySlot, HeaderTable[displaySlot].tag, JoinDisplayNames(addresses, false).c_str(),
                                  false, 0);
  }
  // From and the like: the sent-representing and sender slots, in the order given.
  void Originator(bool senderFirst, const std::string& body) {
    SetDisplayNames(senderFirst ? kSlotSender : kSlotSentRepresenting,
                    senderFirst ? kSlotSenderName : kSlotSentRepresentingName, body);
    SetDisplayNames(senderFirst ? kSlotSentRepresenting : kSlotSender,
                    senderFirst ? kSlotSentRepresentingName : kSlotSenderName, body);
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
  bool priorityFromField_ = true;
  bool sensitivityFromField_ = true;
  bool resent_ = false;
};

bool Walk::Handle(int row, const std::string& body) {
  switch (row) {
    case 36:
      priorityFromField_ = false;
      break;
    case 37:
      sensitivityFromField_ = false;
      break;
    case 38:
    case 39:
    case 40:
    case 50:
      return false;
    case 60:
      SetDisplayNames(kSlotReadReceiptEntry, -1, body);
      properties_.SetHeaderProp(kSlotReadReceipt, "Yes", false);
      break;
    case 61:
      SetDisplayNames(kSlotReportEntry, -1, body);
      properties_.SetHeaderProp(kSlotDeliveryReport, "Yes", false);
      break;
    case 62:
      if (priorityFromField_) SetLong(kSlotPriority, kPriorityTag, PriorityFromText(body, context_));
      break;
    case 63:
      if (sensitivityFromField_) SetLong(kSlotSensitivity, kSensitivityTag, SensitivityFromText(body, context_));
      break;
    case 64:
      resent_ = true;
      Group(kSlotDisplayTo, MAPI_TO, body);
      break;
    case 65:
    case 66:
      Group(kSlotDisplayTo, MAPI_TO, body);
      SetDisplayNames(kSlotToEntries, kSlotToNames, body);
      break;
    case 67:
    case 68:
      if (resent_ == (row == 67)) Group(kSlotDisplayCc, MAPI_CC, body);
      SetDisplayNames(kSlotCcEntries, kSlotCcNames, body);
      break;
    case 69:
    case 70:
      if (resent_ == (row == 69)) Group(kSlotDisplayBcc, MAPI_BCC, body);
      SetDisplayNames(kSlotBccEntries, kSlotBccNames, body);
      break;
    case 71:
    case 72:
      if (resent_ == (row == 71)) SetDisplayNames(kSlotReplyRecipients, kSlotReplyRecipientNames, body);
      SetDisplayNames(kSlotReplyToEntries, kSlotReplyToNames, body);
      break;
    case 73:
    case 75:
      if (resent_)
        SetDisplayNames(kSlotOriginalAuthor, kSlotOriginalAuthorName, body);
      else
        Originator(row == 75, body);
      break;
    case 74:
    case 76:
      if (resent_) Originator(row == 76, body);
      break;
    case 77:
      SetTime(kSlotOriginalSubmitTime, body, true);
      if (!resent_) SetTime(kSlotClientSubmitTime, body, false);
      break;
    case 78:
      if (resent_) {
        SetTime(kSlotOriginalSubmitTime, body, true);
        SetTime(kSlotClientSubmitTime, body, false);
      }
      break;
    case 79:
      if (!resent_) properties_.ConvertMessageID(kSlotConversationKey, body.c_str());
      break;
    case 80:
      if (!resent_) {
        properties_.ConvertMessageID(kSlotParentKey, body.c_str());
        properties_.ConvertMessageID(kSlotConversationKey, body.c_str());
      }
      break;
    case 81:
      if (resent_) {
        properties_.ConvertMessageID(kSlotMessageId, body.c_str());
        properties_.ConvertMessageID(kSlotConversationKey, body.c_str());
      }
      break;
    case 82:
      properties_.ConvertMessageID(resent_ ? kSlotConversationKey : kSlotMessageId, body.c_str());
      properties_.ConvertMessageID(resent_ ? kSlotParentKey : kSlotConversationKey, body.c_str());
      break;
    case 84:
      result_.mime = true;
      result_.contentTypeInvalid = false;
      break;
    case 85:
      if (result_.mime) {
        MimeTypeDetails details;
        result_.contentTypeInvalid = !GetMIMETypeDetails(body.c_str(), &details, context_);
        top_.type = details.type ? *details.type : std::string("application/octet-stream");
        top_.parameters = details.parameters;
        if (StartsWithNoCase(top_.type->c_str(), "multipart/") || SameTextNoCase(top_.type->c_str(), "message/rfc822"))
          properties_.HeaderValueToProp(kSlotTopType, HeaderTable[kSlotTopType].tag, top_.type->c_str(), false, 0);
        properties_.HeaderValueToProp(kSlotTopParameters, HeaderTable[kSlotTopParameters].tag, top_.parameters.c_str(),
                                      false, 0);
      }
      break;
    case 86:
      if (result_.mime) top_.transferEncoding = body;
      break;
    case 87:
      if (result_.mime) top_.contentId = UnfoldCopy(body.c_str(), body.size());
      break;
    case 88:
      if (result_.mime) {
        top_.description = UnfoldCopy(body.c_str(), body.size());
        properties_.SetHeaderProp(kSlotTopDescription, body.c_str(), false);
      }
      break;
    default:
      break;
  }
  return true;
}

HeaderWalkResult Walk::Run(std::string& block, bool mime) {
  result_.mime = mime;
  for (int row = kRowSubject; row <= 88; ++row) {
    const char* lineStart = nullptr;
    const char* bodyStart = nullptr;
    if (!FindHeaderField(HeaderTable[row].name, block.c_str(), &lineStart, &bodyStart)) continue;
    std::string body = FieldBody(bodyStart, false);
    if (!Handle(row, body)) continue;
    if (HeaderTable[row].tag != kLinesOnlyTag) properties_.SetHeaderProp(row, body.c_str(), false);
    size_t offset = static_cast<size_t>(lineStart - block.c_str());
    properties_.HeaderValueToProp(kSlotMimeHeaderLines, HeaderTable[kSlotMimeHeaderLines].tag,
                                  (std::string(lineStart, bodyStart) + body).c_str(), false, 0);
    block[offset] = '*';
    // Every Resent-Date line is handled in turn.
    if (row == 78) --row;
  }
  const char* cursor = block.c_str();
  do {
    if (*cursor == '\0') break;
    if (*cursor != '*') {
      const char* end = cursor;
      while (*end != '\0') {
        int breakLength = LineBreakLength(end);
        if (breakLength > 0 && end[breakLength] != ' ' && end[breakLength] != '\t') break;
        end += breakLength > 0 ? breakLength : 1;
      }
      properties_.HeaderValueToProp(kSlotMimeHeaderLines, HeaderTable[kSlotMimeHeaderLines].tag,
                                    std::string(cursor, end).c_str(), false, 0);
    }
  } while (NextHeaderLine(cursor, true));
  return result_;
}

}  // namespace

RecipientList::~RecipientList() {
  for (ULONG i = 0; i < list_.cComponents; ++i) allocators_.freeBuffer(list_.aComponents[i]);
}

bool RecipientList::Has(ULONG recipientType) const {
  for (ULONG i = 0; i < list_.cComponents; ++i) {
    if (list_.aComponents[i]->ulRecipType == recipientType) return true;
  }
  return false;
}

void RecipientList::Add(LPADRLISTCOMP group) {
  if (list_.cComponents < 3)
    list_.aComponents[list_.cComponents++] = group;
  else
    allocators_.freeBuffer(group);
}

long PriorityFromText(const std::string& text, const MimeContext& context) {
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
