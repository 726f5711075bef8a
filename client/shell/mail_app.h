// CMailApp: the client's application object. It refuses a second instance, registers the message windows'
// templates, creates the main window (whose creation logs on), shows the splash, finishes start-up from the
// idle loop, saves the remaining settings at exit, and carries the About and Help commands.
#pragma once

#include "client_parts.h"
#include "framework.h"
#include "splash_dialog.h"

class CMainWindow;

class CMailApp : public CWinApp {
 public:
  explicit CMailApp(ClientParts parts = ClientParts());

  BOOL InitInstance() override;
  BOOL OnIdle(LONG count) override;
  int ExitInstance() override;

  void OnAppAbout();
  void OnHelpContents();
  void OnHelpSearch();
  void OnHowTo();
  void HelpContext(long id);

  // New documents of the message windows' templates (none when a template is not there or fails).
  CDocument* NewReadWindow();
  CDocument* NewCompose();
  CDocument* OpenCompose(const char* path);
  CDocument* NewSignature();
  CDocument* OpenSignature(const char* path);
  CDocument* NewForm();
  CDocument* OpenForm(const char* path);

  const ClientParts& Parts() const { return parts_; }
  // Whether replies and forwards can start (the compose window's part is there).
  bool CanReply() const { return parts_.startReply != nullptr; }
  // A new compose window with this title made a reply (or forward, by the command) of the original; false when
  // none opens.
  bool StartReply(const CString& title, LPMESSAGE original, UINT command);
  const char* MainWindowClass() const { return windowClass_[1]; }
  CSplashDlg& Splash() { return splash_; }
  DWORD SplashStart() const { return splashStart_; }

 protected:
  // The main window object; its constructor reads the command line and the program's folder.
  virtual CMainWindow* NewMainWindow();

 private:
  bool AnotherInstanceRuns();
  void RegisterTemplates();
  CDocument* Open(CMultiDocTemplate* docTemplate, const char* path);
  static bool CommandLineEmpty(const char* text);

  ClientParts parts_;
  CMultiDocTemplate* composeTemplate_ = nullptr;
  CMultiDocTemplate* readTemplate_ = nullptr;
  CMultiDocTemplate* signatureTemplate_ = nullptr;
  CMultiDocTemplate* formTemplate_ = nullptr;
  const char* windowClass_[2] = {nullptr, nullptr};
  CSplashDlg splash_;
  DWORD splashStart_ = 0;
  HANDLE instanceMutex_ = nullptr;
  bool started_ = false;  // start-up finished: the parts' settings were loaded and may be saved

  DECLARE_MESSAGE_MAP()
};
