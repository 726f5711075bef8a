// What the compose window adds to the program: its window classes, the start of a new message and its
// saved show command.
#pragma once

#include "client_parts.h"

void AddComposeParts(ClientParts& parts);
// Replies and forwards: a new compose window filled from the message it answers.
void AddReplyParts(ClientParts& parts);
