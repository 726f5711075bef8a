// The logon of a session: which container file the profile names (asking for one when it names no
// section), and that file made when it is missing.
#pragma once

#include "book_library.h"

namespace book {

SCODE Logon(IABSupport* support, ULONG_PTR uiParam, const char* profilePath, BookLogon** out);
SCODE Logoff(LPABLOGON logon);

}  // namespace book
