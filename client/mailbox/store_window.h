// CMStoreWindow: the MDI child that shows the open message store as a folder tree. It opens the store of the
// session's first store row, keeps its root and receive folders, registers for the store's new mail and
// passes it on to the main window, and opens a folder's message list through the main window.
#pragma once

#include <string>
#include <vector>

#include "framework.h"
#include "interface_holder.h"
#include "mapi_early.h"
#include "store_tree.h"
#include "store_window_base.h"

// A folder's own entry identifier; empty when the folder does not give one.
CEntryID FolderEntryId(LPMAPIFOLDER folder);

class CMStoreWindow : public CStoreWindowBase {
  DECLARE_DYNAMIC(CMStoreWindow)
 public:
  CMStoreWindow();
  ~CMStoreWindow() override;

  void LoadWindowSettings() override;
  void SaveWindowSettings() override;
  void OpenInTray() override;
  void DeleteTreeFont() override;
  ULONG ReceiveFolderIdLength() const override { return receiveLength_; }
  LPENTRYID ReceiveFolderId() const override { return receiveId_; }
  LPNOTIFCALLBACK NewMailCallback() const override { return OnStoreNewMail; }

  // Refills the tree; selects the row of the wanted folder, else the preferred row, else the last one.
  void FillFolderTree(int preferredRow, ULONG wantedLength = 0, LPENTRYID wanted = nullptr);
  // The folder of a row with a reference for the caller (row 0: the root folder); none on failure.
  LPMAPIFOLDER OpenFolderAt(int row);
  // A copy of a row's entry identifier: FALSE for a row out of range.
  BOOL GetFolderEntryIdAt(int row, CEntryID& out) const;
  CString GetFolderPath(int row) const;
  // Marks the row of the folder as open in the list window, or clears the row that carries the window.
  void SetOpenMark(HWND list, ULONG length, LPENTRYID folder);
  void ClearOpenMark(HWND list);

  mstore_list& Tree() { return tree_; }
  CComboBox& StoreSelector() { return selector_; }
  LPMAPIFOLDER RootFolder() const { return root_.Get(); }
  int ShowState() const { return showState_; }

  int OnCreate(LPCREATESTRUCTA cs);
  void OnClose();
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  void OnSetFocus(CWnd* old);
  void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  LRESULT OnNewMailMessage(WPARAM count, LPARAM notifications);
  LRESULT OnRestore(WPARAM, LPARAM);
  void OnNext();
  void OnPrevious();
  void OnOpenFolder();
  void OnSetFont();
  void OnUpdateNext(CCmdUI* cmdUI);
  void OnUpdatePrevious(CCmdUI* cmdUI);
  void OnUpdateOpenFolder(CCmdUI* cmdUI);

  // The folder commands on the selected row (folder_commands.cpp).
  void OnCreateFolder();
  void OnRenameFolder();
  void OnCopyFolder();
  void OnMoveFolder();
  void CopyOrMoveFolder(BOOL move);
  void OnDeleteFolder();
  void OnUpdateFolderCommand(CCmdUI* cmdUI);
  const CString& Title() const { return title_; }
  // The texts of the tree's rows, in order.
  std::vector<std::string> RowTexts() const;
  // The tree's row of a folder by entry identifier, or -1.
  int RowOfFolder(ULONG length, const void* id) const;
  // Closes the message lists open on the row's folder and on every folder below it.
  void CloseListsOfSubtree(int row);

 private:
  static LONG STDMETHODCALLTYPE OnStoreNewMail(LPVOID context, ULONG count, LPNOTIFICATION notifications);
  BOOL OpenStore();
  void OpenRootFolder();
  void ReportStoreDamage();
  void ApplyTreeFont(CFont& font);
  void PlaceTree();
  // The tree's row of the open-marker text for a window, or -1.
  int RowMarkedWith(HWND list) const;

  CInterfacePtr<IMAPIFolder> root_;
  ULONG receiveLength_ = 0;
  LPENTRYID receiveId_ = nullptr;
  CComboBox selector_;
  CString storeDisplayName_;
  CFont treeFont_;
  int itemHeight_ = 0;
  int showState_ = SW_SHOWNORMAL;
  int savedShowState_ = SW_SHOWNORMAL;
  LPUNKNOWN newMailConnection_ = nullptr;
  mstore_list tree_;
  CString title_;

  DECLARE_MESSAGE_MAP()
};
