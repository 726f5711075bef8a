/*
 * Asks for two earlier address book files and imports the ones given into the container. Both
 * books go through the same code, told apart by an EarlierBookField with their controls and texts.
 * Paths live in the edit fields: Browse and CheckField write them there, and OnOK reads them back
 * for the import. Nothing is imported until both fields have passed their check.
 */
#include "merge_dialog.h"

#include <io.h>

#include "book_import.h"
#include "book_resource.h"

namespace {

constexpr DWORD kFileBuffer = 255;
constexpr int kReadable = 4;
constexpr char kOldDirectory[] = "C:\\QUILLAN";

bool IsDirectory(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsReadableFile(const std::string& path) { return !IsDirectory(path) && _access(path.c_str(), kReadable) == 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CMergeBooksDlg, CDialog)
ON_BN_CLICKED(IDC_PERSONAL_BROWSE, OnBrowsePersonal)
ON_BN_CLICKED(IDC_AUTO_BROWSE, OnBrowseAutomatic)
END_MESSAGE_MAP()

namespace {

// The members are positional: edit field, Browse button, default file name, dialog title, import
// kind and the text for a missing file.
const EarlierBookField kPersonal = {IDC_PERSONAL_BOOK, IDC_PERSONAL_BROWSE,
                                    "personal.adr",    "Quillan v1 personal address book",
                                    "personal",        "The personal address book specified does not exist"};
const EarlierBookField kAutomatic = {IDC_AUTO_BOOK, IDC_AUTO_BROWSE,
                                     "auto.adr",    "Quillan v1 auto address book",
                                     "automatic",   "The automatic address book specified does not exist"};

}  // namespace

CMergeBooksDlg::CMergeBooksDlg(const std::string& containerPath, CWnd* parent)
    : CDialog(IDD_MERGE_BOOKS, parent), containerPath_(containerPath) {}

BOOL CMergeBooksDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The fields are filled in just for books found readable in the old directory; otherwise they
  // start empty.
  if (IsDirectory(kOldDirectory) && _access(kOldDirectory, kReadable) == 0) {
    for (const EarlierBookField* field : {&kPersonal, &kAutomatic}) {
      std::string path = std::string(kOldDirectory) + "\\" + (field == &kPersonal ? "PERSONAL.ADR" : "AUTO.ADR");
      if (IsReadableFile(path)) SetDlgItemText(field->edit, path.c_str());
    }
  }
  return TRUE;
}

std::string CMergeBooksDlg::Field(int edit) const {
  char text[kFileBuffer + 1] = "";
  GetDlgItemText(edit, text, sizeof text);
  return text;
}

void CMergeBooksDlg::Browse(const EarlierBookField& book, int nextControl) {
  // The dialog is disabled while the file dialog is up and enabled again before focus moves to the
  // next control.
  EnableWindow(FALSE);
  CFileDialog dialog(TRUE, "adr", book.fileName, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, nullptr, this);
  dialog.m_ofn.lpstrTitle = book.title;
  // Keeps a chosen path within what Field can read back, 255 characters and the terminator.
  dialog.m_ofn.nMaxFile = kFileBuffer;
  dialog.m_ofn.lpstrInitialDir = lastDirectory_.empty() ? nullptr : lastDirectory_.c_str();
  INT_PTR chosen = dialog.DoModal();
  EnableWindow(TRUE);
  if (chosen != IDOK) return;
  std::string path = static_cast<const char*>(dialog.GetPathName());
  // "C:\OLD\AUTO.ADR" leaves "C:\OLD" as the starting directory for the next Browse of either
  // book. A path without a backslash leaves it empty, and the system chooses.
  lastDirectory_ = path.substr(0, path.rfind('\\') == std::string::npos ? 0 : path.rfind('\\'));
  SetDlgItemText(book.edit, path.c_str());
  GotoDlgCtrl(GetDlgItem(nextControl));
}

void CMergeBooksDlg::OnBrowsePersonal() { Browse(kPersonal, IDC_AUTO_BOOK); }
void CMergeBooksDlg::OnBrowseAutomatic() { Browse(kAutomatic, IDOK); }

bool CMergeBooksDlg::CheckField(const EarlierBookField& book, int nextControl) {
  std::string path = Field(book.edit);
  // An empty field is valid and means that this book is left out.
  if (path.empty()) return true;
  if (IsDirectory(path)) {
    // "C:\OLD" becomes "C:\OLD\personal.adr", with a backslash added where the path lacks one. The
    // completed path goes back into the field because OnOK reads it from there.
    path += (path.back() == '\\' ? "" : "\\") + std::string(book.fileName);
    SetDlgItemText(book.edit, path.c_str());
  }
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES && !IsDirectory(path)) return true;
  MessageBox(book.missing, "Error", MB_OK | MB_ICONSTOP);
  SetDlgItemText(book.edit, "");
  Browse(book, nextControl);
  // Even when Browse has filled the field the answer is false, so the user must confirm again.
  return false;
}

void CMergeBooksDlg::OnOK() {
  // The automatic book is checked after the personal one has passed, so one press runs at most one
  // Browse.
  if (!CheckField(kPersonal, IDC_AUTO_BOOK) || !CheckField(kAutomatic, IDOK)) return;
  // Enter in a field moves on; only the Merge button itself merges.
  if (::GetFocus() != ::GetDlgItem(m_hWnd, IDOK)) {
    NextDlgCtrl();
    return;
  }
  for (const EarlierBookField* field : {&kPersonal, &kAutomatic}) {
    std::string path = Field(field->edit);
    if (!path.empty()) book::ImportEarlierBook(m_hWnd, containerPath_, path, field->kind);
  }
  // The dialog also closes with IDOK when both fields were empty and nothing was imported.
  EndDialog(IDOK);
}
