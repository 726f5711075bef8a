// CAttachmentList: the attachment list of a window that shows a received or stored message. The window
// hosts it beside its drop-down list (a CDropListCombo): it calls Load at the end of loading a message, Free
// before it holds another message and when it is destroyed, and OnSelect when the list's selection changes.
// The items live until the next Load or Free; their temporary files are deleted with them.
#pragma once

#include <memory>
#include <vector>

#include "attachment_item.h"

class CAttachmentList {
 public:
  ~CAttachmentList() { Free(); }

  // Refills the list from the message's attachment table: "[None]" while it has no attachment.
  void Load(CComboBox& list, LPMESSAGE message);
  void Free() { items_.clear(); }
  // Opens the chosen attachment and runs the viewer for it; the list is disabled meanwhile.
  void OnSelect(CComboBox& list, CWnd* window, LPMESSAGE message);

  size_t Count() const { return items_.size(); }
  CAttachItem* Item(size_t index) { return index < items_.size() ? items_[index].get() : nullptr; }

 private:
  std::vector<std::unique_ptr<CAttachItem>> items_;
};

// Opens the item's attachment of the message and gets its file ready to be shown (a temporary file of the
// data the message holds, or the file it names when that lies in the engine's part folder); the boxes of a
// failure have been shown when it answers FALSE. An item opened once is not opened again.
BOOL OpenAttachment(CAttachItem& item, LPMESSAGE message);
