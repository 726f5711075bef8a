/*
 * Loads a DLL that carries an application object of its own and runs its dialog from the test
 * program. The DLL's functions are fetched by name, the answers to its windows are scripted before
 * the call, and the results come back through the pointers handed to it.
 */
#include "test_program.h"

namespace {

template <typename Function>
Function Export(HMODULE module, const char* name) {
  // A name the DLL does not export gives null here, which the ASSERT_TRUE on the three pointers
  // turns into a failed test.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

TEST(ApplicationPerModule, ADllsOwnApplicationRunsItsDialogFromItsOwnResources) {
  CTestApp& app = TestApp();
  app.SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
  HMODULE dll = ::LoadLibraryA("framework_test_dll.dll");
  ASSERT_NE(dll, nullptr);
  auto title = Export<const char* (*)()>(dll, "DllAppTitle");
  auto initCount = Export<int (*)()>(dll, "DllInitCount");
  auto run = Export<INT_PTR (*)(int*, COLORREF*)>(dll, "RunDllDialog");
  ASSERT_TRUE(title && initCount && run);
  EXPECT_STREQ(title(), "Framework Test DLL");
  EXPECT_STREQ(app.m_pszAppName, "Framework Test");
  EXPECT_EQ(initCount(), 1);

  // The DLL's dialog and its check's box are answered by this program's script.
  modal::Script script;
  // "abc" brings up the box and a second round of the dialog, which then takes 42.
  script.Dialog(500).Set(601, "abc").Press(IDOK);
  script.Box("Please type a whole number.").Press(IDOK);
  script.Dialog(500).Set(601, "42").Press(IDOK);
  int number = 0;
  COLORREF textColour = 0;
  EXPECT_EQ(run(&number, &textColour), IDOK);
  EXPECT_EQ(number, 42);
  EXPECT_EQ(textColour, RGB(128, 0, 0));  // the DLL's dialog colours, not the program's
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(AfxGetApp(), &app);
  ::FreeLibrary(dll);
}

}  // namespace
