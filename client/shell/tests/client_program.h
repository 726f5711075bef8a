// The client's shell in this test program: a program folder of the test's own with the stand-in's files and
// the user "anne" made by MAKEUSER, the application object with a stand-in store window, and helpers that
// start and close the client as its entry point would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client_state.h"
#include "mail_app.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "modal.h"
#include "program_folder.h"

// The store window the shell's tests use until the real one exists: it opens the default store and registers
// for its new mail as the real one will, and counts what the main window asks of it.
class CTestStoreWindow : public CStoreWindowBase {
 public:
  static int made, placementsLoaded, placementsSaved, inTrayOpened, treeFontsDeleted, newMail;

  int OnCreate(LPCREATESTRUCTA cs);
  ~CTestStoreWindow() override;
  void LoadWindowSettings() override { ++placementsLoaded; }
  void SaveWindowSettings() override { ++placementsSaved; }
  void OpenInTray() override { ++inTrayOpened; }
  void DeleteTreeFont() override { ++treeFontsDeleted; }
  ULONG ReceiveFolderIdLength() const override { return receiveLength_; }
  LPENTRYID ReceiveFolderId() const override { return receiveId_; }
  LPNOTIFCALLBACK NewMailCallback() const override { return CountNewMail; }

 private:
  static LONG STDMETHODCALLTYPE CountNewMail(LPVOID context, ULONG count, LPNOTIFICATION);
  ULONG receiveLength_ = 0;
  LPENTRYID receiveId_ = nullptr;
  LPUNKNOWN connection_ = nullptr;
  DECLARE_MESSAGE_MAP()
};

// The compose window's document until the real one exists, and a part's command target.
class CTestComposeDoc : public CDocument {
  DECLARE_DYNCREATE(CTestComposeDoc)
 public:
  static int newMessagesStarted;
};

class CTestCommands : public CCmdTarget {
 public:
  int tabStops = 0;
  void OnSetTabStops() { ++tabStops; }
  DECLARE_MESSAGE_MAP()
};
CTestCommands& TestCommands();

class CShellTestApp : public CMailApp {
 public:
  CShellTestApp();
  std::string programFolder;  // where the main window finds MAPI.DLL
  std::string helpCalls;      // "command:data" of each WinHelp call, one a line
  std::string chosenStore;    // what the message store chooser answers (empty: Cancel)
  void WinHelp(DWORD_PTR data, UINT command) override;

 protected:
  CMainWindow* NewMainWindow() override;
};

CShellTestApp& ShellApp();
void PumpPending();

class ClientProgram : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // MAPI.DLL of the folder replaced by a test library of the build (FAULTYMAPI.DLL or NORESOLVE.DLL); the real
  // one stays beside it as REALMAPI.DLL.
  void UseTestMapi(const char* library);
  void ProfileKey(const char* section, const char* key, const char* value);
  void Setting(const char* section, const char* key, const char* value);  // in anne's CORVANUI.INI
  std::string SettingsText();
  std::string SettingsPath() const { return folder_ + "anne\\CORVANUI.INI"; }

  // InitInstance with the command line and show command the program would get.
  BOOL Start(const char* commandLine, int show = SW_SHOWNORMAL);
  // Idle calls until start-up has finished (the splash gone); false when it takes too long.
  bool FinishStartup();
  // Closes the main window as the user would and ends the application.
  void Close();

  std::unique_ptr<ProgramFolder> programs_;
  std::string folder_;  // the program folder, ending with '\\'
  std::string commandLine_;
};
