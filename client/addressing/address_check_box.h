// The e-mail address check with its boxes, owned by the dialog that runs it and titled with its caption.
#pragma once

#include "framework.h"

// 1: the address is accepted; 0: the user is to correct it.
int ValidateEmailAddress(CWnd* owner, const char* caption, const char* address);
