// Finding messages: the lines whose subject, sender, date text or whole message text contains the search
// text are selected, with the progress box standing and the main window disabled meanwhile.
#include <string>

#include "client_state.h"
#include "list_operations.h"
#include "main_window.h"
#include "message_list.h"
#include "progress_dialog.h"
#include "resource.h"
#include "search_text_dialog.h"

namespace {

const int kBySubject = 0, kBySender = 1, kByBody = 2;
const int kDialogOffsetX = 50, kDialogOffsetY = 22;

void Lower(std::string& text) {
  if (!text.empty()) ::CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
}

// The line's field as the list shows it: the first column is the recipients of mail the user sent.
std::string FieldOf(const CMessageEntry* entry, int kind) {
  if (!entry) return std::string();
  if (kind == kBySubject) return entry->Subject();
  if (kind == kBySender) return entry->FromMe() ? entry->Recipients() : entry->Sender();
  return entry->DateText();
}

}  // namespace

void CMessageList::OnUpdateFind(CCmdUI* cmdUI) { cmdUI->Enable(list_.GetCount() > 0); }

void CMessageList::OnFind() {
  CSearchTextDlg dialog(this);
  if (RunBesideMainWindow(dialog, kDialogOffsetX, kDialogOffsetY) != 1) return;
  ShowStatus(IDS_SEARCHING);
  if (TheMainWindow) TheMainWindow->EnableWindow(FALSE);
  list_.SetSel(-1, FALSE);
  // The lines are drawn once at the end, not at every step of the progress box.
  list_.SetRedraw(FALSE);
  int cancel = 0;
  {
    CProgressDlg progress(this, &cancel, list_.GetCount(), "Searching messages");
    if (dialog.kind_ == kByBody) {
      SearchMessageBodies(progress, cancel, dialog.text_);
    } else {
      std::string wanted = dialog.text_.str();
      if (!dialog.caseSensitive_) Lower(wanted);
      for (int line = 0; line < list_.GetCount() && !cancel; ++line) {
        std::string field = FieldOf(list_.Entry(line), dialog.kind_);
        if (!dialog.caseSensitive_) Lower(field);
        if (field.find(wanted) != std::string::npos) list_.SetSel(line, TRUE);
        progress.Step();
      }
    }
    list_.SetRedraw(TRUE);
    list_.Invalidate();
    ShowStatus(IDS_READY);
    if (TheMainWindow) TheMainWindow->EnableWindow(TRUE);
  }
}

// Always regardless of case, over the header lines of the text as well as the body.
void CMessageList::SearchMessageBodies(CProgressDlg& progress, const int& cancel, const CString& text) {
  std::string wanted = text.str();
  Lower(wanted);
  for (int line = 0; line < list_.GetCount() && !cancel; ++line) {
    std::string message;
    if (!MessageText(line, true, 3, message)) break;
    Lower(message);
    if (message.find(wanted) != std::string::npos) list_.SetSel(line, TRUE);
    progress.Step();
  }
}
