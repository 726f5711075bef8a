// A setup program of the tests' own: it calls FRAME's exports as a setup program does and reports, one line at a
// time, what it sees of the frame window and of FRAME's calls into the system and the toolkit.
//   setup_host [--caption TEXT] [--maximize] [--3d] [--quit-first] [--window-before-frame] [--refuse-frame]
//              [--twice] [--bitmap LIBRARY|- ID] [--capture FILE] [--show SECONDS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame.h"
#include "import_spy.h"
#include "pixels.h"
#include "report.h"
#include "setupkit.h"

namespace {

struct Options {
  std::string caption = "Corvan Mail Setup";
  bool maximize = false;
  bool use3d = false;
  bool quitFirst = false;          // a WM_QUIT waits before the frame's WM_USER
  bool windowBeforeFrame = false;  // a window of the host's own is made just before the frame
  bool refuseFrame = false;        // the frame window cannot be made
  bool twice = false;              // the frame is initialised a second time
  bool setBitmap = false;
  bool nullBitmapLibrary = false;
  std::string bitmapLibrary;
  UINT bitmapId = 0;
  std::string captureFile;
  int showSeconds = 0;
};

Options options;
HHOOK creationLog = nullptr;
HHOOK creationGuard = nullptr;
HWND helper = nullptr;

constexpr WPARAM kQuitCode = 5;
constexpr const char* kHelperClass = "HostHelper";

bool Parse(int argc, char** argv) {
  const struct {
    const char* name;
    bool* flag;
  } flags[] = {{"--maximize", &options.maximize},        {"--3d", &options.use3d},
               {"--quit-first", &options.quitFirst},     {"--window-before-frame", &options.windowBeforeFrame},
               {"--refuse-frame", &options.refuseFrame}, {"--twice", &options.twice}};
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool hasValue = i + 1 < argc;
    bool known = false;
    for (const auto& flag : flags) {
      if (argument == flag.name) *flag.flag = known = true;
    }
    if (known) continue;
    if (argument == "--caption" && hasValue) {
      options.caption = argv[++i];
    } else if (argument == "--bitmap" && i + 2 < argc) {
      options.setBitmap = true;
      options.bitmapLibrary = argv[++i];
      options.nullBitmapLibrary = options.bitmapLibrary == "-";
      options.bitmapId = static_cast<UINT>(std::atoi(argv[++i]));
    } else if (argument == "--capture" && hasValue) {
      options.captureFile = argv[++i];
    } else if (argument == "--show" && hasValue) {
      options.showSeconds = std::atoi(argv[++i]);
    } else {
      return false;
    }
  }
  return true;
}

DWORD WINAPI Watchdog(LPVOID seconds) {
  Sleep(static_cast<DWORD>(reinterpret_cast<INT_PTR>(seconds)) * 1000);
  Report("host timed out");
  ExitProcess(124);
}

// What FRAME calls, seen on the way.
HMODULE FrameLibrary() { return GetModuleHandleA("FRAME.DLL"); }

bool IsSubclassed(HWND window) {
  return GetWindowLongPtrA(window, GWLP_WNDPROC) ==
         reinterpret_cast<LONG_PTR>(GetProcAddress(FrameLibrary(), "SubclassFrameWnd"));
}

int VisibleBit(HWND window) { return (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) ? 1 : 0; }

decltype(&SetWindowsHookExA) realSetHook;
decltype(&UnhookWindowsHookEx) realUnhook;
decltype(&ExitProcess) realExit;
decltype(&FrameForInstall) realFrameForInstall;

HHOOK WINAPI SpySetHook(int id, HOOKPROC procedure, HINSTANCE instance, DWORD thread) {
  Report("spy hook %d current-thread %d", id, thread == GetCurrentThreadId() ? 1 : 0);
  return realSetHook(id, procedure, instance, thread);
}

BOOL WINAPI SpyUnhook(HHOOK hook) {
  Report("spy unhook");
  return realUnhook(hook);
}

void WINAPI SpyExit(UINT code) {
  Report("spy exit %u", code);
  realExit(code);
}

void WINAPI SpyFrameForInstall(HINSTANCE instance, HWND window) {
  Report("spy routine67 %p %p visible-bit %d subclassed %d", static_cast<void*>(instance), static_cast<void*>(window),
         VisibleBit(window), IsSubclassed(window) ? 1 : 0);
  realFrameForInstall(instance, window);
}

template <typename Function>
bool Spy(const char* library, const char* name, Function replacement, Function& original) {
  original =
      reinterpret_cast<Function>(ReplaceImport(FrameLibrary(), library, name, reinterpret_cast<void*>(replacement)));
  if (!original) Report("host: FRAME.DLL does not import %s", IS_INTRESOURCE(name) ? "routine 67" : name);
  return original != nullptr;
}

bool SpyOnFrame() {
  return Spy("user32.dll", "SetWindowsHookExA", &SpySetHook, realSetHook) &&
         Spy("user32.dll", "UnhookWindowsHookEx", &SpyUnhook, realUnhook) &&
         Spy("kernel32.dll", "ExitProcess", &SpyExit, realExit) &&
         Spy("MSINSSTF.DLL", MAKEINTRESOURCEA(67), &SpyFrameForInstall, realFrameForInstall);
}

LRESULT CALLBACK LogCreation(int code, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code >= 0 && call->message == WM_CREATE) {
    char className[80] = "";
    GetClassNameA(call->hwnd, className, sizeof className);
    Report("create %s", className);
  }
  return CallNextHookEx(creationLog, code, wParam, lParam);
}

LRESULT CALLBACK GuardCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    char className[80] = "";
    GetClassNameA(reinterpret_cast<HWND>(wParam), className, sizeof className);
    if (std::strcmp(className, SETUPKIT_FRAME_CLASS) == 0) {
      if (options.refuseFrame) return 1;
      if (options.windowBeforeFrame && !helper)
        helper = CreateWindowExA(0, kHelperClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return CallNextHookEx(creationGuard, code, wParam, lParam);
}

void PrepareTask() {
  WNDCLASSA helperClass = {};
  helperClass.lpfnWndProc = DefWindowProcA;
  helperClass.hInstance = GetModuleHandleA(nullptr);
  helperClass.lpszClassName = kHelperClass;
  RegisterClassA(&helperClass);
  creationLog = SetWindowsHookExA(WH_CALLWNDPROC, LogCreation, nullptr, GetCurrentThreadId());
  if (options.refuseFrame || options.windowBeforeFrame)
    creationGuard = SetWindowsHookExA(WH_CBT, GuardCreation, nullptr, GetCurrentThreadId());
  if (options.quitFirst) {
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, kQuitCode, 0);
  }
}

void ReportFrame(HWND frame) {
  Report("frame %p instance %p", static_cast<void*>(frame), static_cast<void*>(HinstFrame()));
  Report("visible %d zoomed %d subclassed %d", IsWindowVisible(frame) ? 1 : 0, IsZoomed(frame) ? 1 : 0,
         IsSubclassed(frame) ? 1 : 0);
  Report("ctl3d-loaded %d", GetModuleHandleA("ctl3d32.dll") ? 1 : 0);
}

// Each message that would draw the frame before it is ready, sent with the visible bit set.
void ProbeHiddenFrame(HWND frame) {
  struct Probe {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  const Probe probes[] = {{"WM_SETTEXT", WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Changed")},
                          {"WM_NCPAINT", WM_NCPAINT, 1, 0},
                          {"WM_NCACTIVATE", WM_NCACTIVATE, TRUE, 0},
                          {"WM_PAINT", WM_PAINT, 0, 0}};
  for (const Probe& probe : probes) {
    SetWindowLongPtrA(frame, GWL_STYLE, GetWindowLongPtrA(frame, GWL_STYLE) | WS_VISIBLE);
    if (probe.message == WM_PAINT) InvalidateRect(frame, nullptr, FALSE);
    const int before = VisibleBit(frame);
    const LRESULT result = SendMessageA(frame, probe.message, probe.wParam, probe.lParam);
    Report("hidden %s result %ld visible-bit %d (before %d)", probe.name, static_cast<long>(result), VisibleBit(frame),
           before);
  }
  char caption[256] = "";
  GetWindowTextA(frame, caption, sizeof caption);
  RECT update;
  Report("caption %s", caption);
  Report("update-empty %d", GetUpdateRect(frame, &update, FALSE) ? 0 : 1);
}

// The setup program's own loop, until WM_QUIT or, with a time limit, until then.
void RunOwnLoop(HWND frame, int seconds) {
  if (seconds > 0) SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.hwnd == nullptr) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    if (message.message == WM_USER && message.hwnd == frame) Report("ready visible %d", IsWindowVisible(frame) ? 1 : 0);
  }
  Report("own-loop-quit %d", static_cast<int>(message.wParam));
}

void ReportMessages(HWND frame) {
  HDC dc = GetDC(frame);
  Report("erasebkgnd %ld", static_cast<long>(SendMessageA(frame, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0)));
  ReleaseDC(frame, dc);
  Report("syscolorchange %ld", static_cast<long>(SendMessageA(frame, WM_SYSCOLORCHANGE, 0, 0)));
}

void ChangeBitmap(HWND frame) {
  ValidateRect(frame, nullptr);
  SetCustomBitmap(options.nullBitmapLibrary ? nullptr : options.bitmapLibrary.c_str(), options.bitmapId);
  RECT update = {};
  GetUpdateRect(frame, &update, FALSE);
  Report("update-rect %ld %ld %ld %ld", update.left, update.top, update.right, update.bottom);
}

// The client area as the frame painted it: width, height, then 32-bit 0x00RRGGBB pixels row by row from the top.
bool Capture(HWND frame, const std::string& file) {
  RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT client;
  GetClientRect(frame, &client);
  const int width = client.right, height = client.bottom;
  Pixels copy(width, height);
  if (!copy.Handle()) return false;
  {
    MemoryDC memory(copy);
    HDC screen = GetDC(frame);
    BitBlt(memory.Handle(), 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ReleaseDC(frame, screen);
  }
  bool written = false;
  if (FILE* out = std::fopen(file.c_str(), "wb")) {
    const int size[2] = {width, height};
    const size_t count = static_cast<size_t>(width) * height;
    written = std::fwrite(size, sizeof size, 1, out) == 1 && std::fwrite(copy.Data(), 4, count, out) == count;
    written = std::fclose(out) == 0 && written;
  }
  Report("capture %d %d written %d", width, height, written ? 1 : 0);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (!Parse(argc, argv)) {
    std::fprintf(stderr, "setup_host: unknown or incomplete argument\n");
    return 2;
  }
  const INT_PTR limit = options.showSeconds + 30;
  CloseHandle(CreateThread(nullptr, 0, Watchdog, reinterpret_cast<LPVOID>(limit), 0, nullptr));
  if (!SpyOnFrame()) return 2;
  Report("frame-library %p", static_cast<void*>(FrameLibrary()));
  PrepareTask();

  const INT_PTR result = InitCustomSetup(options.caption.c_str(), options.maximize, options.use3d);
  Report("InitCustomSetup %p", reinterpret_cast<void*>(result));
  const HWND frame = HwndFrame();
  ReportFrame(frame);
  if (options.twice) {
    InitCustomSetup(options.caption.c_str(), options.maximize, options.use3d);
    Report("second InitCustomSetup returned");
  }
  if (options.quitFirst) {
    ProbeHiddenFrame(frame);
    RunOwnLoop(frame, 0);
  }
  ReportMessages(frame);
  if (options.setBitmap) ChangeBitmap(frame);
  if (!options.captureFile.empty() && !Capture(frame, options.captureFile)) return 2;
  if (options.showSeconds > 0) RunOwnLoop(frame, options.showSeconds);
  CloseSetup();
  Report("closed ctl3d-loaded %d", GetModuleHandleA("ctl3d32.dll") ? 1 : 0);
  return 0;
}
