// What the text view asks of other parts of the program, filled in by the program: the page header and
// footer texts of a print run and the Set Tab Stops dialog. While one is empty the view goes without it:
// pages print with no header and footer, and the Set Tab Stops command stays disabled.
#pragma once

#include <ctime>

#include "framework.h"
#include "message_records.h"

struct FrameViewServices {
  // The header (or footer) text of page `page` of the document named `pathName` (its path, or its title
  // when it has none), printed at `printTime`, from the window's header record.
  using PageTextFormatter = void (*)(CString& text, int page, const char* pathName, time_t printTime,
                                     const CHeaderFields& fields);
  PageTextFormatter formatHeader = nullptr;
  PageTextFormatter formatFooter = nullptr;
  // The Set Tab Stops dialog, opened with a width in characters: the new width on OK, -1 on Cancel.
  int (*askTabStops)(CWnd* parent, int characters) = nullptr;
};

extern FrameViewServices ViewServices;
