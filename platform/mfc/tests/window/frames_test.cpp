/*
 * Checks what the main and child frames show and how they share out their space: titles, menus,
 * icons, window classes, bars and status text. The tests work on the main frame of the fixture and
 * make children through the document template or by hand. Children are ended with MDIDestroy,
 * after which messages are pumped or an idle step is run before the frame is looked at again.
 */
#include "test_program.h"

namespace {

class Frames : public MdiProgram {};

TEST_F(Frames, MainFrameWithoutTitleStringShowsTheApplicationTitle) {
  CString title;
  frame->GetWindowText(title);
  EXPECT_STREQ(title, "Framework Test");  // string 57344 of the program, over the constructor's name
}

TEST_F(Frames, MainFrameTitleNamesTheActiveDocument) {
  ASSERT_NE(NewNote(), nullptr);
  CString title;
  frame->GetWindowText(title);
  EXPECT_STREQ(title, "Framework Test - Note1");
  frame->MDIGetActive()->MDIDestroy();
  // No message loop runs here, so the idle step is made by hand before the title is read again.
  TestApp().OnIdle(0);
  frame->GetWindowText(title);
  EXPECT_STREQ(title, "Framework Test");
}

TEST_F(Frames, ChildFromLoadFrameTakesItsResources) {
  auto* child = new CChildFrame;
  ASSERT_TRUE(child->LoadFrame(IDR_CHILD, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, frame));
  child->ActivateFrame();
  PumpPending();
  CString title;
  child->GetWindowText(title);
  EXPECT_STREQ(title, "Child Title");
  EXPECT_NE(child->m_hAccelTable, nullptr);
  // The icon is read from the window class, not the window, so LoadFrame must have given the child
  // a class that carries it.
  EXPECT_NE(reinterpret_cast<HICON>(::GetClassLongPtrA(child->m_hWnd, GCLP_HICON)), nullptr);
  EXPECT_EQ(frame->MDIGetActive(), child);
  // While the child is active the frame shows the child's menu, with its own when none is.
  EXPECT_EQ(::GetMenu(frame->m_hWnd), child->m_hMenuShared);
  child->MDIDestroy();
  PumpPending();
  EXPECT_EQ(frame->MDIGetActive(), nullptr);
  EXPECT_EQ(::GetMenu(frame->m_hWnd), frame->m_hMenuDefault);
}

TEST_F(Frames, ChildWithARegisteredClassAndTheSameClassTwice) {
  // The same style, cursor and brush must give the same class name, and asking twice must not
  // fail. COLOR_WINDOW + 1 is the Windows form for a system colour in place of a brush handle.
  const char* first = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  const char* second = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  EXPECT_STREQ(first, second);
  auto* child = new CMDIChildWnd;
  ASSERT_TRUE(
      child->Create(second, "Store", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame));
  char className[128];
  ::GetClassNameA(child->m_hWnd, className, sizeof className);
  EXPECT_STREQ(className, second);
  EXPECT_EQ(CWnd::FromHandlePermanent(child->m_hWnd), child);
  child->MDIDestroy();  // the child frame deletes itself
  PumpPending();
}

TEST_F(Frames, BarsTakeTheEdgesAndTheClientTheRest) {
  CRect client, tool, status, mdi;
  frame->GetClientRect(client);
  frame->toolBar.GetWindowRect(tool);
  frame->statusBar.GetWindowRect(status);
  ::GetWindowRect(frame->m_hWndMDIClient, &mdi);
  // Window rectangles come in screen coordinates. They are turned into the frame's client
  // coordinates so that their edges can be compared, with 0 as the top.
  frame->ScreenToClient(tool);
  frame->ScreenToClient(status);
  frame->ScreenToClient(mdi);
  // Together these edges leave neither a gap nor an overlap from top to bottom: toolbar, MDI
  // client, status bar.
  EXPECT_EQ(tool.top, 0);
  EXPECT_EQ(tool.Width(), client.Width());
  EXPECT_EQ(mdi.top, tool.bottom);
  EXPECT_EQ(mdi.bottom, status.top);
  EXPECT_EQ(status.bottom, client.bottom);
  // The last FALSE asks for no delay, so the MDI client's new rectangle can be read at once.
  frame->ShowControlBar(&frame->toolBar, FALSE, FALSE);
  ::GetWindowRect(frame->m_hWndMDIClient, &mdi);
  frame->ScreenToClient(mdi);
  EXPECT_EQ(mdi.top, 0);
  frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);  // the framework's bar command shows it again
  EXPECT_TRUE(frame->toolBar.GetStyle() & WS_VISIBLE);
  // The mask drops the general window styles in the high word and leaves the bar's own bits.
  EXPECT_EQ(frame->statusBar.GetStyle() & 0xFFFF, CBRS_BOTTOM);
}

TEST_F(Frames, StatusTextShowsAtOnceAndToolbarImagesSwap) {
  frame->SetMessageText("Opening...");
  EXPECT_STREQ(frame->statusBar.GetPaneText(0), "Opening...");
  RECT pending;
  // Nothing is pumped since the text was set, so the painting must have happened inside
  // SetMessageText.
  EXPECT_FALSE(::GetUpdateRect(frame->statusBar.m_hWnd, &pending, FALSE));  // already painted
  EXPECT_TRUE(frame->toolBar.LoadBitmap(IDB_TOOLS_ALT));
  // The images' light grey became the system's button face.
  HDC memory = ::CreateCompatibleDC(nullptr);
  // The bitmap must leave this device context again before the toolbar changes its images, as a
  // selected bitmap cannot be deleted.
  HGDIOBJ old = ::SelectObject(memory, frame->toolBar.GetBitmap());
  EXPECT_EQ(::GetPixel(memory, 0, 0), ::GetSysColor(COLOR_BTNFACE));
  ::SelectObject(memory, old);
  ::DeleteDC(memory);
  EXPECT_FALSE(frame->toolBar.LoadBitmap(9999));  // a missing bitmap leaves the images as they are
  // The count includes the separator, which stands at index 1 in the list CMainFrame::OnCreate
  // sets.
  EXPECT_EQ(frame->toolBar.GetCount(), 5);
  EXPECT_EQ(frame->toolBar.GetItemID(1), static_cast<UINT>(ID_SEPARATOR));
}

}  // namespace
