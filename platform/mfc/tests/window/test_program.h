// The test program's application object and an MDI main frame around each test.
#pragma once
#include <gtest/gtest.h>

#include "modal.h"
#include "sample_windows.h"

class CTestApp : public CWinApp {
 public:
  CTestApp() : CWinApp("unused: the string table's title wins") {}
  void OnRouted(UINT id) { LogRouted("app", id); }
  CMultiDocTemplate* noteTemplate = nullptr;
  DECLARE_MESSAGE_MAP()
};

CTestApp& TestApp();  // started on first use: module set up, the note template registered
void PumpPending();   // dispatches every message waiting in this thread's queue

class MdiProgram : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  CNoteDoc* NewNote();  // a new document of the note template in a child frame

  CMainFrame* frame = nullptr;
};
