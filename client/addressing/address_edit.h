// CAddressEdit: the edit control of a recipient list (a compose window's To and Cc, the compose options'
// Bcc and Reply To). A typed ',' becomes the separator ';'; in a compose window Tab and Enter move the
// window's focus and a click makes this edit the window's focus.
#pragma once

#include "focus_moves.h"
#include "framework.h"

// What a message window that holds recipient edits answers to them; its frame implements it.
class CRecipientFocusOwner {
 public:
  virtual void CycleFocus(UINT fromId, int code) = 0;
  virtual void SetFocusId(UINT id) = 0;

 protected:
  ~CRecipientFocusOwner() = default;
};

class CAddressEdit : public CEdit {
 public:
  static constexpr UINT kInCompose = 90;
  static constexpr UINT kInOptions = 0;

  explicit CAddressEdit(UINT ownerKind) : ownerKind_(ownerKind) {}

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnChar(UINT ch, UINT repeat, UINT flags);
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);

  UINT controlId_ = 0;  // stored by the owner after creating the control

 private:
  CRecipientFocusOwner* FocusOwner() const;
  UINT ownerKind_;
  DECLARE_MESSAGE_MAP()
};

// Sends a key-down F1 to the control's parent, where the window's help answers it.
void SendHelpKeyToParent(CWnd* control);
