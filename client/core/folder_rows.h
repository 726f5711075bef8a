// The folder tree's rows: each row's text is the folder's depth as one digit, an open marker and the folder's
// name, with no separator; a folder's path is built from the rows above it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A display name is copied into a buffer of this size before it is cut.
const size_t kFolderNameBuffer = 120;
// The marker is the open list window's handle as eight hexadecimal digits, or all zeros when none is open.
const size_t kOpenMarkerLength = 8;

// The part of a display name after its last backslash or blank (one that stands first does not count), at
// most 119 characters of the display name taken.
std::string FolderRowName(const std::string& displayName);
// "00000000" for none, else the handle's 32 significant bits in lower-case hexadecimal.
std::string OpenMarker(uintptr_t window);
std::string FolderRowText(int depth, uintptr_t openWindow, const std::string& name);

struct FolderRow {
  int depth = 0;
  bool open = false;
  std::string marker;
  std::string name;
};
FolderRow ParseFolderRow(const std::string& text);

// The text a search for a closed folder of this depth and name starts with ("1" "00000000" "IN-TRAY").
std::string ClosedFolderRowPrefix(int depth, const std::string& name);

// "\IN-TRAY" for a folder at depth 1 under the unnamed root: the row's name, and in front of it the name and a
// backslash of each row above whose depth is smaller than any seen so far, up to the first row of depth 0.
std::string FolderPath(const std::vector<std::string>& rowTexts, size_t row);
