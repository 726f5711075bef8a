#include "list_operations.h"

#include "client_state.h"
#include "main_window.h"
#include "message_entry.h"
#include "window_helpers.h"

std::vector<int> SelectedLines(const CListBox& list) {
  int count = list.GetSelCount();
  std::vector<int> lines(count > 0 ? static_cast<size_t>(count) : 0);
  if (lines.empty()) return lines;
  int got = list.GetSelItems(count, lines.data());
  lines.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return lines;
}

void ShowStatus(UINT textId) {
  if (TheMainWindow) TheMainWindow->SetStatusText(textId);
}

CPoint BesideMainWindow(int offsetX, int offsetY) {
  CRect frame = TheMainWindow ? WindowRectOf(TheMainWindow) : CRect(0, 0, 0, 0);
  return CPoint(frame.left + offsetX, frame.top + offsetY);
}

std::string EntryIdBytes(const CMessageEntry* entry) {
  if (!entry || !entry->EntryId()) return std::string();
  return std::string(reinterpret_cast<const char*>(entry->EntryId()), entry->EntryIdLength());
}
