// The properties the saving direction reads beyond those the MAPI header names.
#pragma once

#include "mapi_early.h"

namespace saving {

constexpr ULONG kMimeHeaderLines = 0x81801102;
constexpr ULONG kMessageMimeType = 0x8182001E;
constexpr ULONG kPartParameters = 0x8184001E;
constexpr ULONG kPartDescription = 0x8185001E;
constexpr ULONG kPartConverted = 0x8186000B;
constexpr ULONG kBodyMimeType = 0x8187001E;
constexpr ULONG kBodyParameters = 0x8188001E;
constexpr ULONG kBodyDescription = 0x8189001E;
constexpr ULONG kBodyConverted = 0x818A000B;
constexpr ULONG kMessageFileName = 0x818B001E;
constexpr ULONG kToEntries = 0x818C1102, kCcEntries = 0x818D1102, kBccEntries = 0x818E1102;
constexpr ULONG kReplyToEntries = 0x818F1102;
constexpr ULONG kToNames = 0x8190001E, kCcNames = 0x8191001E, kBccNames = 0x8192001E, kReplyToNames = 0x8193001E;
constexpr ULONG kMessageId = 0x001C0102;
constexpr ULONG kParentKey = 0x00250102;
constexpr ULONG kConversationKey = 0x000B0102;
constexpr ULONG kOriginalSubmitTime = 0x004E0040;
constexpr ULONG kDeliveryTime = 0x0E060040;
constexpr ULONG kReadReceiptRequested = 0x0029000B;
constexpr ULONG kReadReceiptEntry = 0x00460102;
constexpr ULONG kDeliveryReportRequested = 0x0023000B;
constexpr ULONG kReportEntry = 0x00450102;
constexpr ULONG kRcvdRepresentingName = 0x0044001E;
constexpr ULONG kRcvdRepresentingEntry = 0x00430102;
constexpr ULONG kReplyRecipientNames = 0x0050001E;
constexpr ULONG kReplyRecipientEntries = 0x004F1102;
constexpr ULONG kSentRepresentingEntry = 0x00410102;
constexpr ULONG kSentRepresentingName = 0x0042001E;
constexpr ULONG kSenderEntry = 0x0C190102;
constexpr ULONG kSenderName = 0x0C1A001E;
constexpr ULONG kOriginalAuthorName = 0x004D001E;
constexpr ULONG kOriginalAuthorEntry = 0x004C0102;

}  // namespace saving
