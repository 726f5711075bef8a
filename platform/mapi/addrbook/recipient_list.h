// A compose window's recipient list as the address dialog edits it: one group per recipient type (To,
// Cc, Bcc), each entry's values a MAPI buffer of its own, every part freed by its owner separately.
#pragma once

#include <string>
#include <vector>

#include "convert.h"

namespace addrbook {

struct Recipient {
  ULONG type = MAPI_TO;
  std::string name;
  ULONG valueCount = 0;
  LPSPropValue values = nullptr;  // kept from the old list, or none for a new one
  mapicom::PropBag entry;         // a new one: the book's row
};

// The recipients of a list, in list order; the list keeps owning their values.
std::vector<Recipient> ReadRecipients(const ADRLIST* list);
// A new list of the recipients, in the order To, Cc, Bcc; new recipients get PR_ADDRTYPE,
// PR_RECIPIENT_TYPE, PR_ENTRYID and PR_DISPLAY_NAME from their row. Then the old list goes: its entries that
// were not kept, its groups, and the list itself.
SCODE ReplaceRecipients(std::vector<Recipient>& recipients, LPADRLIST* list);

}  // namespace addrbook
