// The compose window's message: its creation in the store's root folder, sending, and the animation that
// follows a send.
#include <string>
#include <vector>

#include "boxes.h"
#include "client_state.h"
#include "compose_frame.h"
#include "compose_text.h"
#include "folder_lists.h"
#include "folder_select_dialog.h"
#include "local_mapping.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "modal.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

namespace {

const char kComposeCaption[] = "Compose Message Error";
const int kMaxBody = 32767;
const UINT_PTR kAnimationTimer = 1;
const int kIconSize = 26;
const ULONG kForceSubmit = 1;

void ComposeBox(CWnd* parent, const char* text) {
  modal::ShowMessageBox(parent ? parent->m_hWnd : nullptr, text, kComposeCaption, MB_OK | MB_ICONEXCLAMATION);
}

HWND MakeIcon(CWnd* view, const char* name, int x, int y) {
  HWND icon = ::CreateWindowExA(0, "STATIC", name, WS_CHILD | WS_VISIBLE | SS_ICON, x, y, kIconSize, kIconSize,
                                view->m_hWnd, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  if (icon) {
    HICON image = ::LoadIconA(AfxGetResourceHandle(), name);
    if (image) ::SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(image), 0);
  }
  return icon;
}

// The edit control's text with CR LF at each point where a line wraps. EM_FMTLINES asks the control for
// the same, but Wine's edit control does not insert the soft breaks, so the lines are read one by one.
CString TextWithHardReturns(CEdit& edit) {
  CString whole;
  edit.GetWindowText(whole);
  std::string text = whole.str(), out;
  int lines = static_cast<int>(edit.SendMessage(EM_GETLINECOUNT));
  for (int line = 0; line < lines; ++line) {
    int start = static_cast<int>(edit.SendMessage(EM_LINEINDEX, line));
    int length = static_cast<int>(edit.SendMessage(EM_LINELENGTH, start));
    if (start < 0 || static_cast<size_t>(start) > text.size()) break;
    int next =
        line + 1 < lines ? static_cast<int>(edit.SendMessage(EM_LINEINDEX, line + 1)) : static_cast<int>(text.size());
    if (next < start) next = start;
    std::string piece = text.substr(static_cast<size_t>(start), static_cast<size_t>(next - start));
    out += piece;
    bool hardBreak = piece.size() >= 2 && piece.compare(piece.size() - 2, 2, "\r\n") == 0;
    if (line + 1 < lines && !hardBreak && length >= 0) out += "\r\n";
  }
  return CString(out.c_str());
}

}  // namespace

LPMESSAGE CreateComposeMessage(CWnd* parent) {
  if (!CurrentStore) {
    ComposeBox(parent, "Message store not open yet");
    return nullptr;
  }
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  SCODE sc = GetScode(CurrentStore->OpenEntry(0, nullptr, nullptr, MAPI_MODIFY, &type, &object));
  if (MapiFailed(sc) || !object) {
    ComposeBox(parent, MapiFailed(sc) && !object ? "Opening message store folder (1)"
                       : MapiFailed(sc)          ? "Opening message store folder (2)"
                                                 : "Opening message store folder (3)");
    if (object) object->Release();
    return nullptr;
  }
  auto* folder = static_cast<LPMAPIFOLDER>(object);
  LPMESSAGE message = nullptr;
  sc = GetScode(folder->CreateMessage(nullptr, 0, &message));
  if (MapiFailed(sc) || !message) {
    ComposeBox(parent, MapiFailed(sc) && !message ? "Creating new message (1)"
                       : MapiFailed(sc)           ? "Creating new message (2)"
                                                  : "Creating new message (3)");
    if (message) message->Release();
    message = nullptr;
  }
  folder->Release();
  return message;
}

// With automatic saving the sent message moves to the save folder, SENT when it is the default one: a
// message that the spooler is told to delete after sending would otherwise leave no copy anywhere.
void CComposeFrame::SentMessageFolder(CEntryID& folder) {
  folder = CEntryID();
  CEntryID standard = DefaultSaveFolder();
  if (!options_.autoSave) return;
  if (!saveFolder_.Differs(standard.Length(), standard.Bytes())) {
    folder = standard;
    return;
  }
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  SCODE sc = GetScode(
      CurrentStore ? CurrentStore->OpenEntry(saveFolder_.Length(),
                                             reinterpret_cast<LPENTRYID>(const_cast<uint8_t*>(saveFolder_.Bytes())),
                                             nullptr, 0, &type, &object)
                   : MAPI_E_NOT_FOUND);
  if (object) object->Release();
  if (!MapiFailed(sc) && type == MAPI_FOLDER) {
    folder = saveFolder_;
    return;
  }
  CFolderSelectDlg chooser(CFolderSelectDlg::kSaveFolderOption, this);
  chooser.captionOverride_.LoadString(IDS_SAVE_TO_FOLDER);
  CRect rect = WindowRectOf(this);
  chooser.x_ = rect.left + 10;
  chooser.y_ = rect.top + 140;
  if (chooser.DoModal() == IDOK) folder = chooser.chosenId_;
}

void CComposeFrame::OnSend() {
  if (!message_) {
    modal::ShowMessageBox(m_hWnd, "Invalid message - Unable to send", "Send Message Error", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CString to = MappedText(to_), cc = MappedText(cc_);
  if (to.IsEmpty()) return;
  EnableWindow(FALSE);
  resolveTo_ = to;
  resolveCc_ = cc;
  resolveBcc_ = bccText_;
  if (!ResolveRecipients()) {
    EnableWindow(TRUE);
    return;
  }
  // Every check comes before the message is changed, so that a send stopped here and tried again never
  // adds the recipients twice.
  CString viewText;
  if (view_ && options_.forceHardReturns && view_->IsWordWrap())
    viewText = TextWithHardReturns(view_->GetEditCtrl());
  else if (view_)
    view_->GetWindowText(viewText);
  if (viewText.GetLength() > kMaxBody) {
    ErrorBox(IDS_MESSAGE_TOO_LARGE, IDS_MODULE_COMPFRM, 9);
    EnableWindow(TRUE);
    return;
  }
  CString mappedText = viewText;
  FromLocalCharset(mappedText);
  std::string body = RemoveDoubledCarriageReturns(mappedText.str());
  CString item;
  if (signatures_.GetCurSel() >= 0) signatures_.GetLBText(signatures_.GetCurSel(), item);
  CString none;
  none.LoadString(IDS_NONE);
  if (item != none && !item.IsEmpty()) {
    CString signature = ReadSignature();
    if (viewText.GetLength() + signature.GetLength() + 1 < kMaxBody) {
      // The signature starts on a line of its own, its lines ending as the body's do.
      body += "\r\n";
      for (char c : signature.str()) body += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
  }
  CEntryID sentFolder;
  SentMessageFolder(sentFolder);

  CString saved;
  if (TheMainWindow) TheMainWindow->ShowStatusString("Sending Message...", saved);
  CString subject = MappedText(subject_);
  SPropValue props[8] = {};
  props[0].ulPropTag = PR_SUBJECT;
  props[0].Value.lpszA = const_cast<LPSTR>(static_cast<const char*>(subject));
  props[1].ulPropTag = PR_BODY;
  props[1].Value.lpszA = const_cast<LPSTR>(body.c_str());
  props[2].ulPropTag = PR_PRIORITY;
  props[2].Value.l = options_.priority;
  props[3].ulPropTag = PR_READ_RECEIPT_REQUESTED;
  props[3].Value.b = options_.readReceipt ? 1 : 0;
  props[4].ulPropTag = PR_ORIGINATOR_DELIVERY_REPORT_REQUESTED;
  props[4].Value.b = options_.deliveryReceipt ? 1 : 0;
  props[5].ulPropTag = PR_DELETE_AFTER_SUBMIT;
  props[5].Value.b = sentFolder.Length() == 0;
  props[6].ulPropTag = PR_REPLY_RECIPIENT_NAMES;
  props[6].Value.lpszA = const_cast<LPSTR>(static_cast<const char*>(replyToText_));
  props[7].ulPropTag = PR_SENTMAIL_ENTRYID;
  props[7].Value.bin.cb = sentFolder.Length();
  props[7].Value.bin.lpb = const_cast<LPBYTE>(sentFolder.Bytes());

  bool sent = false;
  // A message that got its recipients in a send that failed later has them replaced, not added to.
  SCODE sc = GetScode(message_->ModifyRecipients(recipientsGiven_ ? 0 : MODRECIP_ADD, RecipientList()));
  if (!MapiFailed(sc)) recipientsGiven_ = TRUE;
  if (!MapiFailed(sc)) {
    LPSPropProblemArray problems = nullptr;
    sc = GetScode(message_->SetProps(8, props, &problems));
    if (problems) Mapi.freeBuffer(problems);
  }
  if (MapiFailed(sc)) {
    ErrorBox(IDS_SET_PROPS_FAILED, IDS_MODULE_COMPFRM, 5);
  } else {
    sent = Submit(message_, !options_.closeOnSend);
  }
  if (TheMainWindow) TheMainWindow->ShowStatusString(saved, saved);
  if (!sent) {
    // The window stays with its message; the user may correct it and send again.
    EnableWindow(TRUE);
    return;
  }
  FinishSend();
}

bool CComposeFrame::Submit(LPMESSAGE message, bool keepWindow) {
  if (!keepWindow) {
    if (MapiFailed(GetScode(message->SubmitMessage(kForceSubmit)))) return false;
    message->Release();
    message_ = nullptr;
    recipientsGiven_ = FALSE;
    return true;
  }
  LPMESSAGE fresh = CreateComposeMessage(this);
  // The fresh message carries the same reply properties and copies of the attachments; the items take the
  // copies' numbers once the old message is on its way.
  std::vector<ULONG> numbers;
  if (fresh && carried_) fresh->SetProps(carriedCount_, carried_, nullptr);
  bool copied = fresh && CopyAttachmentsTo(fresh, numbers);
  if (MapiFailed(GetScode(message->SubmitMessage(kForceSubmit)))) {
    if (fresh) fresh->Release();
    return false;
  }
  message->Release();
  message_ = fresh;
  if (copied) RenumberAttachments(numbers);
  recipientsGiven_ = FALSE;
  // The sent names are in the message now; the next send resolves the fields again into a new list.
  return true;
}

void CComposeFrame::FinishSend() {
  if (CDocument* doc = GetActiveDocument()) doc->SetModifiedFlag(FALSE);
  CRect client;
  if (view_) view_->GetClientRect(client);
  if (!view_ || client.Height() <= 50) {
    InfoBox(IDS_MESSAGE_SENT);
    EnableWindow(TRUE);
    if (options_.closeOnSend) DestroyWindow();
    return;
  }
  if (ReadSettingInt("environment", "animate_sent", 1) == 1) {
    StartAnimation();
    return;
  }
  EnableWindow(TRUE);
  if (options_.closeOnSend) DestroyWindow();
}

void CComposeFrame::StartAnimation() {
  CRect rect = WindowRectOf(view_);
  bottomLeft_ = CPoint(rect.left, rect.bottom);
  bottomRight_ = CPoint(rect.right, rect.bottom);
  view_->ScreenToClient(&bottomLeft_);
  view_->ScreenToClient(&bottomRight_);
  letterY_ = 0;
  envelopeX_ = 40;
  step_ = 10;
  SetTimer(kAnimationTimer, 20, nullptr);
}

void CComposeFrame::OnTimer(UINT_PTR id) {
  if (id != kAnimationTimer) return;
  switch (step_) {
    case 10:
      icons_[0] = MakeIcon(view_, "Open_Envelope", 40, bottomLeft_.y - 60);
      icons_[1] = MakeIcon(view_, "Letter", 40, letterY_);
      step_ = 20;
      break;
    case 20:
      ::MoveWindow(icons_[1], 40, letterY_, kIconSize, kIconSize, TRUE);
      letterY_ += 10;
      if (letterY_ >= bottomLeft_.y - 70) {
        ::ShowWindow(icons_[0], SW_HIDE);
        ::ShowWindow(icons_[1], SW_HIDE);
        step_ = 30;
      }
      break;
    case 30:
      icons_[2] = MakeIcon(view_, "Letter_Box", bottomRight_.x - 60, bottomRight_.y - 60);
      icons_[3] = MakeIcon(view_, "Closed_Envelope", 40, bottomRight_.y - 60);
      step_ = 40;
      break;
    default:
      ::MoveWindow(icons_[3], envelopeX_, bottomLeft_.y - 60, kIconSize, kIconSize, TRUE);
      envelopeX_ += 15;
      if (envelopeX_ >= bottomRight_.x - 40) EndAnimation();
      break;
  }
}

void CComposeFrame::EndAnimation() {
  for (HWND& icon : icons_) {
    if (icon) ::DestroyWindow(icon);
    icon = nullptr;
  }
  EnableWindow(TRUE);
  KillTimer(kAnimationTimer);
  step_ = 0;
  if (options_.closeOnSend) DestroyWindow();
}
