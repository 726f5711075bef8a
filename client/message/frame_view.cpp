/*
 * One edit control serves as the text pane of several window kinds, told apart by frameKind_.
 * Clipboard and undo commands pass through RoutedEdit, which uses the frame's focus to choose
 * between a header field and this control; the enabling handlers for cut, clear and copy make the
 * same choice. TheViewSettings is shared by all views: LoadSettings fills it, a new view copies
 * its tab stops, fonts and wrap style from it, the commands update it, and SaveSettings writes
 * changes back. It therefore has to be loaded before the first view is made. Changing word wrap
 * swaps the Windows control under the same C++ object.
 */
#include "frame_view.h"

#include "resource.h"
#include "settings_file.h"
#include "view_services.h"
#include "view_settings.h"

IMPLEMENT_DYNCREATE(CFrameView, CEditView)

BEGIN_MESSAGE_MAP(CFrameView, CEditView)
ON_WM_CREATE()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_MOUSEACTIVATE()
ON_WM_RBUTTONDOWN()
ON_WM_SIZE()
ON_COMMAND(ID_SET_TAB_STOPS, OnSetTabStops)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
ON_COMMAND(ID_SET_FONT, OnSetFont)
ON_COMMAND(ID_WORD_WRAP, OnToggleWordWrap)
ON_COMMAND(ID_SET_PRINTER_FONT, OnSetPrinterFont)
ON_COMMAND(ID_FILE_SAVE_AS, OnSaveAs)
ON_COMMAND(ID_SAVE_AS_TEXT, OnSaveAs)
ON_COMMAND(ID_INSERT_FROM_FILE, OnInsertFromFile)
ON_COMMAND(ID_MIRROR_DISPLAY_FONT, OnMirrorDisplayFont)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnSelectAll)
ON_COMMAND(ID_DESELECT_ALL, OnDeselectAll)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_UPDATE_COMMAND_UI(ID_WORD_WRAP, OnUpdateWordWrap)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCutClear)
ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateCutClear)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdatePaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateCopy)
ON_UPDATE_COMMAND_UI(ID_INSERT_FROM_FILE, OnUpdateViewOnlyWritable)
ON_UPDATE_COMMAND_UI(ID_EDIT_REPLACE, OnUpdateViewOnlyWritable)
ON_UPDATE_COMMAND_UI(ID_EDIT_FIND, OnUpdateViewFocus)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateViewFocus)
ON_UPDATE_COMMAND_UI(ID_MIRROR_DISPLAY_FONT, OnUpdateMirrorDisplayFont)
ON_UPDATE_COMMAND_UI(ID_SET_PRINTER_FONT, OnUpdateSetPrinterFont)
ON_UPDATE_COMMAND_UI(ID_SET_TAB_STOPS, OnUpdateSetTabStops)
END_MESSAGE_MAP()

namespace {
// Applied in OnCreate and again to the control SetWordWrap makes, since a new edit control starts
// with its own default limit.
const int kTextLimit = 32768;
}  // namespace

// Copied once, so a later change to the shared value does not alter views that already exist. The
// unit is a quarter of a character width: 32 means 8 characters.
CFrameView::CFrameView() { m_nTabStops = TheViewSettings.tabStops; }

CFrameView::~CFrameView() = default;

CMessageFrame* CFrameView::GetFrame() const {
  // GetParentFrame needs a window, so the handle is tested first. Null comes back before creation
  // and in foreign frames, and callers check for it.
  CFrameWnd* frame = m_hWnd ? GetParentFrame() : nullptr;
  return frame && frame->IsKindOf(RUNTIME_CLASS(CMessageFrame)) ? static_cast<CMessageFrame*>(frame) : nullptr;
}

bool CFrameView::FocusOnView() const {
  CMessageFrame* frame = GetFrame();
  // Without a message frame there are no header fields to compete, so the view counts as focused.
  return !frame || frame->FocusId() == frame->ViewId();
}

bool CFrameView::HeaderTargeted() const {
  CMessageFrame* frame = GetFrame();
  // True implies that GetFrame() is not null. RoutedEdit and the enabling handlers depend on this
  // when they use the frame without a test of their own.
  return (frameKind_ == kComposeKind || frameKind_ == kFormKind) && frame && frame->HeaderHasFocus();
}

BOOL CFrameView::PreCreateWindow(CREATESTRUCTA& cs) {
  if (!CEditView::PreCreateWindow(cs)) return FALSE;
  // These styles count only when the edit control is created, so the shared wrap setting has to be
  // applied here. Without horizontal scrolling a multiline edit control wraps its lines.
  if (TheViewSettings.wordWrap) cs.style &= ~(ES_AUTOHSCROLL | WS_HSCROLL);
  return TRUE;
}

// CView's version deletes the C++ object. While SetWordWrap is swapping controls that must not
// happen; the flag is reset so that the next destruction is a real one.
void CFrameView::PostNcDestroy() {
  // The edit control was replaced for a word-wrap change: the view lives on with the new one.
  if (recreating_) {
    recreating_ = FALSE;
    return;
  }
  CEditView::PostNcDestroy();
}

int CFrameView::OnCreate(LPCREATESTRUCTA cs) {
  if (CEditView::OnCreate(cs) == -1) return -1;
  // A height of 0 marks a font that was not set; the control then keeps its default font. The
  // printer font below follows the same rule.
  if (TheViewSettings.displayFont.lfHeight != 0 && displayFont_.CreateFontIndirect(&TheViewSettings.displayFont))
    SetFont(&displayFont_, TRUE);
  if (TheViewSettings.printerFont.lfHeight != 0 && printerFont_.CreateFontIndirect(&TheViewSettings.printerFont))
    SetPrinterFont(&printerFont_);
  GetEditCtrl().LimitText(kTextLimit);
  return 0;
}

// Keyboard.

void CFrameView::OnChar(UINT ch, UINT repeat, UINT flags) {
  // In a read window typed characters are dropped and Shift+Tab alone acts. In other kinds
  // everything but Shift+Tab, a plain Tab included, goes on to the edit control.
  bool read = frameKind_ == kReadKind;
  if (!read) GetEditCtrl().SetReadOnly(FALSE);
  if (ch == '\t' && (::GetKeyState(VK_SHIFT) & 0x8000)) {
    if (read) GetEditCtrl().SetReadOnly(TRUE);
    if (CMessageFrame* frame = GetFrame()) frame->MoveFocus(kFocusBackward);
    if (read) GetEditCtrl().SetReadOnly(TRUE);
    return;
  }
  if (!read) Default();
}

void CFrameView::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (key == VK_F1)
    if (CMessageFrame* frame = GetFrame()) frame->SendMessage(WM_KEYDOWN, VK_F1, 0);
  Default();
}

int CFrameView::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
  CMessageFrame* frame = GetFrame();
  if (frame) {
    // The focus id is set before the click is processed, so edit commands that follow it act on
    // the view and not on the header field used before. MA_ACTIVATE also lets the click through to
    // place the caret.
    frame->SetFocusId(frame->ViewId());
    frame->SetActiveView(this);
  }
  return MA_ACTIVATE;
}

void CFrameView::OnRButtonDown(UINT flags, CPoint point) {
  if (CMessageFrame* frame = GetFrame()) frame->BringWindowToTop();
}

// The edit commands, routed to the focused header field where there is one.

void CFrameView::RoutedEdit(UINT message) {
  CMessageFrame* frame = GetFrame();
  // A read window allows copying alone. Header ids lie below the view's id, so a smaller focus id
  // means that the copy comes from the header.
  if (frameKind_ == kReadKind) {
    if (message != WM_COPY) return;
    if (frame && frame->FocusId() < frame->ViewId()) return frame->HeaderEdit(WM_COPY);
    return GetEditCtrl().Copy();
  }
  if (HeaderTargeted()) return frame->HeaderEdit(message);
  SendMessage(message);
}

void CFrameView::OnEditPaste() { RoutedEdit(WM_PASTE); }
void CFrameView::OnEditCut() { RoutedEdit(WM_CUT); }
void CFrameView::OnEditCopy() { RoutedEdit(WM_COPY); }
void CFrameView::OnEditUndo() { RoutedEdit(EM_UNDO); }
void CFrameView::OnEditClear() { RoutedEdit(WM_CLEAR); }

// An end of -1 reaches to the end of the text, while a start of -1 removes the selection. TRUE
// keeps the view from scrolling to the caret. Both commands act on the view and are not routed to
// header fields.
void CFrameView::OnSelectAll() { GetEditCtrl().SetSel(0, -1, TRUE); }
void CFrameView::OnDeselectAll() { GetEditCtrl().SetSel(-1, 0, TRUE); }

// Enabling.

namespace {
bool ViewHasSelection(const CEdit& edit) {
  int start, end;
  edit.GetSel(start, end);
  // Equal ends mean a bare caret with nothing selected.
  return start != end;
}
}  // namespace

void CFrameView::OnUpdateWordWrap(CCmdUI* cmdUI) { cmdUI->SetCheck(IsWordWrap()); }

void CFrameView::OnUpdateCutClear(CCmdUI* cmdUI) {
  if (frameKind_ == kReadKind) return cmdUI->Enable(FALSE);
  cmdUI->Enable(HeaderTargeted() ? GetFrame()->HeaderHasSelection() : ViewHasSelection(GetEditCtrl()));
}

void CFrameView::OnUpdatePaste(CCmdUI* cmdUI) { cmdUI->Enable(frameKind_ != kReadKind); }

void CFrameView::OnUpdateCopy(CCmdUI* cmdUI) {
  CMessageFrame* frame = GetFrame();
  // This repeats RoutedEdit's choice for WM_COPY, so the item is enabled by the selection that
  // would really be copied.
  bool header = frameKind_ == kReadKind ? frame && frame->FocusId() < frame->ViewId() : HeaderTargeted();
  cmdUI->Enable(header ? frame->HeaderHasSelection() : ViewHasSelection(GetEditCtrl()));
}

void CFrameView::OnUpdateViewOnlyWritable(CCmdUI* cmdUI) { cmdUI->Enable(FocusOnView() && frameKind_ != kReadKind); }

void CFrameView::OnUpdateViewFocus(CCmdUI* cmdUI) { cmdUI->Enable(FocusOnView()); }

// Having no printer font of its own is what makes the view mirror the display font, so this check
// mark and the next one are opposites.
void CFrameView::OnUpdateMirrorDisplayFont(CCmdUI* cmdUI) { cmdUI->SetCheck(printerFont_.m_hObject == nullptr); }

void CFrameView::OnUpdateSetPrinterFont(CCmdUI* cmdUI) { cmdUI->SetCheck(printerFont_.m_hObject != nullptr); }

void CFrameView::OnUpdateSetTabStops(CCmdUI* cmdUI) { cmdUI->Enable(ViewServices.askTabStops != nullptr); }

// Tab stops and fonts.

void CFrameView::OnSetTabStops() {
  if (!ViewServices.askTabStops) return;
  // The dialog works in characters and the control in quarters of them: an answer of 10 is stored
  // as 40. A negative answer leaves everything as it is.
  int characters = ViewServices.askTabStops(GetParentFrame(), m_nTabStops / 4);
  if (characters < 0) return;
  SetTabStops(characters * 4);
  TheViewSettings.tabStops = characters * 4;
}

// The new font is made and shown before the old one goes; when it cannot be made the old one stays.
void CFrameView::ReplaceDisplayFont(const LOGFONTA& font) {
  HFONT made = ::CreateFontIndirectA(&font);
  if (!made) return;
  // Attaching over a held font would delete it while the control still draws with it, so the old
  // handle is detached and deleted after SetFont.
  HGDIOBJ old = displayFont_.Detach();
  displayFont_.Attach(made);
  SetFont(&displayFont_, TRUE);
  if (old) ::DeleteObject(old);
}

void CFrameView::OnSetFont() {
  LOGFONTA font = {};
  // With no display font chosen, the dialog starts from the stock system font.
  HGDIOBJ current = displayFont_.m_hObject ? displayFont_.m_hObject : ::GetStockObject(SYSTEM_FONT);
  ::GetObjectA(current, sizeof font, &font);
  CFontDialog dialog(&font, CF_SCREENFONTS);
  if (dialog.DoModal() != IDOK) return;
  HCURSOR cursor = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
  dialog.GetCurrentFont(&font);
  ReplaceDisplayFont(font);
  TheViewSettings.displayFont = font;
  ::SetCursor(cursor);
  // Header fields follow the new font unless the fixed font is in force; a missing setting counts
  // as 0 here.
  if (ReadSettingInt("environment", "use_fixed_font", 0) == 0)
    if (CMessageFrame* frame = GetFrame()) frame->ApplyViewFont(&displayFont_);
}

void CFrameView::OnSetPrinterFont() {
  CWinApp* app = AfxGetApp();
  PRINTDLGA defaults = {};
  defaults.lStructSize = sizeof defaults;
  if (!app || !app->GetPrinterDeviceDefaults(&defaults)) {
    AfxMessageBox(IDS_NO_PRINTER_DEFAULTS);
    return;
  }
  CDC printer;
  if (!app->CreatePrinterDC(printer)) {
    AfxMessageBox(IDS_NO_PRINTER_DC);
    return;
  }
  CClientDC screen(nullptr);
  int screenX = screen.GetDeviceCaps(LOGPIXELSX), screenY = screen.GetDeviceCaps(LOGPIXELSY);
  int printerX = printer.GetDeviceCaps(LOGPIXELSX), printerY = printer.GetDeviceCaps(LOGPIXELSY);
  LOGFONTA font = {};
  bool have = printerFont_.m_hObject && printerFont_.GetObject(sizeof font, &font);
  if (have) {
    // The printer font is kept in printer pixels but shown in the dialog in screen pixels, then
    // converted back after OK. With 96 dpi on screen and 600 on the printer, a height of -100
    // becomes -16 and returns as -100. Heights use the vertical resolution, widths the horizontal
    // one.
    font.lfHeight = ::MulDiv(font.lfHeight, screenY, printerY);
    font.lfWidth = ::MulDiv(font.lfWidth, screenX, printerX);
  }
  CFontDialog dialog(have ? &font : nullptr, CF_PRINTERFONTS, &printer);
  if (dialog.DoModal() != IDOK) return;
  dialog.GetCurrentFont(&font);
  font.lfHeight = ::MulDiv(font.lfHeight, printerY, screenY);
  font.lfWidth = ::MulDiv(font.lfWidth, printerX, screenX);
  HFONT made = ::CreateFontIndirectA(&font);
  // If the font cannot be made, the old printer font and its setting stay in use.
  if (!made) return;
  printerFont_.Attach(made);  // the old one is deleted
  SetPrinterFont(&printerFont_);
  TheViewSettings.printerFont = font;
}

void CFrameView::OnMirrorDisplayFont() {
  // The view lets go of the font before it is deleted. The zero height below makes views created
  // later start without a printer font too.
  SetPrinterFont(nullptr);
  printerFont_.DeleteObject();
  TheViewSettings.printerFont.lfHeight = 0;
}

// Word wrap: the edit control's horizontal scrolling styles are fixed at creation, so a change makes a new
// control in the old one's place.

BOOL CFrameView::IsWordWrap() const { return (GetStyle() & ES_AUTOHSCROLL) == 0; }

BOOL CFrameView::SetWordWrap(BOOL wrap) {
  // Negating both sides compares truth values, so any nonzero wrap counts as TRUE.
  if (!wrap == !IsWordWrap()) return FALSE;
  // Everything the new control must take over is collected while the old one still exists: font,
  // text, id, place, focus and active state.
  HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  CString text;
  GetWindowText(text);
  int id = GetDlgCtrlID();
  CRect rect;
  GetWindowRect(rect);
  CWnd* parent = GetParent();
  // A child window is created in its parent's client coordinates, but GetWindowRect gives screen
  // coordinates.
  parent->ScreenToClient(rect);
  bool focused = ::GetFocus() == m_hWnd;
  CFrameWnd* frame = GetParentFrame();
  bool active = frame && frame->GetActiveView() == this;
  // WS_VISIBLE is left out so that the control appears once its font, text, tab stops and
  // read-only state are set.
  DWORD style = (dwStyleDefault & ~WS_BORDER & ~WS_VISIBLE) | (GetStyle() & WS_BORDER);
  style = wrap ? style & ~(ES_AUTOHSCROLL | WS_HSCROLL) : style | ES_AUTOHSCROLL | WS_HSCROLL;
  HWND made = ::CreateWindowExA(GetExStyle(), "edit", nullptr, style, rect.left, rect.top, rect.Width(), rect.Height(),
                                parent->m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                AfxGetInstanceHandle(), nullptr);
  // The old control has not been touched yet, so a failure costs nothing.
  if (!made) return FALSE;
  ::SendMessageA(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ::SendMessageA(made, EM_LIMITTEXT, kTextLimit, 0);
  ::SetWindowTextA(made, text);
  ::SendMessageA(made, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&m_nTabStops));
  ::SendMessageA(made, EM_SETREADONLY, (GetStyle() & ES_READONLY) != 0, 0);
  ::ShowWindow(made, SW_SHOW);
  ShowWindow(SW_HIDE);
  // This has to come before DestroyWindow, which runs PostNcDestroy before it returns; without the
  // flag this object would be deleted in the middle of the method.
  recreating_ = TRUE;
  DestroyWindow();
  // The object is tied to the new control, so its message map works again. Focus and active view
  // can be restored only after this.
  SubclassWindow(made);
  if (focused) SetFocus();
  if (active) frame->SetActiveView(this, FALSE);
  return TRUE;
}

void CFrameView::WordWrapOff() {
  SetWordWrap(FALSE);
  // SetWordWrap does not touch the shared setting. Setting it to 1 here means that this view stops
  // wrapping while views created later still wrap.
  TheViewSettings.wordWrap = 1;
}

void CFrameView::OnToggleWordWrap() {
  SetWordWrap(!IsWordWrap());
  if (frameKind_ == kComposeKind)
    if (CMessageFrame* frame = GetFrame()) frame->OnViewWordWrap(IsWordWrap());
}

// Settings.

void CFrameView::LoadSettings() {
  ViewSettings& settings = TheViewSettings;
  // The saved copies record the values as read, giving SaveSettings something to compare with.
  settings.wordWrap = settings.wordWrapSaved = ReadSettingInt("Settings", "WordWrap", 1);
  settings.tabStops = settings.tabStopsSaved = ReadSettingInt("Settings", "TabStops", 32);
  LoadViewFont("QuillanFont", settings.displayFont);
  settings.displayFontSaved = settings.displayFont;
  LoadViewFont("PrintFont", settings.printerFont);
  settings.printerFontSaved = settings.printerFont;
  // The saved copy was taken first and keeps the height as read. The nonzero height also makes
  // OnCreate build this font.
  if (lstrcmpA(settings.printerFont.lfFaceName, "System") == 0) settings.printerFont.lfHeight = 40;
  settings.loaded = TRUE;
}

void CFrameView::SaveSettings() {
  ViewSettings& settings = TheViewSettings;
  // Without a completed load the values are not the user's, so nothing is written.
  if (!settings.loaded) return;
  if (settings.tabStops != settings.tabStopsSaved) {
    WriteSettingInt("Settings", "TabStops", settings.tabStops);
    // Once updated, a second call writes the tab stops again only if they have changed since.
    settings.tabStopsSaved = settings.tabStops;
  }
  SaveViewFont("QuillanFont", settings.displayFont, settings.displayFontSaved);
  SaveViewFont("PrintFont", settings.printerFont, settings.printerFontSaved);
}
