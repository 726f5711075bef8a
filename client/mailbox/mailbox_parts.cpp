#include "mailbox_parts.h"

#include "local_mapping.h"
#include "mailbox_state.h"
#include "message_list_readers.h"
#include "store_window.h"

void AddMailboxParts(ClientParts& parts) {
  parts.newStoreWindow = []() -> CStoreWindowBase* { return new CMStoreWindow; };
  parts.loadLocalMapping = LoadCharsetMapping;
  parts.saveSettings.push_back(SaveMesslistFontAtExit);
  // Deleting and filing messages on behalf of read windows.
  UseReadWindowLinks();
}
