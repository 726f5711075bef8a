// Save As text and Insert from File.
#include <algorithm>
#include <cstdio>

#include "boxes.h"
#include "frame_view.h"
#include "resource.h"
#include "settings_file.h"
#include "view_settings.h"
#include "window_helpers.h"

namespace {

const char kTextFilter[] = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
// The limit is inclusive: a file of exactly 32768 bytes is accepted.
const UINT kInsertLimit = 32768;

// Lines end in a bare LF because the text-mode file adds the CR.
CString HeaderLine(UINT labelId, const CString& text) { return LoadedString(labelId) + " " + text + "\n"; }

// The text of an edit control, soft line breaks as CR CR LF while it is read.
CString TextWithLineBreaks(CWnd& edit) {
  edit.SendMessage(EM_FMTLINES, TRUE);
  CString text;
  edit.GetWindowText(text);
  // The switch goes back off so that later reads of the control do not pick up soft breaks as line
  // ends.
  edit.SendMessage(EM_FMTLINES, FALSE);
  return text;
}

}  // namespace

CString TextForSaving(const char* text) {
  CString kept;
  // A hard break CR LF is kept as LF and reaches the disk as CR LF. A soft break CR CR LF loses
  // its second CR and reaches the disk as CR CR LF, so both kinds stay distinct. Looking one
  // character ahead stays within the string, as the closing zero is the last one read.
  for (const char* at = text; *at; ++at)
    if (!(at[0] == '\r' && at[1] == '\n')) kept += *at;
  return kept;
}

CString CFrameView::SaveHeaderText() const {
  CMessageFrame* frame = GetFrame();
  if (!frame) return CString();
  const CHeaderFields& fields = frame->HeaderRecord();
  switch (frameKind_) {
    case kReadKind:
      // A read window saves its header in the form it is displaying: separate labelled fields, or
      // the text of the header box. Any other display state adds no header.
      switch (frame->HeaderDisplay()) {
        case kHeaderFields:
          return "\n" + HeaderLine(IDS_LABEL_FROM, fields.from) + HeaderLine(IDS_LABEL_SUBJECT, fields.subject) +
                 HeaderLine(IDS_LABEL_TO, fields.to) + HeaderLine(IDS_LABEL_CC, fields.cc) +
                 HeaderLine(IDS_LABEL_DATE, fields.date) + "\n";
        case kHeaderLines:
          return TextForSaving(frame->HeaderBoxText());
        case kWholeHeader:
          return TextForSaving(frame->HeaderBoxText()) + "\n";
        default:
          return CString();
      }
    case kComposeKind:
    case kFormKind:
      return "\n" + HeaderLine(IDS_LABEL_TO, fields.to) + HeaderLine(IDS_LABEL_SUBJECT, fields.subject) +
             HeaderLine(IDS_LABEL_CC, fields.cc) + "\n";
    default:
      return CString();
  }
}

void CFrameView::OnSaveAs() {
  ViewSettings& settings = TheViewSettings;
  CFileDialog dialog(FALSE, settings.saveAsExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTextFilter,
                     GetParentFrame());
  dialog.m_ofn.lpstrInitialDir = settings.saveAsPath;
  if (dialog.DoModal() != IDOK) return;
  CString path = dialog.GetPathName();
  settings.saveAsPath = path;
  settings.saveAsExtension = dialog.GetFileExt();
  // The name starts after the last backslash or colon; with neither, -1 + 1 gives 0. For
  // "C:\mail.old\note" it starts at 12, so the dot in the folder name is ignored and "note" gets
  // the default extension.
  int nameStart = std::max(path.ReverseFind('\\'), path.ReverseFind(':')) + 1;
  if (path.Mid(nameStart).Find('.') < 0) path += LoadedString(IDS_TEXT_EXTENSION);

  FILE* file = std::fopen(path, "w");  // text mode: each LF is written as CR LF
  if (!file) return ErrorBox(IDS_CANT_CREATE_FILE, IDS_MODULE_FRMVIEW, 1);
  CString written;
  // The header is added only on request; a missing setting leaves it out.
  if (ReadSettingInt("environment", "save_with_header", 0) == 1) written = SaveHeaderText();
  written += TextForSaving(TextWithLineBreaks(*this));
  std::fwrite(static_cast<const char*>(written), 1, written.GetLength(), file);
  std::fclose(file);
}

void CFrameView::OnInsertFromFile() {
  ViewSettings& settings = TheViewSettings;
  CFileDialog dialog(TRUE, settings.insertExtension, nullptr, OFN_HIDEREADONLY, kTextFilter, GetParentFrame());
  dialog.m_ofn.lpstrInitialDir = settings.insertPath;
  if (dialog.DoModal() != IDOK) return;
  CString path = dialog.GetPathName();
  settings.insertPath = path;
  settings.insertExtension = dialog.GetFileExt();

  FILE* file = std::fopen(path, "rb");
  if (!file) return ErrorBox(IDS_CANT_OPEN_FILE, IDS_MODULE_FRMVIEW, 1);
  // Binary mode makes the offset at the end equal to the number of bytes fread will deliver, which
  // the check after reading relies on.
  std::fseek(file, 0, SEEK_END);
  long length = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  // The sign is tested before the cast, so a failed ftell (-1) is refused as well.
  if (length < 0 || static_cast<unsigned long>(length) > kInsertLimit) {
    std::fclose(file);
    AfxMessageBox("File is too large to Insert.\nSend the file as an attachment.");
    return;
  }
  // The clipboard needs a movable block. The extra zeroed byte ends the text, which CF_TEXT
  // requires, and keeps the allocation above zero for an empty file.
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 1);
  if (!block) {
    std::fclose(file);
    AfxMessageBox(
        "Not enough memory to Insert the file...\nClose down some applications and try again or\n"
        "Send the file as an attachment.");
    return;
  }
  auto* data = static_cast<char*>(::GlobalLock(block));
  size_t read = std::fread(data, 1, length, file);
  // A short read counts as a failure, so part of a file is not inserted.
  bool failed = read != static_cast<size_t>(length) || std::ferror(file);
  std::fclose(file);
  if (failed) {
    ::GlobalUnlock(block);
    ::GlobalFree(block);
    AfxMessageBox("Can not read from file [" + path + "]", MB_ICONEXCLAMATION);
    return;
  }
  for (long i = 0; i < length; ++i)
    if (data[i] == 0x1A) data[i] = 0;  // the end-of-file mark ends the text
  ::GlobalUnlock(block);

  // The data goes through the clipboard, and stays there.
  if (!::OpenClipboard(m_hWnd)) {
    ::GlobalFree(block);
    AfxMessageBox("Could not Open the Clipboard,\n Can not Insert the data");
    return;
  }
  ::EmptyClipboard();
  bool set = ::SetClipboardData(CF_TEXT, block) != nullptr;
  ::CloseClipboard();
  // A successful SetClipboardData hands the block to the system, so it is freed here only when the
  // call failed.
  if (!set) {
    ::GlobalFree(block);
    AfxMessageBox("Could not Copy to the Clipboard,\n Can not Insert the data");
    return;
  }
  // The paste takes the same route as the menu command, replacing the selection. The insert
  // command is enabled only while the focus is on the view, so the text lands there and not in a
  // header field.
  OnEditPaste();
}
