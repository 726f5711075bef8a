/*
 * Runs the window that shows a received message: a band with the header and the attachment list
 * above the text view. OnCreate picks one of the header displays from the settings, and display_
 * then decides which controls exist, so focus, fonts, selection and painting all branch on it. The
 * header controls report keys and clicks to the frame, which keeps the current place in focusId_.
 * The window refers to its message list by window handle and stops using it once that list
 * announces a refresh.
 */
#include "read_frame.h"

#include "address_edit.h"
#include "client_state.h"
#include "mail_app.h"
#include "message_list.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

IMPLEMENT_DYNCREATE(CReadFrame, CMessageFrame)

BEGIN_MESSAGE_MAP(CHeaderEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CReadFrame, CMessageFrame)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_KEYDOWN()
ON_WM_CLOSE()
ON_COMMAND(ID_FILE_CLOSE, OnClose)
ON_MESSAGE(WM_CLIENT_READERS_REFRESH, OnReadersRefresh)
ON_COMMAND(ID_NEXT, OnNext)
ON_UPDATE_COMMAND_UI(ID_NEXT, OnUpdateNext)
ON_COMMAND(ID_PREVIOUS, OnPrevious)
ON_UPDATE_COMMAND_UI(ID_PREVIOUS, OnUpdatePrevious)
ON_COMMAND(ID_DELETE_MESSAGES, OnDelete)
ON_UPDATE_COMMAND_UI(ID_DELETE_MESSAGES, OnUpdateDelete)
ON_COMMAND(ID_DELETE, OnDelete)
ON_UPDATE_COMMAND_UI(ID_DELETE, OnUpdateDelete)
ON_COMMAND(ID_SAVE_TO_FOLDER, OnSaveToFolder)
ON_UPDATE_COMMAND_UI(ID_SAVE_TO_FOLDER, OnUpdateSaveToFolder)
ON_COMMAND_RANGE(ID_REPLY_SENDER, ID_REPLY_ALL_INCLUDE, StartReply)
ON_UPDATE_COMMAND_UI_RANGE(ID_REPLY_SENDER, ID_REPLY_ALL_INCLUDE, OnUpdateReply)
ON_COMMAND(ID_REPLY, OnReplyDefault)
ON_UPDATE_COMMAND_UI(ID_REPLY, OnUpdateReply)
ON_COMMAND(ID_FORWARD, OnForward)
ON_UPDATE_COMMAND_UI(ID_FORWARD, OnUpdateReply)
ON_CBN_SELCHANGE(kReadAttachmentListId, OnAttachmentSelect)
END_MESSAGE_MAP()

CReadAttachments* (*NewReadAttachments)(CReadFrame& frame) = nullptr;

namespace {

const long kReadHelpContext = 786;
const DWORD kFieldStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY;
const DWORD kBoxStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
const DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;

// The fields of the field display, top to bottom: label, control id, focus code, top.
struct FieldPlace {
  UINT label;
  int id;
  int code;
  int top;
};
// The order matters twice: OnCreate's helper builds fields_ in this order, and HeaderControl maps
// focus codes to the same indexes. Rows are 25 pixels apart and 25 high, so the last one ends at
// 132, inside the band of 135.
const FieldPlace kFields[5] = {{IDS_LABEL_FROM, kFromCode, kFromCode, 7},
                               {IDS_LABEL_SUBJECT, kSubjectFieldCode, kSubjectFieldCode, 32},
                               {IDS_LABEL_TO, kToFieldCode, kToFieldCode, 57},
                               {IDS_LABEL_CC, kCcFieldCode, kCcFieldCode, 82},
                               {IDS_LABEL_DATE, kDateFieldId, kDateCode, 107}};

CReadFrame* ReadParent(CWnd* control) { return dynamic_cast<CReadFrame*>(control->GetParent()); }

}  // namespace

// F1 goes to the parent as a help request; the control still handles every key itself through
// Default.
void CHeaderEdit::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_F1) SendHelpKeyToParent(this);
  Default();
}

// Characters are not passed on to the control. Tab and Enter move the focus, starting from this
// control's own code.
void CHeaderEdit::OnChar(UINT ch, UINT, UINT) {
  CReadFrame* frame = ReadParent(this);
  if (!frame) return;
  if (ch == '\t') frame->CycleFocus(::GetKeyState(VK_SHIFT) < 0 ? kFocusBackward : kFocusForward, focusCode_);
  if (ch == '\r') frame->CycleFocus(kFocusForward, focusCode_);
}

int CHeaderEdit::OnMouseActivate(CWnd*, UINT, UINT) {
  // A click changes the focus without going through CycleFocus, so the frame's focus id is updated
  // here. MA_ACTIVATE lets the click itself go on to the control.
  if (CReadFrame* frame = ReadParent(this)) frame->SetFocusId(focusCode_);
  return MA_ACTIVATE;
}

SharedShowState CReadFrame::showState_;

CReadFrame::CReadFrame() : CMessageFrame(kFromCode, kReadViewCode) {}

CReadFrame::~CReadFrame() = default;

CFrameView* CReadFrame::View() const { return dynamic_cast<CFrameView*>(PaneView(this)); }

int CReadFrame::OnCreate(LPCREATESTRUCTA cs) {
  if (CMessageFrame::OnCreate(cs) == -1) return -1;
  display_ = kHeaderLines;
  bandHeight_ = 90;
  // The whole header wins when both settings are 1. The choice must be made before
  // CreateHeaderControls, which builds the controls for it.
  if (ReadSettingInt("read_defaults", "show_whole_header", 0) == 1)
    display_ = kWholeHeader;
  else if (ReadSettingInt("read_defaults", "show_as_fields", 0) == 1)
    display_ = kHeaderFields;
  BOOL fixedFont = ReadSettingInt("environment", "use_fixed_font", 1) == 1;
  if (!CreateHeaderControls(fixedFont)) return -1;
  // The list shows a "none" entry from the start, and is ready before the attachment hook receives
  // the frame.
  attachmentList_.AddString(LoadedString(IDS_NONE));
  attachmentList_.SetCurSel(0);
  if (fixedFont) attachmentList_.SetFont(&FixedFont);
  if (NewReadAttachments) attachments_.reset(NewReadAttachments(*this));
  entryId_.clear();
  commandsEnabled_ = TRUE;
  navigating_ = FALSE;
  detached_ = FALSE;
  return 0;
}

// Creates either the five fields or the single box, then the attachment list 10 pixels to their
// right: from 405 to 560 beside the fields, from 435 to 590 beside the box. A false result makes
// OnCreate fail.
bool CReadFrame::CreateHeaderControls(BOOL fixedFont) {
  if (display_ == kHeaderFields) {
    bandHeight_ = 135;
    rightEdge_ = 395;
    for (int i = 0; i < 5; ++i) {
      const FieldPlace& place = kFields[i];
      if (!fields_[i].Create(kFieldStyle, CRect(90, place.top, 395, place.top + 25), this, place.id)) return false;
      fields_[i].focusCode_ = place.code;
      if (fixedFont) fields_[i].SetFont(&FixedFont);
    }
  } else {
    rightEdge_ = 425;
    if (!box_.Create(kBoxStyle, CRect(8, 8, 425, bandHeight_ - 8), this, kHeaderBoxId)) return false;
    // The box takes the Date field's code, the last header stop before the view, so the focus
    // cycle can simply start there.
    box_.focusCode_ = kDateCode;
    box_.SetFont(&FixedFont);
    box_.ShowWindow(SW_SHOW);
    box_.SetFocus();
  }
  initialFocus_ = focusId_ = kReadViewCode;
  // The height of 125 includes the dropped-down part of the combo box.
  return attachmentList_.Create(kListStyle, CRect(rightEdge_ + 10, 27, rightEdge_ + 165, 27 + 125), this,
                                kReadAttachmentListId) != FALSE;
}

void CReadFrame::ActivateFrame(int cmdShow) {
  CMessageFrame::ActivateFrame(showState_.ShowCommand(cmdShow));
  // The kind tells the view which window hosts it; printing, for one, chooses its job title and
  // header by it.
  if (CFrameView* view = View()) view->SetFrameKind(kReadKind);
  RecalcLayout();
}

// Replaces the framework's layout without calling it, so the view always starts below the band.
void CReadFrame::RecalcLayout(BOOL) { PlaceViewBelowBand(this, bandHeight_); }

void CReadFrame::OnSize(UINT type, int cx, int cy) {
  CMessageFrame::OnSize(type, cx, cy);
  showState_.Follow(this, type);
  RecalcLayout();
}

void CReadFrame::OnPaint() {
  std::vector<BandLabel> labels;
  // Each label sits one pixel below its field's top: the From field at 7 gives a label from 8 to
  // 24.
  if (display_ == kHeaderFields)
    for (const FieldPlace& place : kFields) labels.push_back({place.label, {10, place.top + 1, 80, place.top + 17}});
  labels.push_back({IDS_LABEL_ATTACHMENTS, {rightEdge_ + 10, 10, rightEdge_ + 100, 26}});
  PaintBand(bandHeight_, labels);
}

void CReadFrame::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_F1)
    if (auto* app = static_cast<CMailApp*>(AfxGetApp())) app->HelpContext(kReadHelpContext);
  Default();
}

void CReadFrame::ApplyFixedFont() {
  // Only the value 0 selects the view's display font; otherwise the fonts set at creation stay.
  if (ReadSettingInt("environment", "use_fixed_font", 1) != 0) return;
  CFrameView* view = View();
  if (view && view->DisplayFont().m_hObject) ApplyViewFont(&view->DisplayFont());
}

void CReadFrame::ApplyViewFont(CFont* font) {
  if (!font || !font->m_hObject) return;
  if (display_ == kHeaderFields) {
    for (CHeaderEdit& field : fields_)
      if (field.m_hWnd) field.SetFont(font);
  } else if (box_.m_hWnd) {
    box_.SetFont(font);
  }
  if (attachmentList_.m_hWnd) attachmentList_.SetFont(font);
}

// Focus codes map to controls explicitly: the Date field's code is 34, its control id 35.
CWnd* CReadFrame::HeaderControl(int focusId) {
  // In the box displays only the Date code has a control. Any other code, the view's included,
  // gives null.
  if (display_ != kHeaderFields) return focusId == kDateCode && box_.m_hWnd ? &box_ : nullptr;
  if (focusId < kFromCode || focusId > kDateCode) return nullptr;
  CHeaderEdit& field = fields_[focusId == kFromCode           ? 0
                               : focusId == kSubjectFieldCode ? 1
                               : focusId == kToFieldCode      ? 2
                               : focusId == kCcFieldCode      ? 3
                                                              : 4];
  return field.m_hWnd ? &field : nullptr;
}

// Looks at all header fields, not just the focused one as the base class does. A control that was
// never created counts as having no selection.
BOOL CReadFrame::HeaderHasSelection() {
  auto selected = [](CWnd& control) {
    if (!control.m_hWnd) return false;
    DWORD selection = static_cast<DWORD>(control.SendMessage(EM_GETSEL));
    return LOWORD(selection) != HIWORD(selection);
  };
  if (display_ != kHeaderFields) return selected(box_);
  for (CHeaderEdit& field : fields_)
    if (selected(field)) return TRUE;
  return FALSE;
}

// Empty in the field display, where the box is never created.
CString CReadFrame::HeaderBoxText() const {
  CString text;
  if (box_.m_hWnd) box_.GetWindowText(text);
  return text;
}

void CReadFrame::CycleFocus(int direction, int code) {
  // With the box the cycle starts at the Date code, with the fields at From. Stepping back from
  // the first stop wraps to the view.
  code = NextFocusId(code, direction, display_ == kHeaderFields ? kFromCode : kDateCode, kReadViewCode);
  focusId_ = code;
  CWnd* target = code == kReadViewCode ? static_cast<CWnd*>(View()) : HeaderControl(code);
  if (target) target->SetFocus();
}

LRESULT CReadFrame::OnReadersRefresh(WPARAM list, LPARAM) {
  // Readers that belong to another list ignore the message. For the matching one, clearing the
  // handle and the flag makes List() return null from then on, so closing the window no longer
  // notifies the list.
  if (reinterpret_cast<HWND>(list) == reference_.listWindow) {
    reference_.hasNext = 0;
    reference_.hasPrevious = 0;
    reference_.listWindow = nullptr;
    commandsEnabled_ = FALSE;
  }
  return 0;
}

void CReadFrame::SetPositionFlags(BOOL hasNext, BOOL hasPrevious) {
  reference_.hasNext = hasNext ? 1 : 0;
  reference_.hasPrevious = hasPrevious ? 1 : 0;
}

void CReadFrame::SetReaderTitle(const char* title) {
  if (CDocument* doc = GetActiveDocument()) doc->SetTitle(title);
}

// The list is looked up again at each call instead of being kept as a pointer, so callers must
// expect null.
CMessageList* CReadFrame::List() const { return commandsEnabled_ ? LiveListOfWindow(reference_.listWindow) : nullptr; }

void CReadFrame::OnClose() {
  // The list hears of the closing only if the window still has an entry and is not detached. The
  // entry id is cleared after the call because it is passed along.
  if (!detached_ && !entryId_.empty())
    if (CMessageList* list = List()) list->ReadWindowClosed(EntryIdLength(), EntryId());
  entryId_.clear();
  // CDoc::SaveModified refuses to close a modified document, so the flag must be cleared before
  // the base class closes the window.
  if (CDocument* doc = GetActiveDocument()) doc->SetModifiedFlag(FALSE);
  CMessageFrame::OnClose();
}

void CReadFrame::OnAttachmentSelect() {
  if (attachments_) attachments_->Selected(*this);
}
