// Records the message windows share: the reference of a message shown in a list and a read window, and the
// five header texts of a message window.
#pragma once

#include "framework.h"

#include <windows.h>

struct CMessageRef {
  HWND listWindow = nullptr;
  HWND readWindow = nullptr;
  CString subject;
  CString text2;
  CString text3;
  WORD hasNext = 0;
  WORD hasPrevious = 0;
  WORD flag3 = 0;
  DWORD_PTR value = 0;  // the reader value: a read window's document
};

// From, To, Cc, Subject, Date: the order in which the page-setup tokens read them.
struct CHeaderFields {
  CString from;
  CString to;
  CString cc;
  CString subject;
  CString date;
};
