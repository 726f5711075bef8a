#include <vector>

#include "test_program.h"

namespace {

class UpdateUi : public MdiProgram {};

bool ButtonDisabled(CToolBar& bar, UINT id) {
  return (bar.GetButtonStyle(bar.CommandToIndex(id)) & TBBS_DISABLED) != 0;
}

TEST_F(UpdateUi, IdleTimeEnablesAndDisablesToolbarButtonsByTheirHandlers) {
  CTestApp& app = TestApp();
  EXPECT_TRUE(app.OnIdle(0));  // the framework's idle work wants more time after the update pass
  EXPECT_FALSE(ButtonDisabled(frame->toolBar, ID_CMD_TOGGLED));
  EXPECT_TRUE(ButtonDisabled(frame->toolBar, ID_CMD_NOBODY));  // no handler anywhere on the route
  EXPECT_FALSE(ButtonDisabled(frame->toolBar, ID_CMD_MAIN));
  frame->toggledEnabled = FALSE;
  app.OnIdle(0);
  EXPECT_TRUE(ButtonDisabled(frame->toolBar, ID_CMD_TOGGLED));
  frame->toggledEnabled = TRUE;
  app.OnIdle(0);
  EXPECT_FALSE(ButtonDisabled(frame->toolBar, ID_CMD_TOGGLED));
  EXPECT_FALSE(app.OnIdle(1));
}

TEST_F(UpdateUi, RunDoesTheIdleWorkAndEndsWithTheQuitCode) {
  frame->toggledEnabled = FALSE;
  // The timer quits once the idle pass has disabled the button; on a loaded machine its first tick can come
  // before Run ever found the queue empty, so it waits for a later tick rather than quitting first.
  static CToolBar* bar;
  static int ticks;
  bar = &frame->toolBar;
  ticks = 0;
  ::SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR id, DWORD) {
    bool idleRan = ButtonDisabled(*bar, ID_CMD_TOGGLED);
    if (!idleRan && ++ticks < 250) return;
    ::KillTimer(nullptr, id);
    ::PostQuitMessage(idleRan ? 5 : 6);
  });
  EXPECT_EQ(TestApp().Run(), 5) << "the idle pass never ran";
}

TEST_F(UpdateUi, StatusIndicatorsFollowTheKeyboardState) {
  BYTE state[256] = {};
  state[VK_NUMLOCK] = 1;
  ::SetKeyboardState(state);
  TestApp().OnIdle(0);
  UINT id, style;
  int width;
  frame->statusBar.GetPaneInfo(frame->statusBar.CommandToIndex(ID_INDICATOR_NUM), id, style, width);
  EXPECT_FALSE(style & SBPS_DISABLED);
  frame->statusBar.GetPaneInfo(frame->statusBar.CommandToIndex(ID_INDICATOR_CAPS), id, style, width);
  EXPECT_TRUE(style & SBPS_DISABLED);
  EXPECT_STREQ(frame->statusBar.GetPaneText(1), "CAP");
  EXPECT_STREQ(frame->statusBar.GetPaneText(3), "SCRL");
  ::SetKeyboardState(std::vector<BYTE>(256, 0).data());
}

TEST_F(UpdateUi, PopupMenuItemsAreUpdatedWhenTheMenuOpens) {
  ASSERT_NE(NewNote(), nullptr);
  CMenu* popup = CMenu::FromHandle(::GetSubMenu(frame->MDIGetActive()->m_hMenuShared, 0));
  frame->toggledEnabled = FALSE;
  frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->m_hMenu), MAKELPARAM(0, FALSE));
  EXPECT_TRUE(popup->GetMenuState(ID_CMD_TOGGLED, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_TRUE(popup->GetMenuState(ID_CMD_NOBODY, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(popup->GetMenuState(ID_CMD_MAIN, MF_BYCOMMAND) & MF_GRAYED);
  frame->toggledEnabled = TRUE;
  frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->m_hMenu), MAKELPARAM(0, FALSE));
  EXPECT_FALSE(popup->GetMenuState(ID_CMD_TOGGLED, MF_BYCOMMAND) & MF_GRAYED);
}

}  // namespace
