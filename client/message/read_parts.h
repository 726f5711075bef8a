// What the read window adds to the program: its window classes and its saved show command.
#pragma once

#include "client_parts.h"

void AddReadParts(ClientParts& parts);
