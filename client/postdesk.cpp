// POSTDESK.EXE: the mail client's application object and the parts of the client it is made of.
#include "mail_app.h"
#include "option_commands.h"

// Page setup.
#include "page_setup.h"

// The address book dialog.
#include "address_book_command.h"

namespace {

ClientParts PostdeskParts() {
  ClientParts parts;
  AddSettingsParts(parts);
  // Page setup.
  AddPageSetupPart(parts);
  // The address book dialog.
  AddAddressBookPart(parts);
  return parts;
}

CMailApp theApp(PostdeskParts());

}  // namespace
