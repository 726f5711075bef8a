#include "address_book_dialog.h"

#include <vector>

#include "address_book_items.h"
#include "address_search_dialog.h"
#include "boxes.h"
#include "dialog_position.h"
#include "mapi_loader.h"
#include "modal.h"
#include "resource.h"
#include "user_details_dialog.h"

BEGIN_MESSAGE_MAP(CAddressBookDlg, CDialog)
ON_BN_CLICKED(IDC_BOOK_NEW, OnNew)
ON_BN_CLICKED(IDC_BOOK_EDIT, OnEdit)
ON_LBN_DBLCLK(IDC_BOOK_LIST, OnEdit)
ON_BN_CLICKED(IDC_BOOK_DELETE, OnDelete)
ON_BN_CLICKED(IDC_BOOK_SEARCH, OnSearch)
ON_BN_CLICKED(IDC_BOOK_HELP, OnHelp)
ON_LBN_SELCHANGE(IDC_BOOK_LIST, ShowCurrentAddress)
ON_CONTROL(LBN_SETFOCUS, IDC_BOOK_LIST, ShowCurrentAddress)
END_MESSAGE_MAP()

namespace {

const ULONG kConvenientDepth = 1;
const ULONG kCreateCheckDuplicates = 1;
const ULONG kTemplateIdTag = 0xB6000102;
const ULONG kRecipientsContainer = 1;  // PR_CONTAINER_FLAGS: the container takes recipients
const int kListTabStop = 1000;
const long kHelpContext = 800;
const char kEmptyBook[] = "< Address book empty >";

const SPropValue* ValueOf(const SRow& row, ULONG tag) {
  for (ULONG v = 0; v < row.cValues; ++v)
    if (row.lpProps[v].ulPropTag == tag) return &row.lpProps[v];
  return nullptr;
}

SCODE Fail(CWnd* owner, const char* text, SCODE status) {
  modal::ShowMessageBox(owner ? owner->m_hWnd : nullptr, text, ProgramTitle(), MB_OK);
  return status;
}

// The first hierarchy row's identifier, copied into a MAPI buffer, when the row takes recipients.
SCODE FindProviderRootId(LPMAPITABLE hierarchy, SBinary& id) {
  LPSRowSet rows = nullptr;
  SCODE sc = GetScode(hierarchy->SetColumns(nullptr, 0));
  if (!MapiFailed(sc)) sc = GetScode(hierarchy->SeekRow(BOOKMARK_BEGINNING, 0, nullptr));
  if (!MapiFailed(sc)) sc = GetScode(hierarchy->QueryRows(1, 0, &rows));
  SCODE result = MAPI_E_NOT_FOUND;
  if ((sc == S_OK || sc == MAPI_W_POSITION_CHANGED) && rows && rows->cRows > 0) {
    const SPropValue* entryId = ValueOf(rows->aRow[0], PR_ENTRYID);
    const SPropValue* flags = ValueOf(rows->aRow[0], PR_CONTAINER_FLAGS);
    if (entryId && flags && (flags->Value.l & kRecipientsContainer)) {
      void* copy = nullptr;
      if (Mapi.allocateBuffer(entryId->Value.bin.cb ? entryId->Value.bin.cb : 1, &copy) == S_OK) {
        memcpy(copy, entryId->Value.bin.lpb, entryId->Value.bin.cb);
        id = {entryId->Value.bin.cb, static_cast<LPBYTE>(copy)};
        result = S_OK;
      }
    }
  }
  FreeRows(rows);
  return result;
}

}  // namespace

SCODE OpenAddressBookProviderRoot(CWnd* owner, LPADRBOOK book, LPABCONT* out) {
  *out = nullptr;
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  SCODE sc = GetScode(book->OpenEntry(0, nullptr, nullptr, 0, &type, &object));
  if (MapiFailed(sc) || !object) return Fail(owner, "Error opening address book root container", sc);
  auto* root = static_cast<LPABCONT>(object);
  LPMAPITABLE hierarchy = nullptr;
  sc = GetScode(root->GetHierarchyTable(kConvenientDepth, &hierarchy));
  root->Release();
  if (MapiFailed(sc) || !hierarchy) return Fail(owner, "Error opening address book hierarchy table", sc);
  SBinary id = {0, nullptr};
  sc = FindProviderRootId(hierarchy, id);
  hierarchy->Release();
  if (sc != S_OK) return Fail(owner, "Error finding entry ID for address book provider root container", sc);
  object = nullptr;
  sc = GetScode(book->OpenEntry(id.cb, reinterpret_cast<LPENTRYID>(id.lpb), nullptr, 0, &type, &object));
  Mapi.freeBuffer(id.lpb);
  if (!MapiFailed(sc) && object && type != MAPI_ABCONT) {
    object->Release();
    object = nullptr;
    sc = MAPI_E_NOT_FOUND;
  }
  if (MapiFailed(sc) || !object) return Fail(owner, "Error opening address book provider root container", sc);
  *out = static_cast<LPABCONT>(object);
  return S_OK;
}

CAddressBookDlg::CAddressBookDlg(LPADRBOOK book, CWnd* parent) : CDialog(IDD_ADDRESS_BOOK, parent), book_(book) {
  if (OpenAddressBookProviderRoot(parent, book_, &container_) != S_OK) return;
  LPMAPITABLE contents = nullptr;
  if (MapiFailed(GetScode(container_->GetContentsTable(0, &contents))) || !contents) {
    Fail(parent, "Error opening address book contents table", MAPI_E_CALL_FAILED);
    return;
  }
  SSortOrderSet byName = {1, {{PR_DISPLAY_NAME, TABLE_SORT_ASCEND}}};
  contents->SortTable(&byName, 0);
  contents->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  contents_ = contents;
  SizedSPropTagArray<1> templateTag = {1, {kTemplateIdTag}};
  ULONG count = 0;
  if (MapiFailed(GetScode(container_->GetProps(templateTag.get(), &count, &templateProps_)))) templateProps_ = nullptr;
}

CAddressBookDlg::~CAddressBookDlg() {
  CChainNode::EmptyChain(&pending_);
  CChainNode::EmptyChain(&deleted_);
  if (templateProps_) Mapi.freeBuffer(templateProps_);
  if (contents_) contents_->Release();
  if (container_) container_->Release();
}

int CAddressBookDlg::Box(const char* text, UINT type, const char* caption) {
  return modal::ShowMessageBox(m_hWnd, text, caption ? caption : static_cast<const char*>(ProgramTitle()), type);
}

BOOL CAddressBookDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  list_.SubclassDlgItem(IDC_BOOK_LIST, this);
  addressEdit_.SubclassDlgItem(IDC_BOOK_ADDRESS, this);
  int tabStop = kListTabStop;
  list_.SetTabStops(1, &tabStop);
  CRect frame;
  GetWindowRect(&frame);
  x_ = frame.left + kOffsetX;
  y_ = frame.top + kOffsetY;
  MoveDialogTo(this, x_, y_);

  ULONG rowCount = 0;
  if (contents_ && !MapiFailed(GetScode(contents_->GetRowCount(0, &rowCount))) && rowCount > 0) {
    SizedSPropTagArray<2> columns = {2, {PR_DISPLAY_NAME, PR_EMAIL_ADDRESS}};
    LPSRowSet rows = nullptr;
    contents_->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
    if (!MapiFailed(GetScode(contents_->SetColumns(columns.get(), 0))) &&
        !MapiFailed(GetScode(contents_->QueryRows(static_cast<LONG>(rowCount), 0, &rows))) && rows) {
      for (ULONG r = 0; r < rows->cRows; ++r) {
        const SPropValue* name = ValueOf(rows->aRow[r], PR_DISPLAY_NAME);
        const SPropValue* address = ValueOf(rows->aRow[r], PR_EMAIL_ADDRESS);
        // A column the provider could not give comes back as PT_ERROR, with another tag.
        if (!name || !address || !name->Value.lpszA || !address->Value.lpszA) continue;
        list_.AddString(JoinAddressBookItem(name->Value.lpszA, address->Value.lpszA).c_str());
      }
    }
    FreeRows(rows);
  }
  if (list_.GetCount() > 0) SelectOnly(0);
  ShowCurrentAddress();
  return TRUE;
}

void CAddressBookDlg::ShowCurrentAddress() {
  if (!list_.m_hWnd) return;
  if (list_.GetCount() <= 0) {
    addressEdit_.SetWindowText(kEmptyBook);
    return;
  }
  CString item;
  list_.GetText(list_.GetCaretIndex(), item);
  addressEdit_.SetWindowText(SplitAddressBookItem(item.str()).address.c_str());
}

void CAddressBookDlg::SelectOnly(int index) {
  list_.SetSel(-1, FALSE);
  list_.SetSel(index, TRUE);
  list_.SetCaretIndex(index);
}

int CAddressBookDlg::FindItemExactly(const std::string& text) {
  for (int i = 0; i < list_.GetCount(); ++i) {
    CString item;
    list_.GetText(i, item);
    if (item.str() == text) return i;
  }
  return -1;
}

CPendingUserNode* CAddressBookDlg::FindEntry(const std::string& name, const std::string& address) {
  SizedSPropTagArray<2> tags = {2, {PR_DISPLAY_NAME, PR_EMAIL_ADDRESS}};
  for (CChainNode* node = pending_; node; node = node->next()) {
    auto* pending = static_cast<CPendingUserNode*>(node);
    ULONG count = 0;
    LPSPropValue values = nullptr;
    if (MapiFailed(GetScode(pending->user()->GetProps(tags.get(), &count, &values))) || !values) continue;
    bool same = count == 2 && values[0].ulPropTag == PR_DISPLAY_NAME && values[1].ulPropTag == PR_EMAIL_ADDRESS &&
                values[0].Value.lpszA && values[1].Value.lpszA && name == values[0].Value.lpszA &&
                address == values[1].Value.lpszA;
    Mapi.freeBuffer(values);
    if (same) return pending;
  }
  return nullptr;
}

LPSPropValue CAddressBookDlg::FindEntryId(const std::string& name, const std::string& address,
                                          LPSPropTagArray columns) {
  SPropValue nameValue = {PR_DISPLAY_NAME, 0, {}};
  nameValue.Value.lpszA = const_cast<char*>(name.c_str());
  SPropValue addressValue = {PR_EMAIL_ADDRESS, 0, {}};
  addressValue.Value.lpszA = const_cast<char*>(address.c_str());
  SRestriction both[2] = {};
  both[0].rt = RES_PROPERTY;
  both[0].res.resProperty = {RELOP_EQ, PR_DISPLAY_NAME, &nameValue};
  both[1].rt = RES_PROPERTY;
  both[1].res.resProperty = {RELOP_EQ, PR_EMAIL_ADDRESS, &addressValue};
  SRestriction restriction = {};
  restriction.rt = RES_AND;
  restriction.res.resAnd = {2, both};
  if (MapiFailed(GetScode(contents_->FindRow(&restriction, BOOKMARK_BEGINNING, 0)))) {
    Box("Internal error!!!\nCan't find mail user in contents table", MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  LPSRowSet rows = nullptr;
  LPSPropValue values = nullptr;
  if (!MapiFailed(GetScode(contents_->SetColumns(columns, 0))) &&
      !MapiFailed(GetScode(contents_->QueryRows(1, 0, &rows))) && rows && rows->cRows > 0) {
    values = rows->aRow[0].lpProps;
    rows->aRow[0].lpProps = nullptr;
  }
  FreeRows(rows);
  if (!values) Box("Internal error!!!\nCan't find mail user in contents table", MB_OK | MB_ICONEXCLAMATION);
  return values;
}

bool CAddressBookDlg::SetUserProps(IMailUser* user, const std::string& name, const std::string& address) {
  SPropValue values[2] = {{PR_EMAIL_ADDRESS, 0, {}}, {PR_DISPLAY_NAME, 0, {}}};
  values[0].Value.lpszA = const_cast<char*>(address.c_str());
  values[1].Value.lpszA = const_cast<char*>(name.c_str());
  LPSPropProblemArray problems = nullptr;
  SCODE sc = GetScode(user->SetProps(2, values, &problems));
  bool failed = MapiFailed(sc) || (problems && problems->cProblem > 0);
  if (problems) Mapi.freeBuffer(problems);
  if (failed) Box("Error setting properties in new mail user", MB_OK | MB_ICONEXCLAMATION);
  return !failed;
}

void CAddressBookDlg::DropPending(CPendingUserNode* node) {
  delete node;
  --pendingCount_;
}

bool CAddressBookDlg::RunDetails(CString& name, CString& address, bool edit) {
  CRect frame;
  GetWindowRect(&frame);
  CUserDetailsDlg details(address, name, frame.left + kOffsetX, frame.top + kOffsetY, this);
  if (edit) details.mode_ = CUserDetailsDlg::kEditUser;
  if (details.DoModal() != IDOK) return false;
  name = details.displayName_;
  address = details.address_;
  return true;
}

void CAddressBookDlg::OnNew() {
  CString name, address;
  if (!RunDetails(name, address, false) || name.IsEmpty() || address.IsEmpty()) return;
  std::string item = JoinAddressBookItem(name.str(), address.str());
  if (FindItemExactly(item) >= 0) {
    Box("An identical entry already exists - ignoring this action", MB_OK | MB_ICONINFORMATION);
    return;
  }
  LPMAPIPROP user = nullptr;
  SCODE sc = MAPI_E_NOT_FOUND;
  if (templateProps_ && PROP_TYPE(templateProps_[0].ulPropTag) != PT_ERROR) {
    const SBinary& templateId = templateProps_[0].Value.bin;
    sc = GetScode(container_->CreateEntry(templateId.cb, reinterpret_cast<LPENTRYID>(templateId.lpb),
                                          kCreateCheckDuplicates, &user));
  }
  if (MapiFailed(sc) || !user) {
    Box("Error creating new mail user", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (!SetUserProps(user, name.str(), address.str())) {
    user->Release();
    return;
  }
  new CPendingUserNode(user, &pending_);
  ++pendingCount_;
  SelectOnly(list_.AddString(item.c_str()));
  ShowCurrentAddress();
}

void CAddressBookDlg::OnEdit() {
  if (list_.GetCount() <= 0) return;
  int caret = list_.GetCaretIndex();
  if (caret < 0) {
    Box("Mail user name not selected", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CString text;
  list_.GetText(caret, text);
  AddressBookItem old = SplitAddressBookItem(text.str());
  CPendingUserNode* node = FindEntry(old.name, old.address);
  bool openedHere = false;
  if (!node) {
    SizedSPropTagArray<1> entryIdColumn = {1, {PR_ENTRYID}};
    LPSPropValue found = FindEntryId(old.name, old.address, entryIdColumn.get());
    if (!found) return;
    ULONG type = 0;
    LPUNKNOWN object = nullptr;
    SCODE sc = MAPI_E_NOT_FOUND;
    if (found[0].ulPropTag == PR_ENTRYID)
      sc = GetScode(container_->OpenEntry(found[0].Value.bin.cb, reinterpret_cast<LPENTRYID>(found[0].Value.bin.lpb),
                                          nullptr, MAPI_MODIFY, &type, &object));
    if (MapiFailed(sc) || !object) {
      Mapi.freeBuffer(found);
      Box("Error opening mail user", MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    node = new CPendingUserNode(static_cast<IMailUser*>(object), &pending_, &found[0].Value.bin);
    ++pendingCount_;
    Mapi.freeBuffer(found);
    openedHere = true;
  }
  CString name = old.name.c_str(), address = old.address.c_str();
  bool changed = false;
  if (RunDetails(name, address, true)) {
    std::string item = JoinAddressBookItem(name.str(), address.str());
    if (FindItemExactly(item) < 0 && SetUserProps(node->user(), name.str(), address.str())) {
      list_.DeleteString(caret);
      SelectOnly(list_.AddString(item.c_str()));
      ShowCurrentAddress();
      changed = true;
    }
  }
  if (!changed && openedHere) DropPending(node);
}

void CAddressBookDlg::OnDelete() {
  if (list_.GetCount() <= 0) return;
  if (Box("Proceed with Deletion ?", MB_OKCANCEL | MB_ICONQUESTION | MB_TASKMODAL, "") != IDOK) return;
  int selectedCount = list_.GetSelCount();
  if (selectedCount <= 0) {
    Box("Mail user name not selected", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::vector<int> selected(selectedCount);
  list_.GetSelItems(selectedCount, selected.data());
  SizedSPropTagArray<1> entryIdColumn = {1, {PR_ENTRYID}};
  for (auto index = selected.rbegin(); index != selected.rend(); ++index) {
    CString text;
    list_.GetText(*index, text);
    AddressBookItem item = SplitAddressBookItem(text.str());
    if (CPendingUserNode* node = FindEntry(item.name, item.address)) {
      if (node->HasOriginalId()) {
        new CDeletedEntryNode(node->OriginalId(), &deleted_);
        ++deleteCount_;
      }
      DropPending(node);
    } else if (LPSPropValue found = FindEntryId(item.name, item.address, entryIdColumn.get())) {
      if (found[0].ulPropTag == PR_ENTRYID) {
        new CDeletedEntryNode(found[0].Value.bin, &deleted_);
        ++deleteCount_;
      }
      Mapi.freeBuffer(found);
    } else {
      Box(("Error : Unable to find : '" + item.name + "', '" + item.address + "'").c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    list_.DeleteString(*index);
  }
  int count = list_.GetCount();
  if (count > 0) SelectOnly(selected[0] < count ? selected[0] : count - 1);
  ShowCurrentAddress();
}

void CAddressBookDlg::OnSearch() {
  if (list_.GetCount() <= 0) return;
  CRect frame;
  GetWindowRect(&frame);
  CAddressSearchDlg search(&list_, &addressEdit_, frame.left + kOffsetX, frame.top + kOffsetY, this);
  if (search.DoModal() == IDOK) list_.SetSel(list_.GetCaretIndex(), TRUE);
}

void CAddressBookDlg::OnHelp() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(kHelpContext);
}

// Deletions go first, so that an entry deleted and made again under the same name is not refused as a
// duplicate. An identifier the provider could not delete stays queued.
bool CAddressBookDlg::CommitDeletions() {
  if (deleteCount_ == 0) return true;
  std::vector<SBinary> ids;
  std::vector<CChainNode*> nodes;
  for (CChainNode* node = deleted_; node; node = node->next()) {
    ids.push_back(static_cast<CDeletedEntryNode*>(node)->id());
    nodes.push_back(node);
  }
  ENTRYLIST list = {static_cast<ULONG>(ids.size()), ids.data()};
  CString text;
  if (ids.size() == 1)
    text = "Deleting 1 Entry From Address Book...";
  else
    text.Format("Deleting %ld Entries From Address Book...", static_cast<long>(ids.size()));
  addressEdit_.SetWindowText(text);
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  ULONG problems = 0;
  ULONG* indexes = nullptr;
  SCODE* statuses = nullptr;
  SCODE sc = GetScode(container_->DeleteEntries(&list, 0, &problems, &indexes, &statuses));
  std::vector<bool> keep(nodes.size(), MapiFailed(sc));
  if (!MapiFailed(sc) && indexes)
    for (ULONG p = 0; p < problems; ++p)
      if (indexes[p] < keep.size()) keep[indexes[p]] = true;
  if (indexes) Mapi.freeBuffer(indexes);
  if (statuses) Mapi.freeBuffer(statuses);
  addressEdit_.SetWindowText("");
  int failed = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (keep[i]) {
      ++failed;
      continue;
    }
    delete nodes[i];
    --deleteCount_;
  }
  if (failed == 0) return true;
  CString report;
  report.Format("Error deleting %d of %d entries from the address book", failed, static_cast<int>(nodes.size()));
  Box(report, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

// A mail user the provider saved leaves the pending list; one it could not save stays for another OK.
bool CAddressBookDlg::CommitUsers() {
  int failed = 0, total = pendingCount_;
  CChainNode* node = pending_;
  while (node) {
    CChainNode* next = node->next();
    IMailUser* user = static_cast<CPendingUserNode*>(node)->user();
    user->AddRef();  // the provider's mail user gives up one reference in SaveChanges
    if (MapiFailed(GetScode(user->SaveChanges(0)))) {
      ++failed;
    } else {
      DropPending(static_cast<CPendingUserNode*>(node));
    }
    node = next;
  }
  if (failed == 0) return true;
  CString report;
  report.Format("Error saving %d of %d entries in the address book", failed, total);
  Box(report, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CAddressBookDlg::OnOK() {
  if (!CommitDeletions() || !CommitUsers()) return;
  EndDialog(IDOK);
}
