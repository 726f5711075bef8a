// The client's boxes. A fault box names its source module (a string of the module-name list) and a number
// that marks the call site; questions and notes carry the program title.
#pragma once

#include "framework.h"

void ErrorBox(UINT textId, UINT moduleId, int number);
void WarningBox(UINT textId, UINT moduleId, int number);
void ErrorBoxText(const char* text, UINT moduleId, int number);
int ConfirmBox(UINT textId);           // IDOK or IDCANCEL
int ConfirmBoxText(const char* text);  // IDOK or IDCANCEL
void InfoBox(UINT textId);
// The dialog CONFIRM_BOX at a screen position: 1 (OK) or 2 (Cancel).
int ConfirmDialog(UINT textId, int x, int y);

// "Error %d, in module %s" and "Warning %d, in module %s".
CString FaultCaption(bool error, UINT moduleId, int number);
CString ProgramTitle();
