// The checks of signature and form file names the dialogs share.
#pragma once

#include "framework.h"

const int kNameWithExtension = 0x0001;  // mode: an extension is allowed
const int kNameShowsWarning = 0x8000;   // mode: a refusal is shown as a warning box

// Trims the text in place; 0 when it is an acceptable 8.3 name, else the refusal's text id.
UINT ValidateFileName(CString& text, int mode);

// 0 for an ordinary existing file or a name that can be created; 4 a directory, 8 a device, 18 a hidden or
// system file, 20 a name that cannot be created.
WORD TestPath(const char* path);
