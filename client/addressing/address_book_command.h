// The main window's Address Book command: the address book dialog over the session's address book. It
// joins the program through its parts.
#pragma once

#include "client_parts.h"
#include "framework.h"

class CAddressBookCommand : public CCmdTarget {
 public:
  void OnAddressBook();
  void OnUpdateAddressBook(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()
};

void AddAddressBookPart(ClientParts& parts);
