#include "address_book_command.h"

#include "address_book_dialog.h"
#include "client_state.h"
#include "main_window.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CAddressBookCommand, CCmdTarget)
ON_COMMAND(ID_ADDRESS_BOOK, OnAddressBook)
ON_UPDATE_COMMAND_UI(ID_ADDRESS_BOOK, OnUpdateAddressBook)
END_MESSAGE_MAP()

namespace {

CAddressBookCommand g_addressBookCommand;

}  // namespace

// Without the provider's container the dialog has nothing to show: the failing step's box was enough.
void CAddressBookCommand::OnAddressBook() {
  if (!MapiAddressBook) return;
  CAddressBookDlg dialog(MapiAddressBook, TheMainWindow);
  if (dialog.Opened()) dialog.DoModal();
}

void CAddressBookCommand::OnUpdateAddressBook(CCmdUI* ui) { ui->Enable(MapiAddressBook != nullptr); }

void AddAddressBookPart(ClientParts& parts) { parts.commandTargets.push_back(&g_addressBookCommand); }
