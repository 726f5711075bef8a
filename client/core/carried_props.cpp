#include "carried_props.h"

namespace {

const uint32_t kParentKeySource = 0x001C0102;
const uint32_t kParentKey = 0x00250102;
const uint32_t kReceivedByEntryId = 0x003F0102;
const uint32_t kReceivedByName = 0x0040001E;
const uint32_t kSentRepresentingEntryId = 0x00410102;
const uint32_t kSentRepresentingName = 0x0042001E;
const uint32_t kRcvdRepresentingEntryId = 0x00430102;
const uint32_t kRcvdRepresentingName = 0x0044001E;
const uint32_t kOriginalAuthorEntryId = 0x004C0102;
const uint32_t kOriginalAuthorName = 0x004D001E;
const uint32_t kOriginalSubmitTime = 0x004E0040;

const uint16_t kString = 0x001E, kBinary = 0x0102, kTime = 0x0040, kBinaries = 0x1102;

uint32_t When(bool condition, uint32_t tag) { return condition ? tag : kDroppedTag; }

}  // namespace

const uint32_t kReplyCarriedTags[6] = {
    0x000B0102, kParentKeySource, kRcvdRepresentingName, kRcvdRepresentingEntryId, kReceivedByName, kReceivedByEntryId};

void RetagReplyCarried(uint32_t tags[6]) {
  if (tags[1] == kParentKeySource) tags[1] = kParentKey;
  if (tags[2] == kRcvdRepresentingName) {
    tags[2] = kSentRepresentingName;
    tags[3] = When(tags[3] == kRcvdRepresentingEntryId, kSentRepresentingEntryId);
    tags[4] = tags[5] = kDroppedTag;
  } else {
    bool receivedBy = tags[4] == kReceivedByName;
    tags[5] = When(receivedBy && tags[5] == kReceivedByEntryId, kSentRepresentingEntryId);
    tags[4] = When(receivedBy, kSentRepresentingName);
    tags[2] = tags[3] = kDroppedTag;
  }
}

uint32_t RetagForwardCarried(uint32_t tag, bool noAuthor, bool representing) {
  uint16_t id = static_cast<uint16_t>(tag >> 16), type = static_cast<uint16_t>(tag & 0xFFFF);
  struct Row {
    uint16_t id, type;
    uint32_t becomes;
  } rows[] = {
      {0x001A, kString, tag},
      {0x001C, kBinary, kParentKey},
      {0x0039, kTime, When(noAuthor, kOriginalSubmitTime)},
      {0x003F, kBinary, When(!representing, kSentRepresentingEntryId)},
      {0x0040, kString, When(!representing, kSentRepresentingName)},
      {0x0043, kBinary, When(representing, kSentRepresentingEntryId)},
      {0x0044, kString, When(representing, kSentRepresentingName)},
      {0x004C, kBinary, tag},
      {0x004D, kString, tag},
      {0x004E, kTime, tag},
      {0x0C19, kBinary, When(noAuthor, kOriginalAuthorEntryId)},
      {0x0C1A, kString, When(noAuthor, kOriginalAuthorName)},
  };
  for (const Row& row : rows)
    if (row.id == id) return row.type == type ? row.becomes : kDroppedTag;
  bool rawHeaders = id == 0x8180 || (id >= 0x818C && id <= 0x818F);
  bool recipientNames = id >= 0x8190 && id <= 0x8193;
  if (rawHeaders) return type == kBinaries ? tag : kDroppedTag;
  if (recipientNames) return type == kString ? tag : kDroppedTag;
  return kDroppedTag;
}
