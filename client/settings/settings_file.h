// The client settings file CORVANUI.INI (SettingsFile): every read goes to the file, every write creates the
// file and the section when needed. A missing file or key gives the default; failed writes are not reported.
#pragma once

#include <windows.h>

#include "entry_id.h"
#include "framework.h"

CString ReadSettingString(const char* section, const char* key, const char* defaultText);
// The default when the key is missing or empty; otherwise its leading decimal digits (none gives 0).
int ReadSettingInt(const char* section, const char* key, int defaultValue);
BOOL WriteSettingString(const char* section, const char* key, const char* text);
BOOL WriteSettingInt(const char* section, const char* key, int value);
void DeleteSetting(const char* section, const char* key);

// A placement text of ten numbers fills `placement` (its length set for this system); anything else leaves it
// untouched and gives FALSE.
BOOL ReadWindowPlacement(const char* section, const char* key, WINDOWPLACEMENT* placement);
void WriteWindowPlacement(const char* section, const char* key, const WINDOWPLACEMENT& placement);

// A well-formed identifier text, or else a copy of the default.
CEntryID& ReadEntryIDSetting(CEntryID& out, const char* section, const char* key, ULONG defaultLength,
                             const void* defaultBytes);
void WriteEntryIDSetting(const char* section, const char* key, ULONG length, const void* bytes);
