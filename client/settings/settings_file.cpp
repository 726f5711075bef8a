/*
 * Wraps the Windows private-profile calls so that the client reads and writes its settings as
 * strings, integers, window placements and entry identifiers. Placements and identifiers travel as
 * a single line of text: the writers format them and pass the line to WriteSettingString, the
 * readers fetch it with ReadSettingString and parse it. A text that does not parse is treated like
 * a missing key. Nothing is cached between calls, so a write is seen by the next read.
 */
#include "settings_file.h"

#include "client_state.h"
#include "placement_text.h"

namespace {
// Counts the terminating zero: a stored value longer than 199 characters comes back cut to 199,
// also when it is a placement or an identifier.
const DWORD kTextBuffer = 200;
const DWORD kIntBuffer = 50;
}  // namespace

CString ReadSettingString(const char* section, const char* key, const char* defaultText) {
  char text[kTextBuffer];
  ::GetPrivateProfileStringA(section, key, defaultText ? defaultText : "", text, sizeof text, SettingsFile);
  return CString(text);
}

int ReadSettingInt(const char* section, const char* key, int defaultValue) {
  char text[kIntBuffer];
  ::GetPrivateProfileStringA(section, key, "", text, sizeof text, SettingsFile);
  // Makes a key with nothing after its equals sign count as missing; the buffer is used for this
  // test only, so a cut value does no harm.
  if (!text[0]) return defaultValue;
  return static_cast<int>(::GetPrivateProfileIntA(section, key, defaultValue, SettingsFile));
}

// A null `text` removes the key instead of storing an empty value.
BOOL WriteSettingString(const char* section, const char* key, const char* text) {
  return ::WritePrivateProfileStringA(section, key, text, SettingsFile);
}

BOOL WriteSettingInt(const char* section, const char* key, int value) {
  CString text;
  text.Format("%i", value);
  return WriteSettingString(section, key, text);
}

// The null value is what removes the key. `key` itself must not be null, since the profile call
// would then remove the whole section.
void DeleteSetting(const char* section, const char* key) {
  ::WritePrivateProfileStringA(section, key, nullptr, SettingsFile);
}

BOOL ReadWindowPlacement(const char* section, const char* key, WINDOWPLACEMENT* placement) {
  PlacementFields fields;
  // The temporary CString lives until the whole condition is evaluated, so the pointer stays valid
  // while the text is parsed.
  if (!ParsePlacement(ReadSettingString(section, key, "").str(), fields)) return FALSE;
  placement->length = sizeof(WINDOWPLACEMENT);
  placement->flags = fields.flags;
  placement->showCmd = fields.showCmd;
  placement->ptMinPosition = {fields.minX, fields.minY};
  placement->ptMaxPosition = {fields.maxX, fields.maxY};
  placement->rcNormalPosition = {fields.left, fields.top, fields.right, fields.bottom};
  return TRUE;
}

void WriteWindowPlacement(const char* section, const char* key, const WINDOWPLACEMENT& placement) {
  PlacementFields fields;
  fields.flags = placement.flags;
  fields.showCmd = placement.showCmd;
  fields.minX = placement.ptMinPosition.x;
  fields.minY = placement.ptMinPosition.y;
  fields.maxX = placement.ptMaxPosition.x;
  fields.maxY = placement.ptMaxPosition.y;
  fields.left = placement.rcNormalPosition.left;
  fields.top = placement.rcNormalPosition.top;
  fields.right = placement.rcNormalPosition.right;
  fields.bottom = placement.rcNormalPosition.bottom;
  WriteSettingString(section, key, FormatPlacement(fields).c_str());
}

CEntryID& ReadEntryIDSetting(CEntryID& out, const char* section, const char* key, ULONG defaultLength,
                             const void* defaultBytes) {
  CString text = ReadSettingString(section, key, "");
  // Assign runs after a failed parse too, so `out` does not depend on what the parser may have
  // left in it.
  if (text.IsEmpty() || !ParseEntryIdText(text.str(), out)) out.Assign(defaultBytes, defaultLength);
  return out;
}

void WriteEntryIDSetting(const char* section, const char* key, ULONG length, const void* bytes) {
  WriteSettingString(section, key, EntryIdText(bytes, length).c_str());
}
