// A message as plain text (a few header lines, a blank line and the body), and saving the selected messages
// into a text file; only the messages written whole go on to the deletion that may follow.
#include <cstdio>
#include <string>
#include <vector>

#include "boxes.h"
#include "list_operations.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "mapi_props.h"
#include "mime_date.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

namespace {

const ULONG kTextTags[] = {PR_SENDER_NAME, PR_SUBJECT, PR_DISPLAY_TO, PR_DISPLAY_CC, PR_CLIENT_SUBMIT_TIME, PR_BODY};
const UINT kLabels[] = {IDS_LABEL_FROM, IDS_LABEL_SUBJECT, IDS_LABEL_TO, IDS_LABEL_CC, IDS_LABEL_DATE};
const size_t kDateIndex = 4, kBodyIndex = 5;

// The date line is followed by the blank line that parts the header from the body.
std::string TextOfValues(const SPropValue* values, ULONG count) {
  std::string text;
  for (size_t i = 0; i < count && i < sizeof kTextTags / sizeof kTextTags[0]; ++i) {
    const SPropValue& value = values[i];
    if (i == kDateIndex) {
      if (PROP_TYPE(value.ulPropTag) != PT_SYSTIME) continue;
      CMimeDate date(MailTimeOf(value.Value.ft), false, false);
      char shown[20];
      std::snprintf(shown, sizeof shown, "%-19.19s", date.GetText());
      text += LoadedString(kLabels[i]).str() + " " + shown + "\r\n\r\n";
    } else if (PROP_TYPE(value.ulPropTag) == PT_STRING8 && value.Value.lpszA) {
      if (i == kBodyIndex)
        text += value.Value.lpszA;
      else
        text += LoadedString(kLabels[i]).str() + " " + value.Value.lpszA + "\r\n";
    }
  }
  return text;
}

// No '.' after the last ':' or '\': the text extension is added.
std::string WithTextExtension(std::string path) {
  size_t cut = path.find_last_of(":\\");
  if (path.find('.', cut == std::string::npos ? 0 : cut + 1) == std::string::npos)
    path += LoadedString(IDS_TEXT_EXTENSION).str();
  return path;
}

}  // namespace

// The message is opened by the line's own record; false (after the error box) when it does not open.
bool CMessageList::MessageText(int line, bool quiet, int errorNumber, std::string& text) {
  text.clear();
  std::string id = EntryIdBytes(list_.Entry(line));
  if (!quiet) {
    BeginWaitCursor();
    ShowStatus(IDS_OPENING);
  }
  ULONG type = 0;
  LPMESSAGE message = nullptr;
  SCODE status = MAPI_E_NOT_FOUND;
  if (folder_ && !id.empty())
    status = GetScode(folder_->OpenEntry(static_cast<ULONG>(id.size()), reinterpret_cast<LPENTRYID>(&id[0]), nullptr, 0,
                                         &type, reinterpret_cast<LPUNKNOWN*>(&message)));
  if (!quiet) {
    ShowStatus(IDS_READY);
    EndWaitCursor();
  }
  if (MapiFailed(status) || type != MAPI_MESSAGE || !message) {
    if (message) message->Release();
    ErrorBox(IDS_NO_SUCH_MESSAGE, IDS_MODULE_MESSLIST, errorNumber);
    return false;
  }
  SizedSPropTagArray<6> tags = {6, {}};
  for (size_t i = 0; i < 6; ++i) tags.aulPropTag[i] = kTextTags[i];
  ULONG count = 0;
  LPSPropValue values = nullptr;
  if (!MapiFailed(GetScode(message->GetProps(tags.get(), &count, &values))) && values)
    text = TextOfValues(values, count);
  if (values) Mapi.freeBuffer(values);
  message->Release();
  return true;
}

CString CMessageList::FormatMessageText(int line, BOOL quiet) {
  std::string text;
  MessageText(line, quiet != FALSE, 2, text);
  return CString(text.c_str());
}

void CMessageList::OnSaveAsText() {
  CFileDialog dialog(FALSE, "txt", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
  if (dialog.DoModal() != IDOK) return;
  std::string path = WithTextExtension(dialog.GetPathName().str());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    ErrorBox(IDS_CANT_CREATE_FILE, IDS_MODULE_MESSLIST, 1);
    return;
  }
  BeginWaitCursor();
  std::vector<int> lines = SelectedLines(list_), unwritten;
  bool writeFailed = false;
  for (int line : lines) {
    std::string text;
    bool opened = MessageText(line, false, 2, text);
    bool written =
        std::fwrite("\r\n", 1, 2, file) == 2 && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    writeFailed = writeFailed || !written;
    if (!opened || !written) unwritten.push_back(line);
  }
  if (std::fclose(file) != 0) {
    writeFailed = true;
    unwritten = lines;
  }
  EndWaitCursor();
  if (writeFailed) ErrorBox(IDS_CANT_WRITE_FILE, IDS_MODULE_MESSLIST, 1);
  if (ReadSettingInt("environment", "folder_delete_prompt", 0) != 1) return;
  for (int line : unwritten) list_.SetSel(line, FALSE);
  if (list_.GetSelCount() > 0) DeleteSelected();
}
