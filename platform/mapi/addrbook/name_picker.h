// The address book's own dialogs, run through the modal seam.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "convert.h"
#include "name_resolution.h"

namespace addrbook {

// Lets the user choose among the entries an ambiguous name matches: the index chosen, or -1.
int PickName(HWND owner, const std::string& name, const std::vector<BookEntry>& choices);

// The address dialog: lists the book's entries and edits the To, Cc and Bcc recipients of `list`. OK
// replaces the list (entries kept keep their values; the old parts are freed as their owner would);
// Cancel leaves it as it was and answers MAPI_E_USER_CANCEL.
SCODE EditRecipients(HWND owner, const std::vector<mapicom::PropBag>& entries, LPADRLIST* list);

}  // namespace addrbook
