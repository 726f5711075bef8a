/*
 * Checks how window handles are tied to C++ objects and for how long. A lookup makes a temporary
 * wrapper that lasts until idle time, while an attached, created or subclassing object is
 * permanent until it lets go. The map template is tested by itself with plain numbers as handles.
 * The other tests send messages to real windows and read what the handlers stored in the objects,
 * or count destructor calls.
 */
#include "fx_handle_map.h"
#include "test_program.h"

namespace {

TEST(HandleMap, TemporariesLastUntilIdleTime) {
  CTestApp& app = TestApp();
  HWND foreign = ::CreateWindowExA(0, "STATIC", "foreign", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  CWnd* temporary = CWnd::FromHandle(foreign);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->m_hWnd, foreign);
  EXPECT_EQ(CWnd::FromHandle(foreign), temporary);
  EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
  // From the second idle step on, the pointer in temporary is no longer valid and must not be
  // used.
  app.OnIdle(0);
  app.OnIdle(1);  // clears the temporaries; the window itself stays
  EXPECT_TRUE(::IsWindow(foreign));
  CWnd wrapper;
  EXPECT_TRUE(wrapper.Attach(foreign));
  // The same lookup that made a temporary before now finds the attached object.
  EXPECT_EQ(CWnd::FromHandle(foreign), &wrapper);
  // Detach hands the window back, so the test has to destroy it itself.
  EXPECT_EQ(wrapper.Detach(), foreign);
  EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
  ::DestroyWindow(foreign);
}

// Counts destructor calls in a static, so that deletions made by the map can be seen after the
// object is gone. A handle of 0 means not attached.
struct CountedWrapper {
  ~CountedWrapper() { ++deleted; }
  int handle = 0;
  static int deleted;
};
int CountedWrapper::deleted = 0;

TEST(HandleMap, TheMapTemplateDeletesOnlyTemporariesAndLeavesTheirHandles) {
  // The member pointer tells the map which field of the wrapper holds the handle.
  FxHandleMap<CountedWrapper, int, &CountedWrapper::handle> map;
  CountedWrapper permanent;
  map.Attach(&permanent, 1);
  CountedWrapper* temporary = map.FromHandle(2);
  EXPECT_EQ(temporary->handle, 2);
  EXPECT_EQ(map.FromHandle(1), &permanent);
  EXPECT_EQ(map.FromHandle(2), temporary);
  map.DeleteTemporaries();
  // Only the wrapper made for 2 has been deleted. The local one is destroyed when the test ends,
  // after this count.
  EXPECT_EQ(CountedWrapper::deleted, 1);
  // LookupTemporary only looks, whereas FromHandle would make a new wrapper for 2.
  EXPECT_EQ(map.LookupTemporary(2), nullptr);
  EXPECT_EQ(map.LookupPermanent(1), &permanent);
  EXPECT_EQ(map.Detach(&permanent), 1);
  EXPECT_EQ(map.LookupPermanent(1), nullptr);
  EXPECT_EQ(permanent.handle, 0);
}

class CClickCounter : public CWnd {
 public:
  void OnLButtonDown(UINT flags, CPoint point) {
    ++clicks;
    // Passes the click on to the procedure the edit had before; without it the control would never
    // see the message.
    Default();
  }
  int clicks = 0;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CClickCounter, CWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

TEST(HandleMap, SubclassedControlSeesItsMessagesAndKeepsItsOwnBehaviour) {
  TestApp();
  HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
  CClickCounter counter;
  ASSERT_TRUE(counter.SubclassWindow(edit));
  counter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  counter.SetWindowText("typed");
  CString text;
  counter.GetWindowText(text);
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_STREQ(text, "typed");
  // The edit has its own procedure back from here on, so the next click goes past the counter,
  // which stays at 1.
  EXPECT_EQ(counter.UnsubclassWindow(), edit);
  ::SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  EXPECT_EQ(counter.clicks, 1);
  ::DestroyWindow(edit);
}

// Draws nothing; it keeps the id from each owner-draw message so that the test can see which of
// them arrived.
class CLogoButton : public CButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override { drawn = item->CtlID; }
  void MeasureItem(LPMEASUREITEMSTRUCT item) override { measured = item->CtlID; }
  void DeleteItem(LPDELETEITEMSTRUCT item) override { deletedItem = item->itemID; }
  UINT drawn = 0, measured = 0, deletedItem = 0;
};

TEST(HandleMap, OwnerDrawMessagesReachTheControlObject) {
  TestApp();
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
  CLogoButton logo;
  ASSERT_TRUE(logo.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 40), &parent, 2017));
  DRAWITEMSTRUCT draw = {ODT_BUTTON, 2017, 0, ODA_DRAWENTIRE, 0, logo.m_hWnd, nullptr, {0, 0, 40, 40}, 0};
  EXPECT_TRUE(parent.SendMessage(WM_DRAWITEM, 2017, reinterpret_cast<LPARAM>(&draw)));
  // This structure has no window handle, unlike the other two, so the control can only be found by
  // its id, 2017.
  MEASUREITEMSTRUCT measure = {ODT_BUTTON, 2017, 0, 0, 0, 0};
  parent.SendMessage(WM_MEASUREITEM, 2017, reinterpret_cast<LPARAM>(&measure));
  // DeleteItem stores the item number, 4, and not the control's id.
  DELETEITEMSTRUCT gone = {ODT_LISTBOX, 2017, 4, logo.m_hWnd, 0};
  parent.SendMessage(WM_DELETEITEM, 2017, reinterpret_cast<LPARAM>(&gone));
  EXPECT_EQ(logo.drawn, 2017u);
  EXPECT_EQ(logo.measured, 2017u);
  EXPECT_EQ(logo.deletedItem, 4u);
  parent.DestroyWindow();
  EXPECT_EQ(logo.m_hWnd, nullptr);  // the child went with its parent and let go of its handle
}

TEST(HandleMap, FramesDeleteThemselvesAfterTheirLastMessage) {
  TestApp();
  // Static because a local class cannot use the automatic variables of the function around it.
  static int destroyed = 0;
  class CCountedFrame : public CFrameWnd {
   public:
    ~CCountedFrame() override { ++destroyed; }
  };
  auto* frame = new CCountedFrame;
  ASSERT_TRUE(frame->Create(nullptr, "counted"));
  // Kept apart because the frame object is gone once its window is destroyed.
  HWND wnd = frame->m_hWnd;
  frame->SendMessageToDescendants(WM_NULL);
  ::DestroyWindow(wnd);
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
