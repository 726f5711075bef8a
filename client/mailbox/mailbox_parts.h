// What the mailbox family adds to the program: the store window, the local character mapping and the list
// font's save at exit.
#pragma once

#include "client_parts.h"

void AddMailboxParts(ClientParts& parts);
