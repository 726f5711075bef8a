/*
 * Runs the window in which a message is written: a band of buttons, address fields and two lists
 * above a text view. OnCreate builds the controls, reads the stored options and creates the MAPI
 * message; ActivateFrame then sets the font and the width, and the first paint sets word wrap and
 * focus. The focus codes serve as control ids and as the order Tab moves in, and focusId_
 * remembers the current one for the edit commands. The options live in members and pass through a
 * temporary settings section when their dialog runs.
 */
#include "compose_frame.h"

#include <cstdio>

#include "boxes.h"
#include "client_state.h"
#include "compose_options_dialog.h"
#include "compose_text.h"
#include "folder_lists.h"
#include "local_mapping.h"
#include "modal.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

IMPLEMENT_DYNCREATE(CComposeFrame, CMessageFrame)

BEGIN_MESSAGE_MAP(CComposeEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CComposeButton, CButton)
ON_WM_CHAR()
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CComposeFrame, CMessageFrame)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_CLOSE()
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_COMMAND(ID_FILE_CLOSE, OnClose)
ON_COMMAND(ID_SEND, OnSend)
ON_UPDATE_COMMAND_UI(ID_SEND, OnUpdateSend)
ON_BN_CLICKED(kSendCode, OnSend)
ON_BN_CLICKED(kAddressCode, OnAddressBook)
ON_BN_CLICKED(kOptionsCode, OnOptions)
ON_BN_CLICKED(kAttachCode, OnAttach)
ON_CBN_SELCHANGE(kAttachmentListId, OnAttachmentSelect)
ON_COMMAND(ID_EDIT_CLEAR, ClearField)
ON_UPDATE_COMMAND_UI(ID_ABORT_SEND, OnUpdateDisabled)
ON_MESSAGE(WM_CLIENT_SIGNATURES_CHANGED, OnSignaturesChanged)
END_MESSAGE_MAP()

namespace {

const char kComposeSection[] = "default_compose_options";
const char kTempSection[] = "temp_compose_options";
const int kHelpContext = 787;
const DWORD kFieldStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
const DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;

// Gives the direction for Tab, backward while Shift is down, and 0 for any other character, which
// the callers take as a key to handle normally.
int FocusStep(UINT ch) {
  if (ch == '\t') return ::GetKeyState(VK_SHIFT) < 0 ? kFocusBackward : kFocusForward;
  return 0;
}

// Null when the control's parent is not a compose frame; the handlers then fall back to the
// default behaviour.
CComposeFrame* ComposeParent(CWnd* control) { return dynamic_cast<CComposeFrame*>(control->GetParent()); }

CString LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

void CComposeEdit::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_F1) SendHelpKeyToParent(this);
  Default();
}

void CComposeEdit::OnChar(UINT ch, UINT, UINT) {
  CComposeFrame* frame = ComposeParent(this);
  // Enter moves on like Tab in these one-line fields. A key that moves the focus is not passed to
  // Default, so the edit control never sees it.
  int step = ch == '\r' ? kFocusForward : FocusStep(ch);
  if (frame && step) return frame->CycleFocus(step, focusCode_);
  Default();
}

int CComposeEdit::OnMouseActivate(CWnd*, UINT, UINT) {
  // Notes the clicked control in the frame, so that a later edit command goes to the right field.
  // MA_ACTIVATE lets the click itself through.
  if (CComposeFrame* frame = ComposeParent(this)) frame->SetFocusId(static_cast<UINT>(focusCode_));
  return MA_ACTIVATE;
}

void CComposeButton::OnChar(UINT ch, UINT, UINT) {
  CComposeFrame* frame = ComposeParent(this);
  // Unlike in the edit fields, Enter is not a focus step here and goes to the button's default
  // handling.
  if (int step = FocusStep(ch); frame && step) return frame->CycleFocus(step, focusCode_);
  Default();
}

int CComposeButton::OnMouseActivate(CWnd*, UINT, UINT) {
  if (CComposeFrame* frame = ComposeParent(this)) frame->SetFocusId(static_cast<UINT>(focusCode_));
  return MA_ACTIVATE;
}

// Shared by all compose windows: 1 stands for a restored window and 3 for a maximized one.
// savedShowState_ holds the value last read or written, so that SaveShowCmd writes only a change.
int CComposeFrame::showState_ = 1;
int CComposeFrame::savedShowState_ = 1;

CComposeFrame::CComposeFrame() : CMessageFrame(kToCode, kViewCode) {}

CComposeFrame::~CComposeFrame() {
  FreeAttachments();
  FreeCarried();
  // OnClose sets message_ to null after its own release, so the message is not released twice.
  if (message_) message_->Release();
}

void CComposeFrame::LoadShowCmd() {
  showState_ = ReadSettingInt("Settings", "ShowCmd", 1);
  savedShowState_ = showState_;
}

void CComposeFrame::SaveShowCmd() {
  if (showState_ != savedShowState_) WriteSettingInt("Settings", "ShowCmd", showState_);
  savedShowState_ = showState_;
}

BOOL CComposeFrame::OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) {
  if (!CMessageFrame::OnCreateClient(cs, context)) return FALSE;
  // view_ becomes null when the pane is not a CFrameView, which is why its users test it first.
  view_ = dynamic_cast<CFrameView*>(GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
  return TRUE;
}

// Gives the view everything below the band. When the client area is shorter than the band, the
// view's height is 0, not negative.
void CComposeFrame::RecalcLayout(BOOL) {
  if (!view_ || !view_->m_hWnd) return;
  CRect client;
  GetClientRect(client);
  int height = client.Height() - kComposeBandHeight;
  view_->MoveWindow(0, kComposeBandHeight, client.Width(), height > 0 ? height : 0);
}

int CComposeFrame::OnCreate(LPCREATESTRUCTA cs) {
  if (CMessageFrame::OnCreate(cs) == -1) return -1;
  fixedFont_ = ReadSettingInt("environment", "use_fixed_font", 1) == 1;
  // Returning -1 makes the creation of the window fail, so a frame with only some of its controls
  // never comes into use.
  if (!CreateControls()) return -1;
  attachments_.AddString(LoadText(IDS_NONE));
  attachments_.SetCurSel(0);
  FillSignatureList();
  CString chosen = ReadSettingString(kComposeSection, "default_signature", "NOT SET");
  if (chosen == "NOT SET") {
    // With no stored choice the first entry is taken: a signature file if there is one, otherwise
    // "[None]", which is added last.
    signatures_.SetCurSel(0);
  } else {
    // "[None]" is chosen first and stays if nothing matches. An entry matches when its name occurs
    // in the stored text, so a stored C:\mail\work.sig selects work.sig.
    signatures_.SelectString(-1, LoadText(IDS_NONE));
    for (int i = 0; i < signatures_.GetCount(); ++i) {
      CString item;
      signatures_.GetLBText(i, item);
      if (!item.IsEmpty() && strstr(chosen, item) != nullptr) {
        signatures_.SetCurSel(i);
        break;
      }
    }
  }
  // Leaves word wrap and the starting focus to the first OnPaint.
  firstPaint_ = TRUE;
  wordWrap_ = TRUE;
  ReadComposeOptions();
  message_ = CreateComposeMessage(this);
  return 0;
}

// Creates the controls in the band and gives each its focus code. The first failure ends the work
// and makes OnCreate fail.
bool CComposeFrame::CreateControls() {
  struct Button {
    CComposeButton* control;
    UINT text;
    int code;
    CRect rect;
  } buttons[] = {{&address_, IDS_ADDRESS_BUTTON, kAddressCode, CRect(10, 8, 110, 28)},
                 {&attach_, IDS_ATTACH_BUTTON, kAttachCode, CRect(112, 8, 210, 28)},
                 {&optionsButton_, IDS_OPTIONS_BUTTON, kOptionsCode, CRect(212, 8, 310, 28)},
                 {&send_, IDS_SEND_BUTTON, kSendCode, CRect(312, 8, 410, 28)}};
  for (Button& button : buttons) {
    if (!button.control->Create(LoadText(button.text), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, button.rect, this,
                                static_cast<UINT>(button.code)))
      return false;
    button.control->focusCode_ = button.code;
  }
  if (!to_.Create(kFieldStyle, CRect(110, 35, 410, 57), this, kToCode)) return false;
  to_.controlId_ = kToCode;
  if (!subject_.Create(kFieldStyle, CRect(110, 60, 410, 82), this, kSubjectCode)) return false;
  subject_.focusCode_ = kSubjectCode;
  if (!cc_.Create(kFieldStyle, CRect(110, 85, 410, 107), this, kCcCode)) return false;
  cc_.controlId_ = kCcCode;
  // The height of a drop-down list's rectangle includes its opened part, so the two may overlap on
  // paper (35 to 135 and 85 to 185) while the closed boxes do not.
  return attachments_.Create(kListStyle, CRect(420, 35, 575, 135), this, kAttachmentListId) &&
         signatures_.Create(kListStyle, CRect(420, 85, 575, 185), this, kSignatureListId);
}

void CComposeFrame::FillSignatureList() {
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(MailDirectory + "*.sig", &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Files that are read-only, hidden or system are left out, as are folders.
      if (!(found.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
        signatures_.AddString(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
  }
  signatures_.AddString(LoadText(IDS_NONE));
}

void CComposeFrame::ReadComposeOptions() {
  auto flag = [](const char* key, int fallback) { return ReadSettingInt(kComposeSection, key, fallback); };
  options_.deliveryReceipt = flag("delivery_receipt", 0);
  options_.compressMessage = flag("compress_message", 0);
  options_.readReceipt = flag("read_receipt", 0);
  options_.forceHardReturns = flag("force_hard_returns", 1);
  options_.autoSave = flag("auto_save", 1);
  options_.closeOnSend = flag("close_on_send", 1);
  options_.resizeWarnings = flag("resize_warnings", 1);
  options_.priority = flag("high_priority", 0) == 1 ? 1 : 0;
  // Low priority is read last and wins here if both flags are set.
  if (flag("low_priority", 0) == 1) options_.priority = -1;
  CString folderName = ReadSettingString(kComposeSection, "folder_name_to_save_to", "");
  // A folder name in the settings comes before a stored folder id. If no folder has that name, or
  // if no id is stored either, the default save folder is used.
  if (!folderName.IsEmpty()) {
    if (ChooseFolder(folderName, saveFolder_) == MAPI_E_NOT_FOUND) saveFolder_ = DefaultSaveFolder();
  } else {
    CEntryID fallback = DefaultSaveFolder();
    ReadEntryIDSetting(saveFolder_, kComposeSection, "folder_id_to_save_to", fallback.Length(), fallback.Bytes());
  }
  bccText_ = ReadSettingString(kComposeSection, "bcc_field", "");
  // bccText_ is held in converted form; OnAddressBook therefore passes it on as it is, while it
  // converts To and Cc from their controls.
  FromLocalCharset(bccText_);
  replyToText_ = ReadSettingString(kComposeSection, "reply_to_field", "");
  perMessageOptions_ = FALSE;
  options_.maxColumns = flag("max_columns", 70);
}

// Takes the starting header texts, lays out the view, then picks the font and fits the width. The
// width depends on the view's font, and fitted_ is set last so that the resizing done here does
// not raise the question in OnSize.
void CComposeFrame::ActivateFrame(int cmdShow) {
  CMessageFrame::ActivateFrame(cmdShow);
  header_.to = MappedText(to_);
  header_.subject = MappedText(subject_);
  header_.cc = MappedText(cc_);
  if (view_) {
    RecalcLayout();
    view_->SetFrameKind(kComposeKind);
  }
  // The fixed font is also the fallback when there is no view to take a display font from.
  ApplyViewFont(fixedFont_ || !view_ ? &FixedFont : &view_->DisplayFont());
  FitWidthToColumns(options_.maxColumns);
  fitted_ = TRUE;
}

void CComposeFrame::ApplyViewFont(CFont* font) {
  // A font that has not been created is ignored and the controls keep the one they have.
  if (!font || !font->m_hObject) return;
  CWnd* controls[] = {&to_, &subject_, &cc_, &attachments_, &signatures_};
  for (CWnd* control : controls)
    if (control->m_hWnd) control->SetFont(font);
}

int CComposeFrame::GetAveCharWidth() {
  if (!view_ || !view_->m_hWnd) return 8;
  CClientDC dc(view_);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(view_->SendMessage(WM_GETFONT));
  // A new device context starts with the system font, so the view's own font is selected for
  // measuring and the old one put back before the context goes. The width is 8 when there is no
  // view or no measurement.
  HGDIOBJ old = font ? ::SelectObject(dc.m_hDC, font) : nullptr;
  TEXTMETRICA metrics = {};
  ::GetTextMetricsA(dc.m_hDC, &metrics);
  if (old) ::SelectObject(dc.m_hDC, old);
  return metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 8;
}

// Sizes the window for the given number of columns, within the MDI area. With characters 8 wide, a
// scroll bar of 17 and frames of 4, 70 columns need 560 + 25 = 585; in an area 500 wide the text
// gets 475 and the window 500.
void CComposeFrame::FitWidthToColumns(int columns) {
  CWnd* mdiClient = GetParent();
  if (!mdiClient) return;
  int margin = ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXFRAME);
  CRect area;
  mdiClient->GetClientRect(area);
  int textWidth = columns * GetAveCharWidth();
  if (textWidth > area.Width() - margin) textWidth = area.Width() - margin;
  CRect rect = WindowRectOf(this);
  mdiClient->ScreenToClient(rect);
  int width = margin + textWidth;
  int left = rect.left;
  // Moves the window left when it would stick out on the right: at 300 with width 585 in an area
  // of 800 it goes to 215. The left edge never goes below 0.
  if (left + width > area.right) left = area.right - width;
  if (left < 0) left = 0;
  // Set before the resizing, because SetWindowPos calls OnSize at once and that must not ask about
  // this width.
  lastWarnedWidth_ = width;
  SetWindowPos(nullptr, left, rect.top, width, rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CComposeFrame::OnSize(UINT type, int cx, int cy) {
  // The window is only asked about once it has been fitted to its columns: its creation sizes ask nothing.
  if (view_ && view_->m_hWnd && fitted_ && options_.resizeWarnings && type == SIZE_RESTORED) {
    CRect outer = WindowRectOf(this);
    // The same sum as in FitWidthToColumns for 80 columns: with the widths of that example, 640 +
    // 8 + 17 = 665.
    int limit = 80 * GetAveCharWidth() + 2 * ::GetSystemMetrics(SM_CXFRAME) + ::GetSystemMetrics(SM_CXVSCROLL);
    // Asked once a widening: the same width is not asked about again.
    if (outer.Width() > limit && outer.Width() != lastWarnedWidth_) {
      // Noted before the box is shown, so a size message that arrives while it is open does not
      // ask again.
      lastWarnedWidth_ = outer.Width();
      int answer = modal::ShowMessageBox(m_hWnd,
                                         "Sending a message wider than 80 characters, may cause viewing problems for "
                                         "recipients without a MIME Mail application.\nAdjust to 80 characters wide ?",
                                         ProgramTitle(), MB_YESNO | MB_ICONQUESTION);
      if (answer == IDYES) {
        FitWidthToColumns(80);
        // The narrower width has already sent its own size message, and that nested call did the
        // base handling and the layout.
        return;
      }
    }
  }
  CMessageFrame::OnSize(type, cx, cy);
  // A minimized window changes neither value, so the last real state is the one that gets saved.
  if (type == SIZE_RESTORED) showState_ = 1;
  if (type == SIZE_MAXIMIZED) showState_ = 3;
  RecalcLayout();
}

void CComposeFrame::OnPaint() {
  PaintBand(kComposeBandHeight, {{IDS_LABEL_TO, {10, 35, 80, 51}},
                                 {IDS_LABEL_SUBJECT, {10, 60, 80, 76}},
                                 {IDS_LABEL_CC, {10, 85, 80, 101}},
                                 {IDS_LABEL_ATTACHMENTS, {420, 10, 560, 26}},
                                 {IDS_LABEL_SIGNATURES, {420, 63, 560, 79}}});
  // What follows runs once per window; later paints only draw the band.
  if (!firstPaint_) return;
  firstPaint_ = FALSE;
  if (ReadSettingInt(kComposeSection, "use_wordwrap", 1) != 0) {
    wordWrap_ = TRUE;
  } else if (view_) {
    view_->WordWrapOff();
    wordWrap_ = FALSE;
  }
  if (bodyFocus_ && view_)
    view_->SetFocus();
  else
    to_.SetFocus();
}

// Called before the first paint, it also decides where that paint puts the focus: without
// bodyFocus_ the paint would move it to the To field.
void CComposeFrame::SetInitialFocus(BOOL toText) {
  if (toText) {
    focusId_ = kViewCode;
    if (view_) view_->SetFocus();
    bodyFocus_ = TRUE;
  } else {
    focusId_ = kToCode;
    to_.SetFocus();
  }
}

// Gives the text as the control shows it, or empty text when the control does not exist yet.
// MappedText adds the conversion from the local character set.
CString CComposeFrame::FieldText(CWnd& field) {
  CString text;
  if (field.m_hWnd) field.GetWindowText(text);
  return text;
}

CString CComposeFrame::MappedText(CWnd& field) {
  CString text = FieldText(field);
  FromLocalCharset(text);
  return text;
}

// The first list entry tells whether files are attached, because OnAttach removes "[None]" with
// the first file and it returns only when the last one is gone.
bool CComposeFrame::Empty() {
  CString first;
  if (attachments_.GetCount() > 0) attachments_.GetLBText(0, first);
  return (!view_ || view_->GetWindowTextLength() == 0) && FieldText(to_).IsEmpty() && FieldText(subject_).IsEmpty() &&
         FieldText(cc_).IsEmpty() && first == LoadText(IDS_NONE);
}

void CComposeFrame::OnClose() {
  if (!IsWindowEnabled()) return;  // a send is under way
  if (!Empty() && modal::ShowMessageBox(m_hWnd, LoadText(IDS_CONFIRM_CLOSE_EDITED), ProgramTitle(),
                                        MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return;
  // The message goes only after the user has agreed; the null keeps the destructor from releasing
  // it again.
  if (message_) message_->Release();
  message_ = nullptr;
  if (CDocument* doc = GetActiveDocument()) doc->SetModifiedFlag(FALSE);
  DestroyWindow();
}

void CComposeFrame::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_F1) AfxGetApp()->WinHelp(kHelpContext, HELP_CONTEXT);
  Default();
}

LRESULT CComposeFrame::OnSignaturesChanged(WPARAM, LPARAM) {
  // The choice is remembered by name, because the indexes change when the files are read again. If
  // that file is gone, "[None]" stays selected.
  CString remembered;
  int selected = signatures_.GetCurSel();
  if (selected >= 0) signatures_.GetLBText(selected, remembered);
  signatures_.ResetContent();
  FillSignatureList();
  int none = signatures_.FindStringExact(-1, LoadText(IDS_NONE));
  signatures_.SetCurSel(none);
  for (int i = 0; i < signatures_.GetCount(); ++i) {
    CString item;
    signatures_.GetLBText(i, item);
    if (lstrcmpiA(item, remembered) == 0) {
      signatures_.SetCurSel(i);
      break;
    }
  }
  return 0;
}

// Takes the selected entry as a file name in the mail directory, so a caller has to rule out
// "[None]" first or the user gets the error box. A file that cannot be opened gives empty text.
CString CComposeFrame::ReadSignature() {
  CString text, item;
  int selected = signatures_.GetCurSel();
  if (selected >= 0) signatures_.GetLBText(selected, item);
  FILE* file = fopen(MailDirectory + item, "r");
  if (!file) {
    ErrorBox(IDS_CANT_OPEN_FILE, IDS_MODULE_COMPFRM, 4);
    return text;
  }
  // fgets takes at most 400 characters at a time; a longer line arrives in pieces that join up
  // again in text.
  char line[401];
  while (fgets(line, sizeof line, file)) text += line;
  fclose(file);
  return text;
}

void CComposeFrame::LoadFormHeader(const char* formPath) {
  std::string path = formPath ? formPath : "";
  // Swaps the last four characters for the header file's ending: form.txt becomes form.fhr. It
  // relies on a dot with three letters and does not look for the dot.
  path = (path.size() >= 4 ? path.substr(0, path.size() - 4) : std::string()) + ".fhr";
  FILE* file = fopen(path.c_str(), "r");
  if (!file) {
    ErrorBox(IDS_CANT_OPEN_FILE, IDS_MODULE_COMPFRM, 10);
    return;
  }
  CWnd* fields[] = {&to_, &subject_, &cc_};
  CString* texts[] = {&header_.to, &header_.subject, &header_.cc};
  for (int i = 0; i < 3; ++i) {
    char line[201] = "";
    // The lines are To, Subject and Cc in that order. A file that ends early leaves the remaining
    // fields empty.
    if (!fgets(line, sizeof line, file)) line[0] = '\0';
    CString value = FormHeaderLine(line).c_str();
    FromLocalCharset(value);
    fields[i]->SetWindowText(value);
    *texts[i] = value;
  }
  fclose(file);
  // Only records that the body is next; the focus itself does not move here.
  focusId_ = kViewCode;
}

// The view is reached through view_ and not by its code; for the other codes the control id is the
// code itself.
void CComposeFrame::FocusCode(int code) {
  focusId_ = code;
  if (code == kViewCode) {
    if (view_) view_->SetFocus();
    return;
  }
  if (CWnd* control = GetDlgItem(code)) control->SetFocus();
}

// Moves one step from the given code and wraps at both ends: forward from kViewCode leads to
// kAddressCode, backward from kAddressCode to kViewCode. This needs consecutive codes with those
// two as the lowest and the highest. Leaving a control also marks the document as modified once a
// header field has text.
void CComposeFrame::CycleFocus(int direction, int code) {
  focusId_ = code;
  if (!FieldText(to_).IsEmpty() || !FieldText(subject_).IsEmpty() || !FieldText(cc_).IsEmpty())
    if (CDocument* doc = GetActiveDocument()) doc->SetModifiedFlag(TRUE);
  code += direction == kFocusBackward ? -1 : 1;
  if (code < kAddressCode) code = kViewCode;
  if (code > kViewCode) code = kAddressCode;
  FocusCode(code);
  focusId_ = code;
}

CWnd* CComposeFrame::HeaderControl(int focusId) {
  switch (focusId) {
    case kToCode:
      return &to_;
    case kSubjectCode:
      return &subject_;
    case kCcCode:
      return &cc_;
    default:
      // Buttons and the body have no header field; SendToField then sends nothing.
      return nullptr;
  }
}

void CComposeFrame::HeaderEdit(UINT message) {
  // Paste goes to whichever control has the focus, while the other commands go to the field that
  // focusId_ names.
  if (message == WM_PASTE) return PasteToField();
  SendToField(message);
}

void CComposeFrame::PasteToField() {
  if (CWnd* focused = CWnd::GetFocus()) focused->SendMessage(WM_PASTE);
}

void CComposeFrame::SendToField(UINT message) {
  if (CWnd* field = HeaderControl(focusId_)) field->SendMessage(message);
}

BOOL CComposeFrame::HasFieldSelection() {
  CWnd* fields[] = {&to_, &subject_, &cc_};
  for (CWnd* field : fields) {
    // EM_GETSEL returns the start in the low word and the end in the high word. A caret at 5 gives
    // 5 and 5, so equal words mean nothing is selected; 2 and 6 mean four characters are.
    DWORD selection = static_cast<DWORD>(field->SendMessage(EM_GETSEL));
    if (LOWORD(selection) != HIWORD(selection)) return TRUE;
  }
  return FALSE;
}

// Passes the options to the dialog through the temporary section and reads them back from there
// after OK. A cancel returns before the reading, so the members keep their values, and the stored
// defaults are not written here.
void CComposeFrame::OnOptions() {
  auto write = [](const char* key, int value) { WriteSettingInt(kTempSection, key, value); };
  write("delivery_receipt", options_.deliveryReceipt);
  write("compress_message", options_.compressMessage);
  write("read_receipt", options_.readReceipt);
  write("force_hard_returns", options_.forceHardReturns);
  write("auto_save", options_.autoSave);
  write("close_on_send", options_.closeOnSend);
  write("resize_warnings", options_.resizeWarnings);
  write("max_columns", options_.maxColumns);
  // One priority becomes three flags, of which one is set: a priority of 1 writes 1, 0 and 0.
  write("high_priority", options_.priority == 1);
  write("medium_priority", options_.priority == 0);
  write("low_priority", options_.priority == -1);
  WriteEntryIDSetting(kTempSection, "folder_id_to_save_to", saveFolder_.Length(), saveFolder_.Bytes());
  WriteSettingString(kTempSection, "bcc_field", bccText_);
  WriteSettingString(kTempSection, "reply_to_field", replyToText_);

  CComposeOptionsDlg dialog(CComposeOptionsDlg::kPerMessage, this);
  CRect rect = WindowRectOf(this);
  dialog.x_ = rect.left + 316;
  dialog.y_ = rect.top + 31;
  dialog.hardReturnsSwitch_ = wordWrap_;
  // The choice is 0 once the options have been confirmed for this message and 1 until then.
  dialog.perMessageChoice_ = perMessageOptions_ ? 0 : 1;
  if (dialog.DoModal() != IDOK) return;

  auto read = [](const char* key, int fallback) { return ReadSettingInt(kTempSection, key, fallback); };
  options_.deliveryReceipt = read("delivery_receipt", 0);
  options_.compressMessage = read("compress_message", 0);
  options_.readReceipt = read("read_receipt", 0);
  options_.forceHardReturns = read("force_hard_returns", 1);
  options_.autoSave = read("auto_save", options_.autoSave);
  options_.closeOnSend = read("close_on_send", 0);
  options_.resizeWarnings = read("resize_warnings", 1);
  options_.maxColumns = read("max_columns", 70);
  // Neither flag set means normal priority, 0. High is read last and wins if both are set.
  options_.priority = read("low_priority", 0) == 1 ? -1 : 0;
  if (read("high_priority", 0) == 1) options_.priority = 1;
  // The present folder is copied first because saveFolder_ is both the target of the read and the
  // source of its fallback.
  CEntryID current = saveFolder_;
  ReadEntryIDSetting(saveFolder_, kTempSection, "folder_id_to_save_to", current.Length(), current.Bytes());
  bccText_ = ReadSettingString(kTempSection, "bcc_field", "");
  replyToText_ = ReadSettingString(kTempSection, "reply_to_field", "");
  perMessageOptions_ = TRUE;
}

// Hands the three address texts to ResolveRecipients, lets the user edit the recipient list in the
// address book, and writes the rebuilt texts back. Bcc has no control in this window, so it comes
// from bccText_ and returns there. Without an address book the texts are still resolved and
// written back.
void CComposeFrame::OnAddressBook() {
  resolveTo_ = MappedText(to_);
  resolveCc_ = MappedText(cc_);
  resolveBcc_ = bccText_;
  ResolveRecipients();
  if (MapiAddressBook) {
    ULONG_PTR owner = reinterpret_cast<ULONG_PTR>(m_hWnd);
    MapiAddressBook->Address(&owner, 0, 0, RecipientListSlot());
  }
  RebuildAddressFields();
  to_.SetWindowText(resolveTo_);
  cc_.SetWindowText(resolveCc_);
  bccText_ = resolveBcc_;
}
