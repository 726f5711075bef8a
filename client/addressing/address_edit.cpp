#include "address_edit.h"

#include "typed_text.h"

BEGIN_MESSAGE_MAP(CAddressEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

void SendHelpKeyToParent(CWnd* control) {
  if (CWnd* parent = control->GetParent()) parent->SendMessage(WM_KEYDOWN, VK_F1, 0);
}

BOOL CAddressEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("EDIT", nullptr, style, rect, parent, id);
}

CRecipientFocusOwner* CAddressEdit::FocusOwner() const {
  if (ownerKind_ != kInCompose) return nullptr;
  return dynamic_cast<CRecipientFocusOwner*>(GetParentFrame());
}

void CAddressEdit::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_F1) SendHelpKeyToParent(this);
  Default();
}

void CAddressEdit::OnChar(UINT ch, UINT, UINT) {
  if (ch == '\t' || ch == '\r') {
    if (CRecipientFocusOwner* owner = FocusOwner()) {
      owner->CycleFocus(controlId_, ::GetKeyState(VK_SHIFT) < 0 ? kFocusBackward : kFocusForward);
      return;
    }
  }
  if (ch != ',') {
    Default();
    return;
  }
  ::MessageBeep(0);
  CString text;
  GetWindowText(text);
  int start = 0, end = 0;
  GetSel(start, end);
  TypedSeparator typed = TypeRecipientSeparator(text.str(), static_cast<size_t>(start), static_cast<size_t>(end));
  SetWindowText(typed.text.c_str());
  SetSel(static_cast<int>(typed.caret), static_cast<int>(typed.caret));
}

int CAddressEdit::OnMouseActivate(CWnd*, UINT, UINT) {
  if (CRecipientFocusOwner* owner = FocusOwner()) owner->SetFocusId(controlId_);
  return MA_ACTIVATE;
}
