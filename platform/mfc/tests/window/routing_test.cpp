/*
 * Checks which handler a message, a control notification or a command reaches. Small probe windows
 * append to a log string, and comparing the whole string checks the order and the absence of extra
 * calls as well as the choice. The routing tests use the sample MDI windows instead, whose classes
 * write to the shared RouteLog. There the commands go to the main frame, by message, accelerator
 * or toolbar click, and the log tells who took them.
 */
#include <new>
#include <vector>

#include "test_program.h"

namespace {

// A window of its own class with a base and a derived map: the derived entries win, the base's fill in.
class CBaseProbe : public CWnd {
 public:
  void OnSize(UINT type, int cx, int cy) { log += "base size;"; }
  LRESULT OnPing(WPARAM w, LPARAM l) {
    log += "base ping;";
    return 1;
  }
  std::string log;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseProbe, CWnd)
ON_WM_SIZE()
ON_MESSAGE(WM_APP + 1, OnPing)
END_MESSAGE_MAP()

class CDerivedProbe : public CBaseProbe {
 public:
  int OnCreate(LPCREATESTRUCTA cs) {
    log += "create;";
    // The base has the last word on creation: an answer of -1 would end it.
    return CWnd::OnCreate(cs);
  }
  LRESULT OnPing(WPARAM w, LPARAM l) {
    log += "derived ping " + std::to_string(w) + ";";
    return 7;
  }
  void OnCommandA() { log += "command;"; }
  DECLARE_MESSAGE_MAP()
};
// The ping is in both maps and the size entry only in the base one, so a ping of 5 logs "derived
// ping 5;" while a resize logs "base size;".
BEGIN_MESSAGE_MAP(CDerivedProbe, CBaseProbe)
ON_WM_CREATE()
ON_MESSAGE(WM_APP + 1, OnPing)
ON_COMMAND(ID_CMD_APP, OnCommandA)
END_MESSAGE_MAP()

TEST(MessageMap, DerivedEntriesWinAndBaseEntriesFillIn) {
  TestApp();
  CDerivedProbe probe;
  ASSERT_TRUE(probe.CreateEx(0, nullptr, "probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
  EXPECT_EQ(probe.log, "create;");  // WM_CREATE already reached the map: the window was ours from the start
  EXPECT_EQ(probe.SendMessage(WM_APP + 1, 5), 7);
  // The window was created hidden and no size has been logged so far; this change of size brings
  // the first.
  probe.MoveWindow(0, 0, 300, 120);
  probe.SendMessage(WM_COMMAND, ID_CMD_APP);
  EXPECT_EQ(probe.log, "create;derived ping 5;base size;command;");
  EXPECT_EQ(CWnd::FromHandlePermanent(probe.m_hWnd), &probe);
  probe.DestroyWindow();
  EXPECT_EQ(probe.m_hWnd, nullptr);
}

// Handlers that throw: nothing may leave through the window procedure.
class CThrowingProbe : public CWnd {
 public:
  // Chooses where the probe fails: true throws while the window is being created, false lets it
  // live until the ping.
  explicit CThrowingProbe(bool failCreate) : failCreate_(failCreate) {}
  int OnCreate(LPCREATESTRUCTA cs) {
    if (failCreate_) throw std::bad_alloc();
    return CWnd::OnCreate(cs);
  }
  // Thrown as a pointer in the MFC manner, so whoever catches it must also free it, while the
  // bad_alloc above goes by value. Both kinds have to end in the same box.
  LRESULT OnPing(WPARAM, LPARAM) { throw new CFileException(CFileException::diskFull); }

 private:
  bool failCreate_;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CThrowingProbe, CWnd)
ON_WM_CREATE()
ON_MESSAGE(WM_APP + 1, OnPing)
END_MESSAGE_MAP()

TEST(MessageMap, AnExceptionInAHandlerEndsItsOperationWithABox) {
  TestApp();
  modal::Script script;
  // The box opens inside the CreateEx call and waits there, so its answer must be scripted
  // beforehand.
  script.Box("an unexpected error occurred").Press(IDOK);
  CThrowingProbe failing(true);
  EXPECT_FALSE(failing.CreateEx(0, nullptr, "probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr))
      << "WM_CREATE answers -1";
  EXPECT_EQ(failing.m_hWnd, nullptr);

  script.Box("an unexpected error occurred").Press(IDOK);
  CThrowingProbe probe(false);
  ASSERT_TRUE(probe.CreateEx(0, nullptr, "probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
  // The handler never gets to return a value, so the sender receives 0.
  EXPECT_EQ(probe.SendMessage(WM_APP + 1), 0);
  EXPECT_TRUE(::IsWindow(probe.m_hWnd)) << "the window goes on";
  EXPECT_EQ(script.Remaining(), "");
  probe.DestroyWindow();
}

// Logs a different word for each notification. The list has two entries under one id, told apart
// by the code alone.
class CNotifiedParent : public CWnd {
 public:
  void OnNameChange() { log += "edit change;"; }
  void OnListSelect() { log += "list select;"; }
  void OnListDouble() { log += "list double;"; }
  void OnButton() { log += "button;"; }
  std::string log;
  DECLARE_MESSAGE_MAP()
};
// The ids 10, 11 and 12 must be the ones the test gives to Create for the edit, the list and the
// button.
BEGIN_MESSAGE_MAP(CNotifiedParent, CWnd)
ON_EN_CHANGE(10, OnNameChange)
ON_LBN_SELCHANGE(11, OnListSelect)
ON_LBN_DBLCLK(11, OnListDouble)
ON_BN_CLICKED(12, OnButton)
END_MESSAGE_MAP()

TEST(MessageMap, ControlNotificationsReachTheParentsEntriesByCodeAndId) {
  TestApp();
  CNotifiedParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CEdit edit;
  CListBox list;
  CButton button;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 10));
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 30, 100, 90), &parent, 11));
  ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 100, 60, 120), &parent, 12));
  edit.SetWindowText("typed");  // the edit itself sends EN_CHANGE
  list.AddString("one");
  // Built as the list itself would send it: id in the low word, code in the high word, the
  // control's window in lParam.
  parent.SendMessage(WM_COMMAND, MAKEWPARAM(11, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
  parent.SendMessage(WM_COMMAND, MAKEWPARAM(11, LBN_DBLCLK), reinterpret_cast<LPARAM>(list.m_hWnd));
  // No entry joins id 11 with this code, so it must leave nothing in the log.
  parent.SendMessage(WM_COMMAND, MAKEWPARAM(11, LBN_SETFOCUS), reinterpret_cast<LPARAM>(list.m_hWnd));
  // BM_CLICK acts out a whole click, so BN_CLICKED comes from the button itself.
  button.SendMessage(BM_CLICK);
  EXPECT_EQ(parent.log, "edit change;list select;list double;button;");
  parent.DestroyWindow();
}

class Routing : public MdiProgram {};

// Each command is handled from some point of the route on; the first of them must be the one called.
TEST_F(Routing, ViewThenChildFrameThenDocumentThenMainFrameThenApplication) {
  ASSERT_NE(NewNote(), nullptr);
  // For example 1003 lies outside the ranges of the view and the child frame but inside those of
  // the document and the main frame. The document comes first, so "doc:1003;" is logged and the
  // main frame is not asked.
  struct {
    UINT id;
    const char* expected;
  } cases[] = {
      {ID_CMD_VIEW, "view:1001;"}, {ID_CMD_CHILD, "child:1002;"}, {ID_CMD_DOC, "doc:1003;"},
      {ID_CMD_MAIN, "main:1004;"}, {ID_CMD_APP, "app:1005;"},
  };
  for (const auto& c : cases) {
    RouteLog().clear();
    frame->SendMessage(WM_COMMAND, c.id);
    EXPECT_EQ(RouteLog(), c.expected) << c.id;
  }
}

// With no note open there is neither view, child frame nor document, so 1001 falls to the main
// frame, whose range covers it. 1005 lies beyond that range and goes on to the application.
TEST_F(Routing, WithoutChildTheMainFrameAndApplicationRemain) {
  frame->SendMessage(WM_COMMAND, ID_CMD_VIEW);
  frame->SendMessage(WM_COMMAND, ID_CMD_APP);
  EXPECT_EQ(RouteLog(), "main:1001;app:1005;");
}

TEST_F(Routing, ChildAcceleratorsAndToolbarClicksBecomeRoutedCommands) {
  ASSERT_NE(NewNote(), nullptr);
  // The key message is made by hand and given straight to PreTranslateMessage, as the message loop
  // would do before dispatching it.
  MSG key = {};
  key.hwnd = frame->MDIGetActive()->m_hWnd;
  key.message = WM_KEYDOWN;
  key.wParam = 'K';
  ::SetKeyboardState(std::vector<BYTE>(256, 0).data());
  BYTE state[256] = {};
  // The high bit marks a key as held down. Accelerators read Ctrl from this state and not from the
  // message, and all other keys are up so that none held by chance disturbs the match.
  state[VK_CONTROL] = 0x80;
  ::SetKeyboardState(state);
  EXPECT_TRUE(TestApp().PreTranslateMessage(&key));
  ::SetKeyboardState(std::vector<BYTE>(256, 0).data());
  // The accelerator's command must be done before the toolbar is clicked, because the log is
  // checked in order.
  PumpPending();
  CRect button;
  frame->toolBar.GetItemRect(frame->toolBar.CommandToIndex(ID_CMD_MAIN), button);
  // Press and release at the same point, 3 in from the button's corner, make up one click.
  frame->toolBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.left + 3, button.top + 3));
  frame->toolBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(button.left + 3, button.top + 3));
  EXPECT_EQ(RouteLog(), "child:1002;main:1004;");
}

}  // namespace
