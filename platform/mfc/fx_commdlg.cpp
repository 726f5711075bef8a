/*
 * Fills the Windows common-dialog structures and runs the file, font and print dialogs over them.
 * Each constructor prepares a structure that points into its own object, so the object has to stay
 * where it is until its results are read. DoModal first offers the call to modal::Intercept and
 * calls Windows only if that declines; both routes leave their answer in the same members, which
 * the getters read afterwards.
 */
#include "fx_commdlg.h"

#include "fx_app.h"
#include "modal.h"

namespace {
// Falls back to the application's main window, so a dialog given no parent still disables and
// stays above the program's main window.
HWND OwnerOf(CWnd* parent) {
  if (parent) return parent->m_hWnd;
  CWinApp* app = AfxGetApp();
  return app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
}
}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_ofn(), open_(openFileDialog), filter_(filter), defaultExt_(defaultExt) {
  if (fileName) lstrcpynA(fileName_, fileName, sizeof fileName_);
  // "Text|*.txt||" becomes "Text\0*.txt\0\0", the list form Windows expects; the doubled bar is
  // what produces the closing empty string.
  filter_.Replace('|', '\0');
  m_ofn.lStructSize = sizeof m_ofn;
  m_ofn.hwndOwner = OwnerOf(parent);
  m_ofn.hInstance = AfxGetInstanceHandle();
  // A missing filter must go in as null, not as an empty string; the pointer is taken after
  // Replace so that it refers to the finished text.
  m_ofn.lpstrFilter = filter ? static_cast<const char*>(filter_) : nullptr;
  m_ofn.lpstrFile = fileName_;
  m_ofn.nMaxFile = sizeof fileName_;
  m_ofn.lpstrFileTitle = fileTitle_;
  m_ofn.nMaxFileTitle = sizeof fileTitle_;
  m_ofn.lpstrDefExt = defaultExt ? static_cast<const char*>(defaultExt_) : nullptr;
  m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal() {
  int button = 0;
  std::string answer;
  const char* what = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : open_ ? "Open" : "Save As";
  if (modal::Intercept(what, &button, &answer)) {
    if (button != IDOK) return IDCANCEL;
    // A scripted path replaces only fileName_; m_ofn and fileTitle_ keep what they held.
    lstrcpynA(fileName_, answer.c_str(), sizeof fileName_);
    return IDOK;
  }
  BOOL chosen = open_ ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
  return chosen ? IDOK : IDCANCEL;
}

// Without a backslash ReverseFind gives -1, so Mid(0) keeps the whole text. In "C:\a\b.txt" the
// last one is at 4 and Mid(5) gives "b.txt".
CString CFileDialog::GetFileName() const {
  CString path(fileName_);
  return path.Mid(path.ReverseFind('\\') + 1);
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

// Cuts at the last dot only: "a.tar.gz" gives "a.tar" here and "gz" from GetFileExt. The result
// comes from the path, not from fileTitle_.
CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

CFontDialog::CFontDialog(const LOGFONTA* initial, DWORD flags, CDC* printerDC, CWnd* parent) : m_cf(), m_lf() {
  if (initial) {
    m_lf = *initial;
    // Without this flag Windows ignores the contents of m_lf when the dialog opens.
    flags |= CF_INITTOLOGFONTSTRUCT;
  }
  m_cf.lStructSize = sizeof m_cf;
  m_cf.hwndOwner = OwnerOf(parent);
  m_cf.hDC = printerDC ? printerDC->m_hDC : nullptr;
  m_cf.lpLogFont = &m_lf;
  m_cf.Flags = flags;
}

INT_PTR CFontDialog::DoModal() {
  int button = 0;
  std::string face;
  if (modal::Intercept("Font", &button, &face)) {
    if (button != IDOK) return IDCANCEL;
    // Only the face name changes under a script; size, weight and colour stay as they were.
    lstrcpynA(m_lf.lfFaceName, face.c_str(), LF_FACESIZE);
    return IDOK;
  }
  return ::ChooseFontA(&m_cf) ? IDOK : IDCANCEL;
}

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : m_pd() {
  m_pd.lStructSize = sizeof m_pd;
  m_pd.hwndOwner = OwnerOf(parent);
  m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
  m_pd.nCopies = 1;
}

INT_PTR CPrintDialog::DoModal() {
  int button = 0;
  std::string unused;
  const char* what = (m_pd.Flags & PD_PRINTSETUP) ? "Print Setup" : "Print";
  if (modal::Intercept(what, &button, &unused)) return button == IDOK ? IDOK : IDCANCEL;
  return ::PrintDlgA(&m_pd) ? IDOK : IDCANCEL;
}

// Borrows m_pd.Flags for one silent call and puts them back, so a later DoModal still shows the
// dialog asked for. Windows requires hDevMode and hDevNames to be null for this call.
BOOL CPrintDialog::GetDefaults() {
  DWORD flags = m_pd.Flags;
  m_pd.Flags = (flags & ~PD_PRINTSETUP) | PD_RETURNDEFAULT;
  BOOL found = ::PrintDlgA(&m_pd);
  m_pd.Flags = flags;
  return found;
}

namespace {
// The offset member selects one of the strings stored behind the DEVNAMES header. The text is
// copied into a CString before the unlock, as the address is only good while the block is locked.
CString DevNamesPart(HGLOBAL names, WORD DEVNAMES::*offset) {
  if (!names) return CString();
  auto* block = static_cast<DEVNAMES*>(::GlobalLock(names));
  CString part(reinterpret_cast<const char*>(block) + block->*offset);
  ::GlobalUnlock(names);
  return part;
}
}  // namespace

CString CPrintDialog::GetDeviceName() const { return DevNamesPart(m_pd.hDevNames, &DEVNAMES::wDeviceOffset); }
CString CPrintDialog::GetDriverName() const { return DevNamesPart(m_pd.hDevNames, &DEVNAMES::wDriverOffset); }
CString CPrintDialog::GetPortName() const { return DevNamesPart(m_pd.hDevNames, &DEVNAMES::wOutputOffset); }

// The pointer stays valid while the dialog holds the settings; the block is left locked for the caller.
DEVMODEA* CPrintDialog::GetDevMode() const {
  return m_pd.hDevMode ? static_cast<DEVMODEA*>(::GlobalLock(m_pd.hDevMode)) : nullptr;
}

HDC CPrintDialog::CreatePrinterDC() {
  if (!m_pd.hDevNames) return nullptr;
  DEVMODEA* mode = GetDevMode();
  m_pd.hDC = ::CreateDCA(GetDriverName(), GetDeviceName(), GetPortName(), mode);
  // Balances the lock that GetDevMode leaves on the block.
  if (mode) ::GlobalUnlock(m_pd.hDevMode);
  return m_pd.hDC;
}
