// FRAME in a setup folder (the setup program, FRAME.DLL and the toolkit's libraries side by side), driven by the
// tests' own setup program under Wine; each run is one process, as the task may end inside FRAME.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "child_process.h"
#include "frame_painter.h"
#include "pixels.h"
#include "setupkit.h"
#include "temp_folder.h"
#include "toolhelp.h"
#include "win/frame_resource.h"

namespace {

constexpr const char* kSetupProgram = "SETUP.EXE";
// Wine loads this program's ctl3d32.dll only from a file beside it, never its own.
constexpr const char* kOwnCtl3dProgram = "OWNCTL3D.EXE";
constexpr int kTerminated = toolhelp::TERMINATED_TASK_EXIT_CODE;

struct HostRun {
  DWORD exitCode = 255;
  std::vector<std::string> lines;

  // The position of the first line that starts with `start`, or -1.
  int Find(const std::string& start, int from = 0) const {
    for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
      if (lines[i].compare(0, start.size(), start) == 0) return static_cast<int>(i);
    return -1;
  }
  bool Has(const std::string& line) const {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }
  // What follows `start` on its first line.
  std::string After(const std::string& start) const {
    const int at = Find(start);
    return at < 0 ? "(none)" : lines[static_cast<size_t>(at)].substr(start.size());
  }
  int Count(const std::string& start) const {
    int count = 0;
    for (int at = Find(start); at >= 0; at = Find(start, at + 1)) ++count;
    return count;
  }
  std::string Text() const {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
  }
};

// The parts of a line "spy routine67 INSTANCE WINDOW visible-bit V subclassed S".
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find(' ', start);
    if (end == std::string::npos) end = line.size();
    if (end > start) words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

class FrameSetup : public ::testing::Test {
 protected:
  void SetUp() override { MakeSetupFolder(kSetupProgram); }

  void MakeSetupFolder(const char* program) {
    program_ = program;
    Copy(std::string(CORVAN_TEST_DIR) + "/setup_host.exe", program);
    for (const char* file : {"FRAME.DLL", "MSSHLSTF.DLL", "MSINSSTF.DLL"})
      Copy(std::string(CORVAN_BIN_DIR) + "/" + file, file);
  }

  void Copy(const std::string& from, const char* name) {
    ASSERT_TRUE(CopyFileA(from.c_str(), folder_.File(name).c_str(), FALSE)) << from;
  }

  // The setup program run with `arguments`, until its task ends.
  HostRun Run(const std::string& arguments) {
    HostRun run;
    const std::string output = RunProgram("\"" + folder_.File(program_.c_str()) + "\" " + arguments, run.exitCode);
    size_t start = 0;
    while (start < output.size()) {
      size_t end = output.find('\n', start);
      if (end == std::string::npos) end = output.size();
      std::string line = output.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      run.lines.push_back(line);
      start = end + 1;
    }
    return run;
  }

  // The frame as the setup program saw it after InitCustomSetup, and the instance FRAME registers with ctl3d.
  static std::string Frame(const HostRun& run) { return Words(run.After("frame "))[0]; }
  static std::string FrameLibrary(const HostRun& run) { return run.After("frame-library "); }

  TempFolder folder_{"frame_setup"};
  std::string program_;
};

TEST_F(FrameSetup, TheFrameIsSubclassedHiddenUntilReadyAndThenShown) {
  const HostRun run = Run("");
  ASSERT_EQ(run.exitCode, 0u) << run.Text();
  EXPECT_TRUE(run.Has("spy hook 4 current-thread 1")) << "a call-window-procedure hook for the task";
  // The toolkit showed the frame; by the time the install library has it, FRAME has hidden it again.
  const int routine = run.Find("spy routine67 ");
  ASSERT_GE(routine, 0) << run.Text();
  const std::vector<std::string> call = Words(run.lines[static_cast<size_t>(routine)]);
  const std::vector<std::string> frame = Words(run.After("frame "));
  EXPECT_EQ(call[2], frame[2]) << "routine 67 gets HinstFrame";
  EXPECT_EQ(call[3], frame[0]) << "routine 67 gets HwndFrame";
  EXPECT_EQ(call[5], "0") << "visible bit";
  EXPECT_EQ(call[7], "1") << "subclassed";
  // The hook went once it had seen the frame, before the toolkit returned.
  EXPECT_EQ(run.Count("spy unhook"), 1);
  EXPECT_LT(run.Find("create " SETUPKIT_FRAME_CLASS), run.Find("spy unhook"));
  EXPECT_LT(run.Find("spy unhook"), routine);
  EXPECT_EQ(run.After("InitCustomSetup "), Frame(run)) << "the frame initialisation's result";
  EXPECT_TRUE(run.Has("visible 1 zoomed 0 subclassed 1")) << run.Text();
  EXPECT_TRUE(run.Has("erasebkgnd 1"));
  EXPECT_TRUE(run.Has("syscolorchange 0")) << "no 3D controls";
}

TEST_F(FrameSetup, BeforeItsWmUserTheFrameClearsItsVisibleBitAtEveryDrawingMessage) {
  // A WM_QUIT ahead of the frame's WM_USER ends FRAME's wait with the frame not yet ready.
  const HostRun run = Run("--quit-first --caption Setup");
  ASSERT_EQ(run.exitCode, 0u) << run.Text();
  EXPECT_TRUE(run.Has("visible 0 zoomed 0 subclassed 1")) << run.Text();
  for (const char* message : {"WM_SETTEXT", "WM_NCPAINT", "WM_NCACTIVATE", "WM_PAINT"})
    EXPECT_TRUE(run.Has(std::string("hidden ") + message + " result 1 visible-bit 0 (before 1)")) << run.Text();
  EXPECT_TRUE(run.Has("caption Setup")) << "WM_SETTEXT goes no further";
  EXPECT_TRUE(run.Has("update-empty 1")) << "WM_PAINT validates";
  // FRAME posted the WM_QUIT again: the setup program's loop dispatches the WM_USER and then ends on it.
  EXPECT_TRUE(run.Has("ready visible 1"));
  EXPECT_TRUE(run.Has("own-loop-quit 5"));
  EXPECT_LT(run.Find("ready visible 1"), run.Find("own-loop-quit 5"));
}

TEST_F(FrameSetup, TheMaximizeFlagMaximizesTheFrame) {
  const HostRun run = Run("--maximize");
  ASSERT_EQ(run.exitCode, 0u) << run.Text();
  EXPECT_TRUE(run.Has("visible 1 zoomed 1 subclassed 1")) << run.Text();
}

TEST_F(FrameSetup, AWindowCreatedBeforeTheFrameLeavesTheHookInPlace) {
  const HostRun run = Run("--window-before-frame");
  ASSERT_EQ(run.exitCode, 0u) << run.Text();
  const int helper = run.Find("create HostHelper");
  ASSERT_GE(helper, 0) << run.Text();
  EXPECT_LT(helper, run.Find("create " SETUPKIT_FRAME_CLASS));
  EXPECT_LT(run.Find("create " SETUPKIT_FRAME_CLASS), run.Find("spy unhook"));
  EXPECT_TRUE(run.Has("visible 1 zoomed 0 subclassed 1")) << run.Text();
}

TEST_F(FrameSetup, WhenTheFrameCannotBeMadeTheHookGoesAndTheTaskEnds) {
  const HostRun run = Run("--refuse-frame");
  EXPECT_EQ(run.exitCode, static_cast<DWORD>(kTerminated)) << run.Text();
  const int hook = run.Find("spy hook "), unhook = run.Find("spy unhook"), exit = run.Find("spy exit 1");
  ASSERT_GE(hook, 0) << run.Text();
  EXPECT_LT(hook, unhook);
  EXPECT_LT(unhook, exit);
  EXPECT_EQ(run.Find("spy routine67"), -1);
  EXPECT_EQ(run.Find("InitCustomSetup"), -1);
}

TEST_F(FrameSetup, ASecondFrameEndsTheTaskAtOnce) {
  const HostRun run = Run("--twice");
  EXPECT_EQ(run.exitCode, static_cast<DWORD>(kTerminated)) << run.Text();
  // The second initialisation hooks, is answered -1 and ends the task with the hook still in place.
  const int second = run.Find("spy hook ", run.Find("InitCustomSetup "));
  ASSERT_GE(second, 0) << run.Text();
  EXPECT_EQ(run.Find("spy exit 1", second), second + 1) << run.Text();
  EXPECT_EQ(run.Find("second InitCustomSetup returned"), -1);
}

TEST_F(FrameSetup, ThreeDControlsWithWinesCtl3d) {
  const HostRun run = Run("--3d");
  ASSERT_EQ(run.exitCode, 0u) << run.Text();
  // Wine's ctl3d32.dll takes the registration and answers every call with TRUE.
  EXPECT_TRUE(run.Has("ctl3d-loaded 1")) << run.Text();
  EXPECT_TRUE(run.Has("syscolorchange 1"));
  EXPECT_TRUE(run.Has("closed ctl3d-loaded 0")) << "CloseSetup frees it";
}

class FrameSetupOwnCtl3d : public FrameSetup {
 protected:
  void SetUp() override {
    MakeSetupFolder(kOwnCtl3dProgram);
    const std::string key = std::string("Software\\Wine\\AppDefaults\\") + kOwnCtl3dProgram + "\\DllOverrides";
    HKEY overrides;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &overrides, nullptr),
        ERROR_SUCCESS);
    const char native[] = "native";
    RegSetValueExA(overrides, "ctl3d32", 0, REG_SZ, reinterpret_cast<const BYTE*>(native), sizeof native);
    RegCloseKey(overrides);
  }

  void UseCtl3d(const char* variant) {
    Copy(std::string(CORVAN_TEST_DIR) + "/ctl3d/" + variant + "/ctl3d32.dll", "ctl3d32.dll");
  }
};

TEST_F(FrameSetupOwnCtl3d, AWorkingCtl3dIsRegisteredWithFramesInstanceAndUnregisteredAtClose) {
  UseCtl3d("working");
  const HostRun run = Run("--3d");
  ASSERT_EQ(run.exitCode, 0u) << run.Text();
  const std::string instance = FrameLibrary(run);
  const int registration = run.Find("ctl3d Ctl3dRegister " + instance);
  ASSERT_GE(registration, 0) << run.Text();
  EXPECT_EQ(run.Find("ctl3d Ctl3dAutoSubclass " + instance), registration + 1);
  EXPECT_TRUE(run.Has("ctl3d-loaded 1"));
  EXPECT_EQ(run.Find("ctl3d Ctl3dColorChange"), run.Find("syscolorchange 1") - 1);
  const int unregistration = run.Find("ctl3d Ctl3dUnregister " + instance);
  EXPECT_GT(unregistration, run.Find("syscolorchange"));
  EXPECT_EQ(run.Find("closed ctl3d-loaded 0"), unregistration + 1);
}

TEST_F(FrameSetupOwnCtl3d, AMissingOrFailingCtl3dOnlySwitchesThreeDOff) {
  struct Case {
    const char* variant;  // nullptr: no ctl3d32.dll at all
    int registrations;
  };
  for (const Case c : {Case{nullptr, 0}, Case{"refusing", 1}, Case{"partial", 0}}) {
    SCOPED_TRACE(c.variant ? c.variant : "missing");
    DeleteFileA(folder_.File("ctl3d32.dll").c_str());
    if (c.variant) UseCtl3d(c.variant);
    const HostRun run = Run("--3d");
    ASSERT_EQ(run.exitCode, 0u) << run.Text();
    EXPECT_EQ(run.Count("ctl3d Ctl3dRegister"), c.registrations) << run.Text();
    EXPECT_EQ(run.Count("ctl3d Ctl3dAutoSubclass"), 0);
    EXPECT_TRUE(run.Has("visible 1 zoomed 0 subclassed 1")) << run.Text();
    EXPECT_TRUE(run.Has("ctl3d-loaded 0")) << "freed again";
    EXPECT_TRUE(run.Has("syscolorchange 0"));
    EXPECT_EQ(run.Count("ctl3d Ctl3dUnregister"), 0);
  }
}

TEST_F(FrameSetup, ReadyFramePaintsTheGradientAndFramesOwnBitmap) {
  const std::string capture = folder_.File("frame.pixels");
  const HostRun run = Run("--capture \"" + capture + "\"");
  ASSERT_EQ(run.exitCode, 0u) << run.Text();
  FILE* in = std::fopen(capture.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  int size[2] = {0, 0};
  ASSERT_EQ(std::fread(size, sizeof size, 1, in), 1u);
  const int width = size[0], height = size[1];
  ASSERT_GT(width, FRAME_BITMAP_WIDTH + 4);
  ASSERT_GT(height, FRAME_BITMAP_HEIGHT + 4);
  std::vector<uint32_t> painted(static_cast<size_t>(width) * height);
  ASSERT_EQ(std::fread(painted.data(), 4, painted.size(), in), painted.size());
  std::fclose(in);

  Pixels expected(width, height);
  HMODULE frameLibrary = LoadLibraryExA(folder_.File("FRAME.DLL").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(frameLibrary, nullptr);
  {
    MemoryDC dc(expected);
    frame::PaintFrameArea(dc.Handle(), {0, 0, width, height}, height, frame::FrameGradient(),
                          {FRAME_BITMAP_WIDTH, FRAME_BITMAP_HEIGHT},
                          [&] { return LoadBitmapA(frameLibrary, MAKEINTRESOURCEA(IDB_FRAME)); });
  }
  FreeLibrary(frameLibrary);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(painted[static_cast<size_t>(y) * width + x] & kColourBits, expected.At(x, y)) << x << "," << y;
  EXPECT_EQ(expected.At(width - 1, 0), 0x00E600u) << "green 230 at the top";
}

TEST_F(FrameSetup, ANewBitmapRepaintsItsRectangleAndShadow) {
  TempFolder elsewhere("frame_elsewhere");
  Copy(std::string(CORVAN_TEST_DIR) + "/SETUPART.DLL", "SETUPART.DLL");
  ASSERT_TRUE(CopyFileA((std::string(CORVAN_TEST_DIR) + "/SETUPART.DLL").c_str(), elsewhere.File("ELSEART.DLL").c_str(),
                        FALSE));
  // The setup program's library's bitmap is 40 x 28; FRAME's own is its size; either with the shadow's 4.
  const std::string own =
      "update-rect 0 0 " + std::to_string(FRAME_BITMAP_WIDTH + 4) + " " + std::to_string(FRAME_BITMAP_HEIGHT + 4);
  struct Case {
    std::string arguments;
    std::string rectangle;
  };
  const Case cases[] = {
      {"--bitmap SETUPART.DLL 7", "update-rect 0 0 44 32"},
      {"--bitmap \"" + elsewhere.File("ELSEART.DLL") + "\" 7", "update-rect 0 0 44 32"},
      {"--bitmap \"\" 10", own},
      {"--bitmap - 10", own},
      // Only on the search path (the current folder) or nowhere: FRAME's own bitmap stays.
      {"--bitmap ELSEART.DLL 7", own},
      {"--bitmap NOSUCH.DLL 7", own},
  };
  SetCurrentDirectoryA(elsewhere.Path().c_str());
  for (const Case& c : cases) {
    const HostRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, 0u) << c.arguments << "\n" << run.Text();
    EXPECT_TRUE(run.Has(c.rectangle)) << c.arguments << "\n" << run.Text();
  }
  SetCurrentDirectoryA(CORVAN_TEST_DIR);
}

TEST_F(FrameSetup, ABitmapThatIsNotThereEndsTheTask) {
  Copy(std::string(CORVAN_TEST_DIR) + "/SETUPART.DLL", "SETUPART.DLL");
  for (const char* arguments : {"--bitmap SETUPART.DLL 99", "--bitmap - 99"}) {
    const HostRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, static_cast<DWORD>(kTerminated)) << arguments << "\n" << run.Text();
    EXPECT_EQ(run.Find("update-rect"), -1) << arguments;
    EXPECT_GE(run.Find("spy exit 1"), 0) << arguments;
  }
}

}  // namespace
