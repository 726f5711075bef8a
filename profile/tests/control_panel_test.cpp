// What the Control Panel asks the applet before a double click: one applet, named by either inquiry.
#include <windows.h>
#include <cpl.h>

#include <cstring>

#include "applet_folder.h"

namespace {

using ControlPanelTest = AppletFolder;

std::string Text(HMODULE module, UINT id) {
  char text[128] = "";
  LoadStringA(module, id, text, sizeof text);
  return text;
}

TEST_F(ControlPanelTest, OneAppletNamedByEitherInquiry) {
  HWND panel = GetDesktopWindow();
  EXPECT_EQ(cplApplet_(panel, CPL_INIT, 0, 0), 1);
  EXPECT_EQ(cplApplet_(panel, CPL_GETCOUNT, 0, 0), 1);

  CPLINFO info{};
  EXPECT_EQ(cplApplet_(panel, CPL_INQUIRE, 0, reinterpret_cast<LPARAM>(&info)), 0);
  EXPECT_EQ(info.idIcon, 102);
  EXPECT_EQ(Text(applet_, info.idName), "Mail Corvan Messaging Subsystem");
  EXPECT_EQ(Text(applet_, info.idInfo), "Configures Quillan Messaging Subsystem");

  // A control panel may hand over a record of the wide form's size; the answer says by its size which it is.
  union {
    NEWCPLINFOA narrow;
    NEWCPLINFOW wide;
  } record;
  std::memset(&record, 0x55, sizeof record);
  record.wide.dwSize = sizeof(NEWCPLINFOW);
  EXPECT_EQ(cplApplet_(panel, CPL_NEWINQUIRE, 0, reinterpret_cast<LPARAM>(&record)), 0);
  EXPECT_EQ(record.narrow.dwSize, sizeof(NEWCPLINFOA));
  EXPECT_STREQ(record.narrow.szName, "Mail Corvan Messaging Subsystem");
  EXPECT_STREQ(record.narrow.szInfo, "Configures Quillan Messaging Subsystem");
  EXPECT_NE(record.narrow.hIcon, nullptr);
  EXPECT_EQ(record.narrow.dwHelpContext, 0x55555555u);  // left as it was
  EXPECT_EQ(static_cast<unsigned char>(record.narrow.szHelpFile[0]), 0x55);

  EXPECT_EQ(cplApplet_(panel, CPL_STOP, 0, 0), 0);
  EXPECT_EQ(cplApplet_(panel, CPL_EXIT, 0, 0), 0);
}

}  // namespace
