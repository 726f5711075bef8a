// The mailbox's program-wide values: the folder tree's font and measures, and the message lists' shared font
// and item height.
#pragma once

#include <windows.h>

extern LOGFONTA MStoreFont;
extern int TreeItemHeight;
extern int TreeAverageWidth;
extern int TreeExternalLeading;

extern LOGFONTA MesslistFont;
extern int ListItemHeight;

// A font description of the settings file: Height, Weight, Italic, Underline, PitchAndFamily and FaceName,
// with their defaults (10, 400, 0, 0, 49, "System"); every other field 0.
void LoadFontSettings(const char* section, LOGFONTA& font);
void SaveFontSettings(const char* section, const LOGFONTA& font);

// The list font's section, written at exit with the program-wide item height.
void LoadMesslistFont(const char* section);
void SaveMesslistFont(const char* section, int itemHeight);
void SaveMesslistFontAtExit();

// The text height of a font (and its average width and leading), as the windows take their item heights.
int MeasureFont(HWND window, HFONT font, int* averageWidth = nullptr, int* externalLeading = nullptr);
