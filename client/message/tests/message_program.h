// The text view in a test program: an MDI main frame, a host message window of the tests' own with three
// header fields (ids 13 to 15, view id 16, as a compose window has them), a settings file of each test's own,
// and a probe of the commands' enabling.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_view.h"
#include "message_doc.h"
#include "message_frame.h"
#include "modal.h"

const int kFirstHeader = 13;
const int kViewFocus = 16;

class CTestMessageFrame : public CMessageFrame {
  DECLARE_DYNCREATE(CTestMessageFrame)
 public:
  CTestMessageFrame() : CMessageFrame(kFirstHeader, kViewFocus) {}
  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) override;
  void MoveFocus(int direction) override { moves.push_back(direction); }
  int HeaderDisplay() const override { return display; }
  CString HeaderBoxText() const override { return boxText; }
  void ApplyViewFont(CFont* font) override { fontsApplied.push_back(font); }
  void OnViewWordWrap(BOOL wrap) override { wrapsRecorded.push_back(wrap); }

  CEdit fields[3];  // To, Subject, Cc
  std::vector<int> moves;
  std::vector<CFont*> fontsApplied;
  std::vector<BOOL> wrapsRecorded;
  int display = 0;
  CString boxText;
};

class MessageViewTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new window of the given kind, its view holding `text`.
  CFrameView* NewView(WORD kind, const char* text = "");
  void WriteSetting(const char* section, const char* key, const char* value);
  std::string ReadSetting(const char* section, const char* key);
  std::string TempFile(const char* name) const { return folder + "\\" + name; }
  void Send(UINT command) { host->SendMessage(WM_COMMAND, command); }
  // The enabled and checked state the route gives a command: -1 when nothing answered.
  struct State {
    int enabled = -1;
    int checked = -1;
  };
  State StateOf(UINT command);

  CMDIFrameWnd* mainFrame = nullptr;
  CTestMessageFrame* host = nullptr;
  CFrameView* view = nullptr;
  std::string folder;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
std::string ClipboardText();
void PutOnClipboard(const char* text);
