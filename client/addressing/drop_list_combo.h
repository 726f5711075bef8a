// CDropListCombo: the drop-down list of a message window's attachments or signatures. Typed characters are
// dropped, F1 reaches the window's help, and the delete commands stop here while it has the focus, so that
// Delete typed in the list deletes no message.
#pragma once

#include "framework.h"

class CDropListCombo : public CComboBox {
 public:
  void OnChar(UINT ch, UINT repeat, UINT flags) {}
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnDeleteCommand() {}
  void OnUpdateDeleteCommand(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }

  DECLARE_MESSAGE_MAP()
};
