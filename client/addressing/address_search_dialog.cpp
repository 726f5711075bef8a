#include "address_search_dialog.h"

#include <string>
#include <vector>

#include "address_book_items.h"
#include "dialog_position.h"
#include "modal.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CAddressSearchDlg, CDialog)
ON_BN_CLICKED(IDC_ADDRESS_SEARCH_NEXT, OnSearchNext)
ON_BN_CLICKED(IDC_BOOK_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

const int kSearchTextLimit = 79;
const long kSearchHelpContext = 802;

}  // namespace

CAddressSearchDlg::CAddressSearchDlg(CListBox* list, CWnd* addressEdit, int x, int y, CWnd* parent)
    : CDialog(IDD_ADDRESS_SEARCH, parent), list_(list), addressEdit_(addressEdit), x_(x), y_(y) {}

BOOL CAddressSearchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SendDlgItemMessage(IDC_ADDRESS_SEARCH_TEXT, EM_LIMITTEXT, kSearchTextLimit);
  SetDlgItemText(IDC_ADDRESS_SEARCH_TEXT, text_);
  // The radio buttons' ids are not in order, so each is checked by itself.
  CheckDlgButton(IDC_ADDRESS_SEARCH_USER_NAME, onUserName_ ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_ADDRESS_SEARCH_EMAIL, onUserName_ ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(IDC_ADDRESS_SEARCH_START, atStart_ ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_ADDRESS_SEARCH_ANYWHERE, atStart_ ? BST_UNCHECKED : BST_CHECKED);
  MoveDialogTo(this, x_, y_);
  return TRUE;
}

void CAddressSearchDlg::ReadFields() {
  GetDlgItemText(IDC_ADDRESS_SEARCH_TEXT, text_);
  if (text_.GetLength() > kSearchTextLimit) text_ = text_.Left(kSearchTextLimit);
  onUserName_ = IsDlgButtonChecked(IDC_ADDRESS_SEARCH_EMAIL) ? 0 : 1;
  atStart_ = IsDlgButtonChecked(IDC_ADDRESS_SEARCH_START) ? 1 : 0;
}

bool CAddressSearchDlg::SearchNext(int offset) {
  ReadFields();
  int count = list_->GetCount();
  if (count <= 0 || text_.IsEmpty()) return true;
  int selectedCount = list_->GetSelCount();
  std::vector<int> selected(selectedCount > 0 ? selectedCount : 0);
  if (selectedCount > 0) list_->GetSelItems(selectedCount, selected.data());
  int first = selected.empty() ? -1 : selected[0];
  for (size_t i = 1; i < selected.size(); ++i) list_->SetSel(selected[i], FALSE);
  int start = first < 0 ? 0 : first + offset;
  if (start == count) start = 0;

  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) {
    CString item;
    list_->GetText(i, item);
    items.push_back(item.str());
  }
  AddressSearch search{text_.str(), onUserName_ != 0, atStart_ != 0};
  int found = FindAddressBookItem(items, start, search);
  if (found >= 0) {
    list_->SetSel(found, TRUE);
    if (first >= 0 && first != found) list_->SetSel(first, FALSE);
    list_->SetCaretIndex(found);
    addressEdit_->SetWindowText(SplitAddressBookItem(items[found]).address.c_str());
    return true;
  }
  if (start == count - 1) {
    CString notFound;
    notFound.Format("String '%s' not found", static_cast<const char*>(text_));
    modal::ShowMessageBox(m_hWnd, notFound, "", MB_OK | MB_TASKMODAL);
  }
  modal::ShowMessageBox(m_hWnd, onUserName_ ? "Unable to find user name" : "Unable to find email address", "",
                        MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CAddressSearchDlg::OnOK() {
  if (SearchNext(0)) EndDialog(IDOK);
}

void CAddressSearchDlg::OnSearchNext() { SearchNext(1); }

void CAddressSearchDlg::OnHelp() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(kSearchHelpContext);
}
