#include "fx_cmdtarget.h"

#include "fx_menu.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {
const FxMsgMapEntry kNoEntries[] = {{0, 0, 0, 0, FxSig_end, nullptr}};
const FxMsgMap kRootMap = {nullptr, kNoEntries};
int g_waitCursorCount = 0;
HCURSOR g_cursorBeforeWait = nullptr;
}  // namespace

const FxMsgMap* CCmdTarget::GetThisMessageMap() { return &kRootMap; }
const FxMsgMap* CCmdTarget::GetMessageMap() const { return &kRootMap; }

const FxMsgMapEntry* CCmdTarget::FindEntry(const FxMsgMap* map, UINT message, UINT code, UINT id) {
  for (; map; map = map->base ? map->base() : nullptr) {
    for (const FxMsgMapEntry* entry = map->entries; entry->sig != FxSig_end; ++entry) {
      if (entry->message == message && entry->code == code && id >= entry->id && id <= entry->lastId) return entry;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) {
  const FxMsgMapEntry* entry = FindEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(code), id);
  if (!entry) return FALSE;
  if (probe) return *probe = TRUE;
  if (code == CN_UPDATE_COMMAND_UI) {
    auto* state = static_cast<CCmdUI*>(extra);
    state->m_bContinueRouting = FALSE;
    FxDispatch(this, *entry, WM_COMMAND, id, reinterpret_cast<LPARAM>(state));
    return !state->m_bContinueRouting;
  }
  FxDispatch(this, *entry, WM_COMMAND, id, 0);
  return TRUE;
}

// The wait cursor nests: the arrow comes back when the last user ends.
void CCmdTarget::BeginWaitCursor() {
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (g_waitCursorCount++ == 0) g_cursorBeforeWait = previous;
}

void CCmdTarget::EndWaitCursor() {
  if (g_waitCursorCount > 0 && --g_waitCursorCount == 0) SetCursor(g_cursorBeforeWait);
}

void CCmdTarget::RestoreWaitCursor() {
  if (g_waitCursorCount > 0) SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void CCmdUI::Enable(BOOL on) {
  if (m_pMenu) m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check) {
  if (m_pMenu) m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(const char* text) {
  if (!m_pMenu) return;
  UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
  m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  m_bEnableChanged = FALSE;
  BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  if (disableIfNoHandler && !m_bEnableChanged) {
    BOOL found = FALSE;
    target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &found);
    Enable(found);
  }
  return handled;
}
