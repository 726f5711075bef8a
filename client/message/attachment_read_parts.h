// The attachments of the read windows: each window's attachment list, and an attached message opened in a
// read window of its own.
#pragma once

#include "framework.h"
#include "mapi_early.h"

void AddReadWindowAttachments();

// Opens the message in a new read window titled with the subject; the window takes its own reference.
void OpenAttachedMessage(LPMESSAGE message, ULONG idLength, LPENTRYID id, const char* subject);
