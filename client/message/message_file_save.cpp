/*
 * Gives the signature and form windows their shared pieces: band buttons, focus order, view
 * placement, file naming and writing, and the remembered show state. A button handles Tab and
 * Enter itself and passes the result to its parent frame. To save a new file, AskNewFilePath
 * settles the path and ReplaceFileWith writes the bytes there.
 */
#include "message_file_save.h"

#include "boxes.h"
#include "client_state.h"
#include "file_checks.h"
#include "name_entry_dialogs.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

BEGIN_MESSAGE_MAP(CBandButton, CButton)
ON_WM_CHAR()
END_MESSAGE_MAP()

void CBandButton::OnChar(UINT ch, UINT repeat, UINT flags) {
  auto* frame = static_cast<CMessageFrame*>(GetParent());
  if (ch == '\t') {
    // MoveFocus gets only a direction, so the frame must first know which button the step starts
    // from.
    frame->SetFocusId(id_);
    frame->MoveFocus(::GetKeyState(VK_SHIFT) & 0x8000 ? kFocusBackward : kFocusForward);
  } else if (ch == '\r') {
    frame->SendMessage(WM_COMMAND, id_);
  } else {
    Default();
  }
}

// Each button is 98 pixels wide with a gap of 2: for x = 10, OK spans 10 to 108 and Cancel 110 to
// 208.
void CreateBandButtons(CMessageFrame* frame, CBandButton& ok, CBandButton& cancel, int x, int okId) {
  CString okText, cancelText;
  okText.LoadString(IDS_OK_BUTTON);
  cancelText.LoadString(IDS_CANCEL_BUTTON);
  ok.Create(okText, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(x, 8, x + 98, 28), frame, okId);
  cancel.Create(cancelText, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(x + 100, 8, x + 198, 28), frame, okId + 1);
  ok.id_ = okId;
  cancel.id_ = okId + 1;
}

// Steps by one, so the ids of a cycle must be consecutive. Any direction other than kFocusBackward
// counts as forward.
int NextFocusId(int current, int direction, int first, int last) {
  int next = current + (direction == kFocusBackward ? -1 : 1);
  if (next < first) return last;
  if (next > last) return first;
  return next;
}

CEditView* PaneView(const CWnd* frame) { return dynamic_cast<CEditView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST)); }

void PlaceViewBelowBand(CWnd* frame, int band) {
  CRect client;
  frame->GetClientRect(&client);
  if (CEditView* view = PaneView(frame)) view->MoveWindow(0, band, client.Width(), client.Height() - band);
}

bool AskNewFilePath(CWnd* window, long helpContext, UINT moduleId, const char* extension, CString& path) {
  for (;;) {
    CDataEntryDlg dialog(IDS_ENTER_FILENAME, 0, helpContext, window);
    CRect frame = WindowRectOf(window);
    dialog.x_ = frame.left + 3;
    dialog.y_ = frame.top + 3;
    if (dialog.DoModal() != IDOK) return false;
    CString name = dialog.text_;
    if (ValidateFileName(name, 0) != 0) {
      ErrorBox(IDS_INVALID_FILE_NAME, moduleId, 11);
      continue;
    }
    // The path is set before the last checks, so after a false result it may hold a rejected name.
    path = MailDirectory + name + extension;
    if (TestPath(path) != 0) {
      ErrorBox(IDS_INVALID_FILE_PATH, moduleId, 12);
      continue;
    }
    if (::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES && ConfirmBox(IDS_REPLACE_FILE) != IDOK) return false;
    return true;
  }
}

bool ReplaceFileWith(const char* path, const std::string& bytes) {
  CString staging = CString(path) + ".new";
  HANDLE file = ::CreateFileA(staging, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  // The file was opened without sharing, so it must be closed before the move. CloseHandle comes
  // first in the expression so that it runs even after a failed write.
  ok = ::CloseHandle(file) && ok && written == bytes.size();
  if (ok) ok = ::MoveFileExA(staging, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) ::DeleteFileA(staging);
  return ok != FALSE;
}

std::vector<std::string> EditLines(CEdit& edit) {
  std::vector<std::string> lines;
  int count = static_cast<int>(edit.SendMessage(EM_GETLINECOUNT));
  for (int i = 0; i < count; ++i) {
    int start = static_cast<int>(edit.SendMessage(EM_LINEINDEX, i));
    // EM_LINELENGTH takes a character index, not a line number, hence the EM_LINEINDEX before it.
    int length = static_cast<int>(edit.SendMessage(EM_LINELENGTH, start));
    // EM_GETLINE reads the buffer's size from its first WORD and adds no terminating null. A line
    // of 5 characters gets a buffer of 7 bytes and is cut back to the 5 copied; the extra two
    // leave room for the WORD on short lines.
    std::string line(length + sizeof(WORD), '\0');
    *reinterpret_cast<WORD*>(&line[0]) = static_cast<WORD>(line.size());
    int got = length ? static_cast<int>(edit.SendMessage(EM_GETLINE, i, reinterpret_cast<LPARAM>(&line[0]))) : 0;
    line.resize(got);
    lines.push_back(line);
  }
  return lines;
}

bool EditIsEmpty(CEdit& edit) { return edit.SendMessage(EM_GETLINECOUNT) == 1 && edit.GetWindowTextLength() == 0; }

void SharedShowState::Load() { current = saved = ReadSettingInt("Settings", "ShowCmd", current); }

void SharedShowState::Save() {
  // `saved` holds the value last read or written, so an unchanged state causes no write.
  if (current == saved) return;
  WriteSettingInt("Settings", "ShowCmd", current);
  saved = current;
}

void SharedShowState::Follow(CWnd* window, UINT sizeType) {
  // Size messages that arrive before the window is shown must not overwrite the remembered state.
  // Minimising leaves it unchanged too.
  if (!window->IsWindowVisible()) return;
  if (sizeType == SIZE_RESTORED) current = SW_SHOWNORMAL;
  if (sizeType == SIZE_MAXIMIZED) current = SW_SHOWMAXIMIZED;
}
