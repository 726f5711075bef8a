#include "folder_rows.h"

#include <cstdio>

std::string FolderRowName(const std::string& displayName) {
  std::string name = displayName.substr(0, kFolderNameBuffer - 1);
  size_t cut = name.find_last_of("\\ ");
  if (cut != std::string::npos && cut >= 1) return name.substr(cut + 1);
  return name;
}

std::string OpenMarker(uintptr_t window) {
  char text[kOpenMarkerLength + 1];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(window & 0xFFFFFFFFu));
  return text;
}

std::string FolderRowText(int depth, uintptr_t openWindow, const std::string& name) {
  return std::string(1, static_cast<char>('0' + depth)) + OpenMarker(openWindow) + name;
}

FolderRow ParseFolderRow(const std::string& text) {
  FolderRow row;
  if (text.empty()) return row;
  row.depth = text[0] - '0';
  row.marker = text.substr(1, kOpenMarkerLength);
  row.open = row.marker.find_first_not_of('0') != std::string::npos;
  if (text.size() > 1 + kOpenMarkerLength) row.name = text.substr(1 + kOpenMarkerLength);
  return row;
}

std::string ClosedFolderRowPrefix(int depth, const std::string& name) { return FolderRowText(depth, 0, name); }

std::string FolderPath(const std::vector<std::string>& rowTexts, size_t row) {
  if (row >= rowTexts.size()) return "";
  FolderRow start = ParseFolderRow(rowTexts[row]);
  std::string path = start.name;
  int smallest = start.depth;
  for (size_t above = row; above-- > 0 && smallest > 0;) {
    FolderRow r = ParseFolderRow(rowTexts[above]);
    if (r.depth >= smallest) continue;
    path = r.name + "\\" + path;
    smallest = r.depth;
  }
  return path;
}
