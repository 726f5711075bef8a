#include "mailbox_state.h"

#include <cstring>

#include "settings_file.h"

LOGFONTA MStoreFont = {};
int TreeItemHeight = 0;
int TreeAverageWidth = 0;
int TreeExternalLeading = 0;
LOGFONTA MesslistFont = {};
int ListItemHeight = 0;

void LoadFontSettings(const char* section, LOGFONTA& font) {
  font = LOGFONTA{};
  font.lfHeight = ReadSettingInt(section, "Height", 10);
  font.lfWeight = ReadSettingInt(section, "Weight", 400);
  font.lfItalic = static_cast<BYTE>(ReadSettingInt(section, "Italic", 0));
  font.lfUnderline = static_cast<BYTE>(ReadSettingInt(section, "Underline", 0));
  font.lfPitchAndFamily = static_cast<BYTE>(ReadSettingInt(section, "PitchAndFamily", 49));
  CString face = ReadSettingString(section, "FaceName", "System");
  std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
  font.lfFaceName[sizeof font.lfFaceName - 1] = 0;
}

void SaveFontSettings(const char* section, const LOGFONTA& font) {
  WriteSettingInt(section, "Height", font.lfHeight);
  WriteSettingInt(section, "Weight", font.lfWeight);
  WriteSettingInt(section, "Italic", font.lfItalic);
  WriteSettingInt(section, "Underline", font.lfUnderline);
  WriteSettingInt(section, "PitchAndFamily", font.lfPitchAndFamily);
  WriteSettingString(section, "FaceName", font.lfFaceName);
}

void LoadMesslistFont(const char* section) { LoadFontSettings(section, MesslistFont); }

void SaveMesslistFont(const char* section, int itemHeight) {
  SaveFontSettings(section, MesslistFont);
  WriteSettingInt(section, "messlist_font_height", itemHeight);
}

// Nothing to save when no list was ever made: the font was never read.
void SaveMesslistFontAtExit() {
  if (ListItemHeight > 0) SaveMesslistFont("MesslistFont", ListItemHeight);
}

int MeasureFont(HWND window, HFONT font, int* averageWidth, int* externalLeading) {
  HDC dc = ::GetDC(window);
  HGDIOBJ old = ::SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  ::GetTextMetricsA(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(window, dc);
  if (averageWidth) *averageWidth = metrics.tmAveCharWidth;
  if (externalLeading) *externalLeading = metrics.tmExternalLeading;
  return metrics.tmHeight;
}
