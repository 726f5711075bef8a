// The signature and form windows, added to the program's parts: their templates' classes, their show
// states at start-up and exit, and the choosers' start of a window.
#pragma once

#include "client_parts.h"

void AddSignatureAndFormParts(ClientParts& parts);
