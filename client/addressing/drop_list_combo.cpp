#include "drop_list_combo.h"

#include "address_edit.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CDropListCombo, CComboBox)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_COMMAND(ID_DELETE, OnDeleteCommand)
ON_COMMAND(ID_DELETE_MESSAGES, OnDeleteCommand)
ON_UPDATE_COMMAND_UI(ID_DELETE, OnUpdateDeleteCommand)
ON_UPDATE_COMMAND_UI(ID_DELETE_MESSAGES, OnUpdateDeleteCommand)
END_MESSAGE_MAP()

void CDropListCombo::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_F1) SendHelpKeyToParent(this);
  Default();
}
