// The local character mapping: loaded from CHARSET.<language> in the program's directory; each routine leaves
// its text alone while LocalMappingOn is 0.
#pragma once

#include <cstddef>

#include "framework.h"

void LoadCharsetMapping();
void ToLocalCharset(char* text, size_t length);
void ToLocalCharset(CString& text);
void MapStringToLocal(char* text);
void FromLocalCharset(char* text, size_t length);
void FromLocalCharset(CString& text);
