/*
 * Runs two modal dialogs, one to choose among matching entries and one to edit recipients. The
 * caller keeps a state struct on its stack and passes its address as the init parameter; the
 * dialog procedure stores it in DWLP_USER and reads it back on later commands. List items carry an
 * index into a vector of the state as their item data, so a choice is found by index and not by
 * its text. An exception inside a procedure ends the dialog with -1, which the callers treat like
 * a cancel.
 */
#include "name_picker.h"

#include "book_dialog_ids.h"
#include "modal.h"
#include "boundary.h"
#include "provider_library.h"
#include "recipient_list.h"

namespace addrbook {

namespace {

std::string EntryText(const std::string& name, const std::string& address) {
  return address.empty() ? name : name + " <" + address + ">";
}

void AddItem(HWND list, const std::string& text, size_t data) {
  LRESULT item = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // The data goes to the position LB_ADDSTRING answered, which in a sorted list need not be the
  // last.
  SendMessageA(list, LB_SETITEMDATA, item, static_cast<LPARAM>(data));
}

// The data of the list's chosen item, or -1.
LRESULT ChosenData(HWND dialog, int id) {
  LRESULT item = SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0);
  return item == LB_ERR ? -1 : SendDlgItemMessageA(dialog, id, LB_GETITEMDATA, item, 0);
}

// Borrows the caller's choices; picked stays -1 until OK is pressed with an item chosen.
struct PickState {
  const std::vector<BookEntry>* choices;
  int picked = -1;
};

INT_PTR CALLBACK PickProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) try {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    auto* state = reinterpret_cast<PickState*>(lParam);
    HWND list = GetDlgItem(dialog, IDC_PICK_LIST);
    for (size_t i = 0; i < state->choices->size(); ++i)
      AddItem(list, EntryText((*state->choices)[i].name, (*state->choices)[i].address), i);
    return TRUE;
  }
  // Other messages leave before the state is read, as some arrive before WM_INITDIALOG has stored
  // the pointer.
  if (message != WM_COMMAND) return FALSE;
  auto* state = reinterpret_cast<PickState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (LOWORD(wParam) == IDOK) {
    LRESULT chosen = ChosenData(dialog, IDC_PICK_LIST);
    if (chosen < 0) return TRUE;  // nothing chosen yet
    state->picked = static_cast<int>(chosen);
    EndDialog(dialog, IDOK);
  } else if (LOWORD(wParam) == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
  }
  return TRUE;
} catch (...) {
  // Exceptions stop here because they must not unwind through the system code that called the
  // procedure.
  boundary::CaughtOutOfMemory();
  EndDialog(dialog, -1);
  return TRUE;
}

// The entries are borrowed and the recipients are a working vector, but the values pointers in it
// still refer to buffers of the old list. Nothing of that list may be freed while the dialog runs.
struct AddressState {
  const std::vector<mapicom::PropBag>* entries;
  std::vector<Recipient> recipients;
};

// The order matters: ShowRecipients pairs position i with MAPI_TO + i, so To, Cc and Bcc must stay
// in sequence.
const int kRecipientLists[] = {IDC_ADDRESS_TO, IDC_ADDRESS_CC, IDC_ADDRESS_BCC};

void ShowRecipients(HWND dialog, const AddressState& state) {
  for (int i = 0; i < 3; ++i) {
    HWND list = GetDlgItem(dialog, kRecipientLists[i]);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    // The item data is the position in recipients, not in this list. Recipients of types To, Cc,
    // To give the To list the data 0 and 2. A removal shifts these positions, which is why all
    // three lists are refilled after each change.
    for (size_t r = 0; r < state.recipients.size(); ++r)
      if (state.recipients[r].type == static_cast<ULONG>(MAPI_TO + i)) AddItem(list, state.recipients[r].name, r);
  }
}

void AddSelected(HWND dialog, AddressState& state, ULONG type) {
  LRESULT chosen = ChosenData(dialog, IDC_ADDRESS_ENTRIES);
  if (chosen < 0) return;
  auto index = static_cast<size_t>(chosen);
  // Its values stay null, which is how ReplaceRecipients knows to build them from the row in
  // entry.
  Recipient r;
  r.type = type;
  r.entry = (*state.entries)[index];
  r.name = r.entry.Text(PR_DISPLAY_NAME);
  state.recipients.push_back(std::move(r));
  ShowRecipients(dialog, state);
}

// Removes the chosen recipient of each list; a recipient of the old list has its values freed with it.
void RemoveSelected(HWND dialog, AddressState& state) {
  // Positions are gathered first and dropped in one pass, since erasing one at a time would shift
  // the rest. With four recipients and gone holding 0 and 2, left receives 1 and 3.
  std::vector<size_t> gone;
  for (int id : kRecipientLists) {
    LRESULT chosen = ChosenData(dialog, id);
    if (chosen >= 0) gone.push_back(static_cast<size_t>(chosen));
  }
  std::vector<Recipient> left;
  for (size_t r = 0; r < state.recipients.size(); ++r) {
    bool remove = false;
    for (size_t g : gone) remove = remove || g == r;
    if (!remove) left.push_back(std::move(state.recipients[r]));
  }
  state.recipients = std::move(left);
  ShowRecipients(dialog, state);
}

INT_PTR CALLBACK AddressProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) try {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    auto* state = reinterpret_cast<AddressState*>(lParam);
    HWND list = GetDlgItem(dialog, IDC_ADDRESS_ENTRIES);
    for (size_t i = 0; i < state->entries->size(); ++i) {
      const mapicom::PropBag& e = (*state->entries)[i];
      AddItem(list, EntryText(e.Text(PR_DISPLAY_NAME), e.Text(PR_EMAIL_ADDRESS)), i);
    }
    ShowRecipients(dialog, *state);
    return TRUE;
  }
  // List boxes send WM_COMMAND as well, for selection changes and the like, so only clicks go on.
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
  auto* state = reinterpret_cast<AddressState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (LOWORD(wParam)) {
    case IDC_ADDRESS_ADD_TO:
      AddSelected(dialog, *state, MAPI_TO);
      break;
    case IDC_ADDRESS_ADD_CC:
      AddSelected(dialog, *state, MAPI_CC);
      break;
    case IDC_ADDRESS_ADD_BCC:
      AddSelected(dialog, *state, MAPI_BCC);
      break;
    case IDC_ADDRESS_REMOVE:
      RemoveSelected(dialog, *state);
      break;
    case IDOK:
      EndDialog(dialog, IDOK);
      break;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      break;
    default:
      return FALSE;
  }
  return TRUE;
} catch (...) {
  boundary::CaughtOutOfMemory();
  EndDialog(dialog, -1);
  return TRUE;
}

}  // namespace

int PickName(HWND owner, const std::string& name, const std::vector<BookEntry>& choices) {
  PickState state{&choices};
  INT_PTR result = modal::RunDialog(mapiproviders::CodeModule(), MAKEINTRESOURCEA(IDD_PICK_NAME), owner, PickProc,
                                    reinterpret_cast<LPARAM>(&state));
  return result == IDOK ? state.picked : -1;
}

SCODE EditRecipients(HWND owner, const std::vector<mapicom::PropBag>& entries, LPADRLIST* list) {
  // A null *list is accepted and starts the dialog without recipients, but list itself must be
  // valid.
  AddressState state{&entries, ReadRecipients(*list)};
  INT_PTR result = modal::RunDialog(mapiproviders::CodeModule(), MAKEINTRESOURCEA(IDD_ADDRESS), owner, AddressProc,
                                    reinterpret_cast<LPARAM>(&state));
  if (result != IDOK) return MAPI_E_USER_CANCEL;
  return ReplaceRecipients(state.recipients, list);
}

}  // namespace addrbook
