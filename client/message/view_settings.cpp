/*
 * Holds the view's shared settings object and moves fonts between a LOGFONTA and a section of the
 * settings file. Saving compares the font with the copy last saved and writes only what differs.
 */
#include "view_settings.h"

#include "settings_file.h"

ViewSettings TheViewSettings;

void LoadViewFont(const char* section, LOGFONTA& font) {
  font = LOGFONTA();
  int height = ReadSettingInt(section, "Height", 10);
  // A height of 0 means that no font is chosen: the structure stays all zero and the other values
  // are not read.
  if (height == 0) return;
  font.lfHeight = height;
  font.lfWeight = ReadSettingInt(section, "Weight", 400);
  font.lfItalic = static_cast<BYTE>(ReadSettingInt(section, "Italic", 0));
  font.lfUnderline = static_cast<BYTE>(ReadSettingInt(section, "Underline", 0));
  font.lfPitchAndFamily = static_cast<BYTE>(ReadSettingInt(section, "PitchAndFamily", 1));
  // 32 is the size of lfFaceName, so a longer name is cut to 31 characters and the terminator.
  lstrcpynA(font.lfFaceName, ReadSettingString(section, "FaceName", "System"), 32);
}

void SaveViewFont(const char* section, const LOGFONTA& font, LOGFONTA& saved) {
  if (font.lfHeight != saved.lfHeight) WriteSettingInt(section, "Height", font.lfHeight);
  if (font.lfHeight != 0) {
    if (font.lfWeight != saved.lfWeight) WriteSettingInt(section, "Weight", font.lfWeight);
    if (font.lfItalic != saved.lfItalic) WriteSettingInt(section, "Italic", font.lfItalic);
    if (font.lfUnderline != saved.lfUnderline) WriteSettingInt(section, "Underline", font.lfUnderline);
    if (font.lfPitchAndFamily != saved.lfPitchAndFamily)
      WriteSettingInt(section, "PitchAndFamily", font.lfPitchAndFamily);
    if (lstrcmpA(font.lfFaceName, saved.lfFaceName) != 0) WriteSettingString(section, "FaceName", font.lfFaceName);
  }
  saved = font;
}
