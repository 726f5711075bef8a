// The Wine harness gives every Windows test the same ground: code page 1252, UTC, a headless window
// station, and libcrypto linked in.
#include <windows.h>
#include <openssl/evp.h>
#include <gtest/gtest.h>
#include <string>

TEST(Harness, RunsWithTheWesternCodePageAndUtc) {
  EXPECT_EQ(GetACP(), 1252u);
  TIME_ZONE_INFORMATION tz;
  GetTimeZoneInformation(&tz);
  EXPECT_EQ(tz.Bias, 0);
}

TEST(Harness, WindowsAndTimersWorkWithoutADisplay) {
  HWND wnd = CreateWindowExA(0, "STATIC", "probe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(wnd, nullptr);
  ShowWindow(wnd, SW_SHOW);
  UINT_PTR timer = SetTimer(wnd, 1, 10, nullptr);
  ASSERT_NE(timer, 0u);
  MSG msg;
  bool ticked = false;
  DWORD start = GetTickCount();
  while (!ticked && GetTickCount() - start < 5000) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_TIMER) ticked = true;
      DispatchMessageA(&msg);
    } else {
      Sleep(1);
    }
  }
  EXPECT_TRUE(ticked);
  char text[16] = {};
  GetWindowTextA(wnd, text, sizeof text);
  EXPECT_STREQ(text, "probe");
  DestroyWindow(wnd);
}

TEST(Harness, LinksLibcrypto) {
  // RFC 1321 test suite: MD5("abc").
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  ASSERT_TRUE(EVP_Digest("abc", 3, digest, &size, EVP_md5(), nullptr));
  std::string hex;
  char byte[3];
  for (unsigned int i = 0; i < size; ++i) {
    unsigned char b = digest[i];
    snprintf(byte, sizeof byte, "%02x", b);
    hex += byte;
  }
  EXPECT_EQ(hex, "900150983cd24fb0d6963f7d28e17f72");
}
