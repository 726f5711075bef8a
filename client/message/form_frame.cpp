/*
 * Three edit fields and two buttons sit in a band above the text view, and focusId_ records which
 * of them has the focus, so Tab, Enter and mouse clicks all update that one value. StartFormWindow
 * prepares a window once its frame and view exist: mode and path first, then the header file when
 * editing, then font and focus. The first paint fits the width and may switch word wrap off.
 * SaveForm goes the other way, writing the body, then the mapped header fields, and closing the
 * window when both writes succeed.
 */
#include "form_frame.h"

#include <algorithm>

#include "boxes.h"
#include "client_state.h"
#include "form_file.h"
#include "frame_view.h"
#include "resource.h"
#include "settings_file.h"
#include "signature_frame.h"
#include "window_helpers.h"

FormHeaderMapping TheFormHeaderMapping;

BEGIN_MESSAGE_MAP(CFormHeaderEdit, CEdit)
ON_WM_CHAR()
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CFormButton, CBandButton)
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CFormFrame, CMessageFrame)

BEGIN_MESSAGE_MAP(CFormFrame, CMessageFrame)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_COMMAND(CFormFrame::kOk, SaveForm)
ON_COMMAND(CFormFrame::kCancel, OnCancel)
ON_COMMAND(ID_FILE_CLOSE, OnClose)
END_MESSAGE_MAP()

SharedShowState CFormFrame::showState_;

namespace {

const int kLabelTop[3] = {35, 59, 83};
const UINT kLabelText[3] = {IDS_LABEL_TO, IDS_LABEL_SUBJECT, IDS_LABEL_CC};

// A missing setting counts as 1, so the fixed font is used unless it is turned off.
bool UseFixedFont() { return ReadSettingInt("environment", "use_fixed_font", 1) == 1; }

std::string TextOf(CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return text.str();
}

// The edit control's own soft-break switch (EM_FMTLINES) does nothing under Wine: the breaks are found from
// where its lines start.
std::vector<size_t> LineStarts(CEdit& edit) {
  std::vector<size_t> starts;
  int count = static_cast<int>(edit.SendMessage(EM_GETLINECOUNT));
  // EM_LINEINDEX gives the offset of a line's first character. Text "abc def" wrapped after the
  // space gives 0 and 4.
  for (int i = 0; i < count; ++i) starts.push_back(static_cast<size_t>(edit.SendMessage(EM_LINEINDEX, i)));
  return starts;
}

void Mapped(void (*map)(CString&), CString& text) {
  if (map) map(text);
}

}  // namespace

void CFormHeaderEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
  auto* frame = static_cast<CFormFrame*>(GetParent());
  // Tab and Enter are consumed here and do not reach the edit control. The frame is told first
  // which field is current, because MoveFocus counts from focusId_. Shift matters for Tab alone:
  // Shift+Enter still moves forward.
  if (ch == '\t' || ch == '\r') {
    frame->SetFocusId(id_);
    frame->MoveFocus(ch == '\t' && (::GetKeyState(VK_SHIFT) & 0x8000) ? kFocusBackward : kFocusForward);
  } else {
    Default();
  }
}

// A click changes the focus without going through MoveFocus, so the frame's record is updated
// here; otherwise the next Tab would start from the control used before.
int CFormHeaderEdit::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
  static_cast<CFormFrame*>(GetParent())->SetFocusId(id_);
  return static_cast<int>(Default());
}

int CFormButton::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
  static_cast<CFormFrame*>(GetParent())->SetFocusId(id_);
  return static_cast<int>(Default());
}

int CFormFrame::OnCreate(LPCREATESTRUCTA cs) {
  if (CMessageFrame::OnCreate(cs) == -1) return -1;
  bool fixed = UseFixedFont();
  for (int i = 0; i < 3; ++i) {
    // Field i takes the control id kTo + i, which Control() turns back into an index. For i = 1
    // that is id 23 (kSubject), in a box from y = 59 to 81.
    fields_[i].Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                      CRect(110, kLabelTop[i], 410, kLabelTop[i] + 22), this, kTo + i);
    fields_[i].id_ = kTo + i;
    if (fixed && FixedFont.GetSafeHandle()) fields_[i].SetFont(&FixedFont);
  }
  CreateBandButtons(this, ok_, cancel_, 112, kOk);
  // Sizing waits for the first paint, which clears this flag.
  firstPaint_ = TRUE;
  return 0;
}

CWnd* CFormFrame::Control(int id) {
  if (id == kOk) return &ok_;
  if (id == kCancel) return &cancel_;
  if (id >= kTo && id <= kCc) return &fields_[id - kTo];
  // Any other id means the view, which can be null, so callers test the result.
  return View();
}

// The header record holds the fields as the window shows them.
void CFormFrame::StoreHeaderRecord() {
  fields_[0].GetWindowText(header_.to);
  fields_[1].GetWindowText(header_.subject);
  fields_[2].GetWindowText(header_.cc);
}

void CFormFrame::ActivateFrame(int cmdShow) {
  StoreHeaderRecord();
  CMessageFrame::ActivateFrame(showState_.ShowCommand(cmdShow));
  // The kind tells the view that this window has editable header fields, so its edit commands can
  // go to them.
  if (auto* view = dynamic_cast<CFrameView*>(View())) view->SetFrameKind(kFormKind);
  PlaceView();
}

void CFormFrame::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  Draw3DFrame(&dc, client, kBand);
  dc.SetTextColor(RGB(0, 0, 255));
  dc.SetBkColor(RGB(192, 192, 192));
  for (int i = 0; i < 3; ++i) {
    CString label;
    label.LoadString(kLabelText[i]);
    CRect place(10, kLabelTop[i], 80, kLabelTop[i] + 16);
    ::DrawTextA(dc.m_hDC, label, label.GetLength(), &place, DT_LEFT | DT_SINGLELINE);
  }
  // The rest runs once per window.
  if (!firstPaint_) return;
  firstPaint_ = FALSE;
  FitWidthToColumns(ReadSettingInt("default_compose_options", "max_columns", 70));
  if (ReadSettingInt("default_compose_options", "use_wordwrap", 1) == 0) {
    // WordWrapOff replaces the view's edit control, so the focus is put on the first header field
    // afterwards, with focusId_ set to match.
    if (auto* view = dynamic_cast<CFrameView*>(View())) view->WordWrapOff();
    focusId_ = kTo;
    fields_[0].SetFocus();
  }
}

void CFormFrame::FitWidthToColumns(int columns) {
  CEditView* view = View();
  CWnd* main = GetMDIFrame();
  if (!view || !main) return;
  TEXTMETRICA metrics = {};
  {
    CClientDC dc(view);
    // The width is measured in the font the view draws with, so that font is selected for the
    // measurement and the old one put back before the DC goes.
    HGDIOBJ old = ::SelectObject(dc.m_hDC, reinterpret_cast<HGDIOBJ>(view->SendMessage(WM_GETFONT)));
    dc.GetTextMetrics(&metrics);
    ::SelectObject(dc.m_hDC, old);
  }
  int frame = ::GetSystemMetrics(SM_CXFRAME), thumb = ::GetSystemMetrics(SM_CXHTHUMB);
  CRect mainClient;
  main->GetClientRect(&mainClient);
  int available = mainClient.Width() - (thumb + 2 * frame);
  // The text width is capped by the room in the main window. With 8-pixel characters, a 4-pixel
  // frame, a 17-pixel thumb and a 1000-pixel client area, 70 columns need 560 of the 975
  // available, giving 16 + 17 + 560 = 593.
  int width = 4 * frame + thumb + std::min(available, columns * static_cast<int>(metrics.tmAveCharWidth));
  CRect rect = WindowRectOf(this);
  SetWindowPos(nullptr, 0, 0, width, rect.Height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

void CFormFrame::OnSize(UINT type, int cx, int cy) {
  CMessageFrame::OnSize(type, cx, cy);
  showState_.Follow(this, type);
  PlaceView();
}

void CFormFrame::MoveFocus(int direction) {
  // The new id is stored before the focus moves, so the record is kept even when there is no view
  // to focus.
  focusId_ = NextFocusId(focusId_, direction, kOk, kView);
  if (CWnd* control = Control(focusId_)) control->SetFocus();
}

void CFormFrame::ApplyViewFont(CFont* font) {
  for (CFormHeaderEdit& field : fields_) field.SetFont(font);
}

void CFormFrame::SetDefaultFont() {
  // LoadFormHeader leaves focusId_ at kView; this puts it back on To, which is why StartFormWindow
  // calls this method last.
  focusId_ = kTo;
  fields_[0].SetFocus();
  if (!UseFixedFont()) return;
  if (auto* view = dynamic_cast<CFrameView*>(View()))
    if (view->DisplayFont().GetSafeHandle()) ApplyViewFont(&view->DisplayFont());
}

// A header line missing from the file leaves its field empty.
void CFormFrame::LoadFormHeader(const char* path) {
  std::string headerPath = FormHeaderPath(path);
  HANDLE file = ::CreateFileA(headerPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  // On failure the fields, the header record and focusId_ stay as they were.
  if (file == INVALID_HANDLE_VALUE) {
    ErrorBox(IDS_CANT_OPEN_FILE, IDS_MODULE_FORM, 4);
    return;
  }
  std::string bytes;
  char block[4096];
  // The loop stops at a failed read or at zero bytes, which is how ReadFile reports the end of a
  // file.
  DWORD got = 0;
  while (::ReadFile(file, block, sizeof block, &got, nullptr) && got) bytes.append(block, got);
  ::CloseHandle(file);
  FormHeader header = ParseFormHeader(bytes);
  const std::string* lines[3] = {&header.to, &header.subject, &header.cc};
  for (int i = 0; i < 3; ++i) {
    CString text = lines[i]->c_str();
    Mapped(TheFormHeaderMapping.toLocal, text);
    fields_[i].SetWindowText(text);
  }
  // Setting the window texts does not touch header_, so it is copied again from the mapped fields.
  StoreHeaderRecord();
  focusId_ = kView;
}

// A write that fails leaves the window open with its text and fields.
void CFormFrame::SaveForm() {
  CEditView* view = View();
  // An empty body saves nothing and leaves the window open.
  if (!view || EditIsEmpty(view->GetEditCtrl())) return;
  // The line starts are offsets into this same text, so both are taken with no change to the
  // control in between.
  std::string body = ShowSoftBreaks(TextOf(*view), LineStarts(view->GetEditCtrl()));
  if (!FormBodyFits(static_cast<long>(body.size()))) {
    ErrorBox(IDS_MESSAGE_TOO_LARGE, IDS_MODULE_FORM, 20);
    return;
  }
  CString path = pathName_;
  // In new-file mode the path comes from the user, and a refusal returns with nothing written.
  // Otherwise the path given by StartFormWindow is used.
  if (mode_ == kNewFileMode && !AskNewFilePath(this, 817, IDS_MODULE_FORM, ".frm", path)) return;
  if (path.IsEmpty() || !ReplaceFileWith(path, body)) {
    ErrorBox(IDS_CANT_OPEN_FILE, IDS_MODULE_FORM, 2);
    return;
  }
  CString texts[3];
  // The mapping works on copies, so the fields on screen keep their local characters if a write
  // fails.
  for (int i = 0; i < 3; ++i) {
    fields_[i].GetWindowText(texts[i]);
    Mapped(TheFormHeaderMapping.fromLocal, texts[i]);
  }
  FormHeader header{texts[0].str(), texts[1].str(), texts[2].str()};
  // The body file has already been replaced by now. If this write fails, the modified flag is left
  // alone and the window stays, so OK can be pressed again.
  if (!ReplaceFileWith(FormHeaderPath(static_cast<const char*>(path)).c_str(), FormHeaderBytes(header))) {
    ErrorBox(IDS_CANT_WRITE_FILE, IDS_MODULE_FORM, 3);
    return;
  }
  if (CDocument* doc = GetActiveDocument()) doc->SetModifiedFlag(FALSE);
  DestroyWindow();
}

void StartFormWindow(CDocument* form, int mode) {
  if (!form) return;
  // The frame is reached through the document's first view. A document without a view, or one in
  // another kind of frame, is left untouched.
  POSITION pos = form->GetFirstViewPosition();
  CView* view = pos ? form->GetNextView(pos) : nullptr;
  auto* frame = view ? dynamic_cast<CFormFrame*>(view->GetParentFrame()) : nullptr;
  if (!frame) return;
  frame->SetMode(mode);
  frame->SetPathName(form->GetPathName());
  if (mode == kEditFileMode) frame->LoadFormHeader(form->GetPathName());
  frame->SetDefaultFont();
}
