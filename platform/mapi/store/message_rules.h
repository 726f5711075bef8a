// What the store computes on a message when it is saved.
#pragma once

#include "message_content.h"

namespace mapistore {

// PR_DISPLAY_TO, PR_DISPLAY_CC and PR_DISPLAY_BCC from the recipients ("; " between names), and the
// has-attachments bit of PR_MESSAGE_FLAGS; the read, unsent, submitted and from-me bits stay as they are.
void ApplyStoreRules(MessageContent& m);

// A caller's new PR_MESSAGE_FLAGS: only the read and unsent bits are the caller's to set; clearing both the
// submit and the unsent bit of a submitted message marks it sent (the spooler does so).
int32_t MergeCallerFlags(int32_t stored, int32_t given);

// Removes the files handed to the store by the attachments of the message and of its embedded messages, and
// forgets them; Forget... only forgets them, when another object has taken the same attachments over.
void RemoveHandedFiles(Attachment& a);
void RemoveHandedFiles(MessageContent& m);
void ForgetHandedFiles(Attachment& a);
void ForgetHandedFiles(MessageContent& m);

// Writes the message's receipt (PR_RECEIPT) into its file unless the file holds the line already, and drops it.
// False when the file could not be written.
bool KeepReceipt(MessageContent& m);

// Copies the data of every attachment by reference to resolve (method 3) into PR_ATTACH_DATA_BIN, so that it
// outlives the file. MAPI_E_NOT_FOUND when a file cannot be read.
SCODE ResolveReferences(MessageContent& m);

}  // namespace mapistore
