// The compose window's attachments: files attached to the message being composed, how each is sent, their
// removal, and their copies in the fresh message that follows a send.
#include <algorithm>

#include "attachment_options_dialog.h"
#include "boxes.h"
#include "compose_frame.h"
#include "mapi_loader.h"
#include "modal.h"
#include "resource.h"
#include "window_helpers.h"

namespace {

void AttachBox(CWnd* owner, const char* text, const char* caption) {
  modal::ShowMessageBox(owner->m_hWnd, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// Does nothing when the frame has no active document.
void MarkModified(CFrameWnd* frame) {
  if (CDocument* doc = frame->GetActiveDocument()) doc->SetModifiedFlag(TRUE);
}

}  // namespace

// The attachment is made in the message first and listed only after its properties have been
// saved. The item then belongs to attachItems_, while the list entry holds a plain pointer to it,
// so the two have to be added and removed together.
void CComposeFrame::OnAttach() {
  if (!message_) {
    AttachBox(this, "Invalid message - Unable to add attachment", "Attachment Error");
    return;
  }
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                     "All Files (*.*)|*.*|Text Files (*.txt)|*.txt||", this);
  if (dialog.DoModal() != IDOK) {
    MarkModified(this);
    return;
  }
  auto item = std::make_unique<CAttachItem>();
  item->method = ATTACH_BY_REF_RESOLVE;
  item->path = dialog.GetPathName();
  item->fileName = dialog.GetFileName();
  CString extension = dialog.GetFileExt();
  LPATTACH attach = nullptr;
  if (MapiFailed(GetScode(message_->CreateAttach(nullptr, 0, &item->number, &attach))) || !attach) {
    AttachBox(this, "Unable to create attachment", "Attach");
    return;
  }
  // Keeps at most three characters after the dot: "html" becomes ".htm", and a name without an
  // extension gives a lone ".".
  item->extension = "." + extension.Left(3);
  // The string values point straight into the item's own strings, so those must not change until
  // SetProps has returned.
  SPropValue props[5] = {};
  props[0].ulPropTag = PR_ATTACH_METHOD;
  props[0].Value.l = ATTACH_BY_REF_RESOLVE;
  props[1].ulPropTag = PR_RENDERING_POSITION;
  props[1].Value.l = -1;
  props[2].ulPropTag = PR_ATTACH_PATHNAME;
  props[2].Value.lpszA = const_cast<LPSTR>(static_cast<const char*>(item->path));
  props[3].ulPropTag = PR_ATTACH_FILENAME;
  props[3].Value.lpszA = const_cast<LPSTR>(static_cast<const char*>(item->fileName));
  props[4].ulPropTag = PR_ATTACH_EXTENSION;
  props[4].Value.lpszA = const_cast<LPSTR>(static_cast<const char*>(item->extension));
  LPSPropProblemArray problems = nullptr;
  SCODE sc = GetScode(attach->SetProps(5, props, &problems));
  // SetProps can succeed as a whole and still report single properties it could not set. The first
  // such problem then counts as the result, and the array has to be freed in either case.
  if (problems) {
    if (!MapiFailed(sc) && problems->cProblem) sc = problems->aProblem[0].scode;
    Mapi.freeBuffer(problems);
  }
  if (MapiFailed(sc)) {
    modal::ShowMessageBox(m_hWnd, "Unable to set attachment properties", "Attach", MB_OK);
    attach->Release();
    return;
  }
  // The attachment's properties reach the message only through SaveChanges, so it has to come
  // before the release.
  sc = GetScode(attach->SaveChanges(0));
  attach->Release();
  if (MapiFailed(sc)) return;
  int at = attachments_.AddString(item->fileName);
  if (at < 0) {
    // The message keeps no attachment the list does not show.
    message_->DeleteAttach(item->number, reinterpret_cast<ULONG_PTR>(m_hWnd), nullptr, 0);
    return;
  }
  // Moving the unique_ptr into the vector does not move the item, so this pointer stays valid
  // while the vector grows.
  attachments_.SetItemDataPtr(at, item.get());
  attachItems_.push_back(std::move(item));
  int none = attachments_.FindStringExact(-1, LoadedString(IDS_NONE));
  // The null data tells the "[None]" entry from an attached file that happens to have the same
  // name.
  if (none >= 0 && attachments_.GetItemDataPtr(none) == nullptr) attachments_.DeleteString(static_cast<UINT>(none));
  // The list is created without the sort style, so the new entry is the last one.
  attachments_.SetCurSel(attachments_.GetCount() - 1);
  MarkModified(this);
}

// Runs the options dialog for the chosen entry and applies a changed method or a removal to the
// message. After that the selection is set again, so that the list has one whatever the dialog
// did.
void CComposeFrame::OnAttachmentSelect() {
  int selected = attachments_.GetCurSel();
  if (selected < 0) return;
  auto* item = static_cast<CAttachItem*>(attachments_.GetItemDataPtr(selected));
  if (!item || item == reinterpret_cast<CAttachItem*>(CB_ERR)) return;  // "[None]"
  CString text;
  attachments_.GetLBText(selected, text);
  CAttachmentOptionsDlg dialog(item->fileName, item->method, this);
  INT_PTR result = dialog.DoModal();
  if (result == IDOK && dialog.method_ != item->method && message_) {
    LPATTACH attach = nullptr;
    // The item takes the new method only once the attachment has been opened for changes; if that
    // fails, the item keeps the old one.
    if (!MapiFailed(GetScode(message_->OpenAttach(item->number, nullptr, MAPI_MODIFY, &attach))) && attach) {
      item->method = dialog.method_;
      SPropValue method = {};
      method.ulPropTag = PR_ATTACH_METHOD;
      method.Value.l = item->method;
      attach->SetProps(1, &method, nullptr);
      attach->SaveChanges(0);
      attach->Release();
    }
  } else if (result == CAttachmentOptionsDlg::kDelete) {
    CString question = "Remove Attachment \"" + text + "\" From Message ?";
    if (modal::ShowMessageBox(m_hWnd, question, ProgramTitle(), MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
      // The message loses the attachment first, then the list its entry, and the item is freed
      // last, so no entry is left pointing to a freed item.
      if (message_) message_->DeleteAttach(item->number, reinterpret_cast<ULONG_PTR>(m_hWnd), nullptr, 0);
      attachments_.DeleteString(static_cast<UINT>(selected));
      attachItems_.erase(
          std::remove_if(attachItems_.begin(), attachItems_.end(),
                         [item](const std::unique_ptr<CAttachItem>& held) { return held.get() == item; }),
          attachItems_.end());
    }
  }
  // Removing the last of three entries leaves a count of 2 with selected still 2, so entry 1 is
  // chosen. Removing the only entry brings "[None]" back, with no item behind it.
  int count = attachments_.GetCount();
  if (count == 0) {
    attachments_.AddString(LoadedString(IDS_NONE));
    attachments_.SetCurSel(0);
  } else if (selected >= count) {
    attachments_.SetCurSel(count - 1);
  } else {
    attachments_.SetCurSel(selected);
  }
}

// Fills numbers with one value per listed attachment, in list order, which is the order
// RenumberAttachments reads them in. An attachment that could not be copied contributes its old
// number, so the later ones do not shift. The result is false only when one of the two messages is
// missing.
bool CComposeFrame::CopyAttachmentsTo(LPMESSAGE fresh, std::vector<ULONG>& numbers) {
  numbers.clear();
  if (!message_ || !fresh) return false;
  for (int i = 0; i < attachments_.GetCount(); ++i) {
    auto* item = static_cast<CAttachItem*>(attachments_.GetItemDataPtr(i));
    if (!item || item == reinterpret_cast<CAttachItem*>(CB_ERR)) continue;
    ULONG number = item->number;
    LPATTACH old = nullptr;
    if (MapiFailed(GetScode(message_->OpenAttach(item->number, nullptr, 0, &old))) || !old) {
      numbers.push_back(number);
      continue;
    }
    ULONG count = 0;
    LPSPropValue values = nullptr;
    if (!MapiFailed(GetScode(old->GetProps(nullptr, &count, &values))) && values) {
      std::vector<LPUNKNOWN> objects;
      for (ULONG v = 0; v < count; ++v) {
        // GetProps does not hand out object properties as usable values, so each one is opened
        // here and its pointer put into the array. One that cannot be opened keeps its id but gets
        // an error type.
        if (PROP_TYPE(values[v].ulPropTag) != PT_OBJECT) continue;
        LPUNKNOWN object = nullptr;
        if (MapiFailed(GetScode(old->OpenProperty(values[v].ulPropTag, &IID_IUnknown, 0, 0, &object))) || !object)
          values[v].ulPropTag = PROP_TAG(PT_ERROR, PROP_ID(values[v].ulPropTag));
        values[v].Value.lpunk = object;
        if (object) objects.push_back(object);
      }
      LPATTACH copy = nullptr;
      ULONG copyNumber = 0;
      if (!MapiFailed(GetScode(fresh->CreateAttach(nullptr, 0, &copyNumber, &copy))) && copy) {
        number = copyNumber;
        copy->SetProps(count, values, nullptr);
        copy->SaveChanges(0);
        copy->Release();
      }
      // The objects are released only now because SetProps reads them through the array.
      for (LPUNKNOWN object : objects) object->Release();
      Mapi.freeBuffer(values);
    }
    old->Release();
    numbers.push_back(number);
  }
  return true;
}

// Walks the list just as CopyAttachmentsTo does, skipping entries without an item and using up no
// number for them. It stops at the end of the shorter side.
void CComposeFrame::RenumberAttachments(const std::vector<ULONG>& numbers) {
  size_t next = 0;
  for (int i = 0; i < attachments_.GetCount() && next < numbers.size(); ++i) {
    auto* item = static_cast<CAttachItem*>(attachments_.GetItemDataPtr(i));
    if (item && item != reinterpret_cast<CAttachItem*>(CB_ERR)) item->number = numbers[next++];
  }
}

// List entries still hold plain pointers to the items, so their data must not be read after this.
void CComposeFrame::FreeAttachments() { attachItems_.clear(); }
