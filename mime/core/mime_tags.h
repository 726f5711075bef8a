// The engine's own MAPI properties, in the named-property range of the message: what a converted message and
// its attachments keep of their MIME form, and the converter's working slots.
#pragma once

#define PR_MIME_HEADER_LINES 0x81801102  // one header line a value, kept as it came
#define PR_MIME_UNSET 0x8181000A         // the placeholder of a slot that holds no value yet
#define PR_MIME_TYPE 0x8182001E          // type and subtype of the message or attachment
#define PR_MIME_PARAMETERS 0x8184001E
#define PR_MIME_DESCRIPTION 0x8185001E  // Content-Description, encoded words decoded
#define PR_MIME_CONVERTED 0x8186000B    // true when the data went through a conversion
// The same four for the body part that became the message text.
#define PR_MIME_BODY_TYPE 0x8187001E
#define PR_MIME_BODY_PARAMETERS 0x8188001E
#define PR_MIME_BODY_DESCRIPTION 0x8189001E
#define PR_MIME_BODY_CONVERTED 0x818A000B
#define PR_MIME_MESSAGE_FILE 0x818B001E  // the file the message was loaded from
// The entry identifiers and joined display names of the address fields.
#define PR_MIME_TO_ENTRIES 0x818C1102
#define PR_MIME_CC_ENTRIES 0x818D1102
#define PR_MIME_BCC_ENTRIES 0x818E1102
#define PR_MIME_REPLY_TO_ENTRIES 0x818F1102
#define PR_MIME_TO_NAMES 0x8190001E
#define PR_MIME_CC_NAMES 0x8191001E
#define PR_MIME_BCC_NAMES 0x8192001E
#define PR_MIME_REPLY_TO_NAMES 0x8193001E
// Opened on an attachment whose data stays in a file; what it means is the store's.
#define PR_MIME_LARGE_DATA 0xB700000B
