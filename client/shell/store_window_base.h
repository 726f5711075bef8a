// The message store window as the main window drives it. The store window's own family derives its window
// from this class; the main window creates it as an MDI child, owns the object, and destroys it at close.
#pragma once

#include "framework.h"
#include "mapi_early.h"

class CStoreWindowBase : public CMDIChildWnd {
  DECLARE_DYNAMIC(CStoreWindowBase)
 public:
  // The store's display name and the In-Tray opening flag, given before the window is created.
  void SetStoreName(const CString& name) { storeName_ = name; }
  const CString& StoreName() const { return storeName_; }
  void SetOpeningInTray(BOOL opening) { openingInTray_ = opening; }
  BOOL OpeningInTray() const { return openingInTray_; }

  virtual void LoadWindowSettings() = 0;
  virtual void SaveWindowSettings() = 0;
  virtual void OpenInTray() = 0;
  virtual void DeleteTreeFont() = 0;

  // What the main window's new-mail check registers with: the receive folder and the window's callback,
  // with the window as its context.
  virtual ULONG ReceiveFolderIdLength() const = 0;
  virtual LPENTRYID ReceiveFolderId() const = 0;
  virtual LPNOTIFCALLBACK NewMailCallback() const = 0;

  void PostNcDestroy() override {}  // the main window owns the object

 private:
  CString storeName_;
  BOOL openingInTray_ = FALSE;
};
