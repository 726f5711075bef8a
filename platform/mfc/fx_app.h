// CWinApp: the application object. Each module (the program and every DLL) has at most one, made as a global
// object; AfxGetApp gives the one of the module whose code is running.
#pragma once
#include <windows.h>

#include "fx_cmdtarget.h"
#include "fx_collections.h"
#include "fx_module.h"
#include "fx_string.h"

class CDC;
class CDocTemplate;
class CDocument;
class CWnd;

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(const char* appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int Run();  // the message loop with idle processing; returns ExitInstance's result
  virtual BOOL OnIdle(LONG count);
  virtual int ExitInstance();
  virtual BOOL PreTranslateMessage(MSG* msg);
  BOOL PumpMessage();  // one message; FALSE on WM_QUIT

  // Settings of the framework's own profile, the application's .ini file: the recent file list (kept up
  // to date by AddToRecentFileList, written at exit) and the print preview page count.
  void LoadStdProfileSettings(UINT maxRecentFiles = 4);
  void AddToRecentFileList(const char* pathName);
  const CStringList& RecentFiles() const { return recentFiles_; }
  UINT PreviewPages() const { return previewPages_; }
  CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
  UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
  BOOL WriteProfileString(const char* section, const char* entry, const char* value);
  BOOL WriteProfileInt(const char* section, const char* entry, int value);

  // Dialog colours for every framework dialog of this application (WM_CTLCOLORDLG, STATIC and BTN).
  void SetDialogBkColor(COLORREF background = RGB(192, 192, 192), COLORREF text = RGB(0, 0, 0));
  HBRUSH DialogBrush() const { return dialogBrush_; }
  COLORREF DialogTextColor() const { return dialogText_; }
  COLORREF DialogBkColor() const { return dialogBk_; }

  // WinHelp on m_pszHelpFilePath, owned by the main window; a HELP_QUIT follows at exit once help was used.
  virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
  virtual int DoMessageBox(const char* text, UINT type, UINT helpId);

  // Documents.
  void AddDocTemplate(CDocTemplate* docTemplate);
  POSITION GetFirstDocTemplatePosition() const { return templates_.GetHeadPosition(); }
  CDocTemplate* GetNextDocTemplate(POSITION& pos) const { return static_cast<CDocTemplate*>(templates_.GetNext(pos)); }
  virtual CDocument* OpenDocumentFile(const char* fileName);
  virtual BOOL SaveAllModified();
  void CloseAllDocuments(BOOL endSession);

  // Printing: the application's printer settings and a DC for them.
  BOOL GetPrinterDeviceDefaults(PRINTDLGA* pd);
  BOOL CreatePrinterDC(CDC& dc);
  // Keeps settings a print dialog handed back; the blocks they replace are freed.
  void AdoptPrinterSettings(HGLOBAL devMode, HGLOBAL devNames);
  void OnFilePrintSetup();

  void OnAppExit();  // closes the main window

  HCURSOR LoadCursor(UINT id) const;
  HCURSOR LoadStandardCursor(const char* name) const { return ::LoadCursorA(nullptr, name); }
  HICON LoadIcon(UINT id) const;
  HICON LoadStandardIcon(const char* name) const { return ::LoadIconA(nullptr, name); }

  // Sets the instance, the title and the help path; the program's entry point and a DLL's attach call it.
  void InitModule(HINSTANCE instance, const char* cmdLine, int cmdShow);

  const char* m_pszAppName = nullptr;
  const char* m_pszExeName = nullptr;
  const char* m_pszHelpFilePath = nullptr;
  const char* m_pszProfileName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  HINSTANCE m_hPrevInstance = nullptr;
  char* m_lpCmdLine = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
  CWnd* m_pMainWnd = nullptr;
  HGLOBAL m_hDevMode = nullptr;
  HGLOBAL m_hDevNames = nullptr;

 private:
  CString appName_, exeName_, helpPath_, profileName_;
  CPtrList templates_;
  CStringList recentFiles_;
  UINT maxRecentFiles_ = 0;
  UINT previewPages_ = 0;
  bool helpUsed_ = false;
  int quitCode_ = 0;
  HBRUSH dialogBrush_ = nullptr;
  COLORREF dialogBk_ = 0;
  COLORREF dialogText_ = 0;

  DECLARE_MESSAGE_MAP()
};

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
const char* AfxGetAppName();
