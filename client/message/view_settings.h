// The text views' client-wide settings: display font, printer font, tab-stop width and word-wrap default,
// each with the copy taken when it was loaded (saving writes only what differs), and the file dialogs'
// remembered paths and extensions.
#pragma once

#include <windows.h>

#include "framework.h"

struct ViewSettings {
  LOGFONTA displayFont = {}, displayFontSaved = {};
  LOGFONTA printerFont = {}, printerFontSaved = {};  // height 0: no printer font
  int tabStops = 32, tabStopsSaved = 32;             // dialog units, four to a character
  int wordWrap = 1, wordWrapSaved = 1;
  BOOL loaded = FALSE;
  CString saveAsExtension = "txt", saveAsPath = "c:\\";
  CString insertExtension = "txt", insertPath = "c:\\";
};

extern ViewSettings TheViewSettings;

// One font section of the settings file. A Height of 0 leaves the font unset (all zero).
void LoadViewFont(const char* section, LOGFONTA& font);
// Writes Height when it differs from the copy; when it is not 0, also each other key that differs. The copy
// then takes the working value.
void SaveViewFont(const char* section, const LOGFONTA& font, LOGFONTA& saved);
