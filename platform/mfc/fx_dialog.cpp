/*
 * Runs dialogs from templates, modal or modeless, with a CDialog attached to the window from its
 * creation. DoModal and Create hold an FxCreationHook across the creating call; DialogProc then
 * finds the object by its handle and calls OnInitDialog, which fills the controls. OnOK reads them
 * back, and closes only if every check passes.
 */
#include "fx_dialog.h"

#include "fx_app.h"
#include "fx_creation_hook.h"
#include "fx_exception.h"
#include "fx_module.h"
#include "modal.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEA(templateId)), m_nIDHelp(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(const char* templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {}

// The dialog manager's procedure for a framework dialog: the window itself is subclassed, so the message
// map sees every message first; only the initialisation has to be answered here. A dialog that its
// initialisation did not move is centred over its owner.
INT_PTR CALLBACK CDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  CWnd* wnd = FromHandlePermanent(dialog);
  if (!wnd || !wnd->IsKindOf(RUNTIME_CLASS(CDialog))) return TRUE;
  try {
    CRect before, after;
    wnd->GetWindowRect(before);
    BOOL result = static_cast<CDialog*>(wnd)->OnInitDialog();
    wnd->GetWindowRect(after);
    // A child dialog has its place inside its parent, so it is left there.
    if (before == after && !(wnd->GetStyle() & WS_CHILD)) wnd->CenterWindow();
    // TRUE lets Windows give the focus to the first control; an OnInitDialog that set the focus
    // itself returns FALSE.
    return result;
  } catch (...) {
    // Exceptions are stopped here because they must not travel through the Windows code that
    // called this procedure.
    boundary::CaughtOutOfMemory();
    ::EndDialog(dialog, -1);
    return FALSE;
  }
}

HWND CDialog::OwnerWindow() const {
  if (m_pParentWnd) return m_pParentWnd->m_hWnd;
  CWinApp* app = AfxGetApp();
  // Picks the popup last active over the main window, so a dialog opened from another dialog is
  // owned by that one.
  if (app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd) return ::GetLastActivePopup(app->m_pMainWnd->m_hWnd);
  return nullptr;
}

INT_PTR CDialog::DoModal() {
  FxCreationHook hook(this);
  return modal::RunDialog(AfxGetResourceHandle(), m_lpszTemplateName, OwnerWindow(), DialogProc,
                          reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::Create(const char* templateName, CWnd* parent) {
  m_lpszTemplateName = templateName;
  // A null parent keeps the one given to the constructor.
  if (parent) m_pParentWnd = parent;
  FxCreationHook hook(this);
  return ::CreateDialogParamA(AfxGetResourceHandle(), templateName, OwnerWindow(), DialogProc,
                              reinterpret_cast<LPARAM>(this)) != nullptr;
}

BOOL CDialog::OnInitDialog() {
  // Moves member values into the controls; DDX_Control attaches its objects in this pass, so an
  // override should call this before using them.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Uses the dialog manager's message instead of SetFocus, so that the default button is kept up to
// date too.
void CDialog::GotoDlgCtrl(CWnd* control) {
  ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

// The application's dialog colours paint the dialog, its static texts and its buttons.
BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The message map goes first, so a derived dialog's own colour handler wins over the
  // application's colours.
  if (CWnd::OnWndMsg(message, wParam, lParam, result)) return TRUE;
  if (message != WM_CTLCOLORDLG && message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN) return FALSE;
  CWinApp* app = AfxGetApp();
  // Without an application brush the system colours stay in use.
  if (!app || !app->DialogBrush()) return FALSE;
  HDC dc = reinterpret_cast<HDC>(wParam);
  ::SetTextColor(dc, app->DialogTextColor());
  ::SetBkColor(dc, app->DialogBkColor());
  *result = reinterpret_cast<LRESULT>(app->DialogBrush());
  return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  // Only keyboard messages go to the dialog manager, for Tab, Enter, Escape and the like. TRUE
  // means it has dealt with the message, which must then not be dispatched again.
  return msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && ::IsDialogMessageA(m_hWnd, msg);
}
