// Names of signature and form files as the dialogs accept them (8.3 DOS names), and DOS device names.
#pragma once

#include <string>

// Refusal texts (string ids) of a name check.
const unsigned kNoNameGiven = 4410;
const unsigned kInvalidExtension = 4412;
const unsigned kNameTooLong = 4414;
const unsigned kNoExtensionAllowed = 4416;
const unsigned kInvalidCharacterInName = 4418;

struct FileNameVerdict {
  unsigned textId = 0;  // 0: accepted
  int number = 0;       // the call-site number of the warning box that reports it
};

// Trims leading and trailing blanks from `text` in place, then checks it.
FileNameVerdict CheckFileName(std::string& text, bool extensionAllowed);

// True when the last part of the path names a DOS device (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CLOCK$),
// with or without an extension, in any letter case.
bool NamesDosDevice(const std::string& path);
