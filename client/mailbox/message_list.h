// CMessageList: the MDI child that shows one folder's messages, one line a message under a header line. It
// reads the folder's contents table once and then follows it through the table's notifications; its title
// carries the folder path and the count, and the In-Tray's list drives the main window's new-mail indicator.
#pragma once

#include <string>

#include "framework.h"
#include "interface_holder.h"
#include "mapi_early.h"
#include "message_entry.h"
#include "message_records.h"

// message_list: the list's owner-drawn, multiple-selection list box; each line's item data is its record.
class message_list : public CListBox {
  DECLARE_DYNAMIC(message_list)
 public:
  CMessageEntry* Entry(int line) const;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void DeleteItem(LPDELETEITEMSTRUCT item) override;

  HFONT font = nullptr;

  // Pressing, clicking and dragging lines (drag_drop_list.cpp).
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnTimer(UINT_PTR id);
  // The line under a point of the screen: at most the last line, the top visible line in the top band.
  int ItemFromPoint(CPoint screen) const;
  int mouseAnchor = 0;  // -1 after a Ctrl+click took the pressed line out of the selection

  DECLARE_MESSAGE_MAP()
};

class CMessageList : public CMDIChildWnd {
  DECLARE_DYNAMIC(CMessageList)
 public:
  CMessageList(const CString& folderTitle, const CInterfacePtr<IMAPIFolder>& folder, ULONG length, LPENTRYID id);
  ~CMessageList() override;

  // The line whose record has this entry identifier, or -1; the same search over any list control.
  int FindEntry(ULONG length, const void* id) const;
  static int FindRow(const CListBox& list, ULONG length, const void* id);
  static CMessageList* FindWindowForFolder(LPMAPIFOLDER folder);
  void CloseWindow();
  void ReadWindowClosed(ULONG length, const void* id);

  // Line operations: a record as a new line at an index (-1: at the end); the index, -1 on failure or -2
  // when the control is full. The record stays the caller's when the line was not added.
  int AddLine(CMessageEntry* entry, int index = -1);
  BOOL DeleteLine(int line);
  void DeleteAllLines();

  message_list& List() { return list_; }
  int UnreadCount() const { return unreadCount_; }
  int RowCount() const { return rowCount_; }
  BOOL Alive() const { return alive_ != 0; }
  ULONG FolderIdLength() const { return folderIdLength_; }
  const BYTE* FolderId() const { return folderId_; }

  // Drops of dragged messages (drag_drop_list.cpp): into a folder of the tree, from this list's control
  // `source`; into the folder of another list's control `target` dropped on at window `droppedOn`. The entry
  // list of the selected lines is the press loop's, freed when its drop ends.
  void DropMessagesOnFolder(CWnd* source, const CString& targetTitle, LPMAPIFOLDER target, int mode,
                            LPENTRYLIST entries);
  void DropOnMessageList(message_list* target, HWND source, HWND droppedOn, int mode, LPENTRYLIST entries,
                         LPMAPIFOLDER sourceFolder);
  LPMAPIFOLDER Folder() const { return folder_.Get(); }
  friend class message_list;  // its press loop names the selected lines with BuildSelectedEntryList

  int OnCreate(LPCREATESTRUCTA cs);
  void OnClose();
  void OnDestroy();
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  void OnSetFocus(CWnd* old);
  LRESULT OnTableNotifications(WPARAM count, LPARAM notifications);
  LRESULT OnRestore(WPARAM, LPARAM);
  void OnSetFont();

  // Opening, replying and forwarding, moving the selection, selecting all, and the read windows' services.
  // OpenMessage's modes: 1 a new read window, 2 the given read window, 3 the given read window after a
  // deletion (nothing loaded, the line not selected), or a reply or forward command.
  void OpenMessage(int line, UINT mode, DWORD_PTR readerValue, HWND reader);
  // Leaves the reader's message for its neighbour in the direction (kNextMessage, kPreviousMessage, 0):
  // kListDone, kNotInList or kListSingle.
  int NavigateFromReader(int direction, DWORD_PTR readerValue, ULONG length, const void* id, HWND reader,
                         BOOL afterDeletion);
  // Makes the message's line the only selected one: kNotInList, kListSingle, kFirstLine, kLastLine or kListDone.
  int SelectEntry(ULONG length, const void* id);
  // Sets the position flags of the read windows this list opened.
  void RefreshReadWindows();
  const CMessageRef& MessageRef() const { return messageRef_; }
  // The line Shift+Up and Shift+Down extend the selection from; -1: the caret line.
  int anchor = -1;
  void OnOpen();
  void OnReplyForward(UINT command);
  void OnReplyDefault();
  void OnForward();
  void OnNext() { MoveSelection(1); }
  void OnPrevious() { MoveSelection(-1); }
  void OnSelectAll() { list_.SetSel(-1, TRUE); }
  void OnDeselectAll() { list_.SetSel(-1, FALSE); }
  void OnDoubleClick() { OnOpen(); }
  LRESULT OnListKey(WPARAM wParam, LPARAM lParam);
  void OnUpdateOpen(CCmdUI* cmdUI) { cmdUI->Enable(list_.GetSelCount() > 0); }
  void OnUpdateReplyForward(CCmdUI* cmdUI);
  void OnUpdateNext(CCmdUI* cmdUI);
  void OnUpdatePrevious(CCmdUI* cmdUI);
  void OnUpdateAlways(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }

 private:
  void MoveSelection(int step);
  int CaretLine() const;
  CMessageRef messageRef_;
  BOOL shiftFlag_ = FALSE;

 public:
  // Deleting and filing messages, saving them as text and finding them.
  void DeleteSelected();
  // For a read window that deletes or files the message it shows: the list's result codes and filing bits.
  int DeleteFromReader(HWND reader, const char* subject, ULONG length, const void* id, int direction);
  int SaveToFolderFromReader(ULONG length, const void* id, DWORD_PTR readerValue, HWND reader);
  // The message of a line as text: a few header lines, a blank line and the body; empty when it does not open.
  CString FormatMessageText(int line, BOOL quiet);
  void OnDelete();
  void OnSaveToFolder();
  void OnSaveAsText();
  void OnFind();
  void OnUpdateSelectionCommand(CCmdUI* cmdUI);
  void OnUpdateFind(CCmdUI* cmdUI);

 private:
  // Deleting and filing messages, saving them as text and finding them.
  int CopyMessagesToFolder(int mode, ULONG length, const void* id, DWORD_PTR readerValue, HWND reader);
  // Mode '\' takes the given line, any other mode the selected lines (none selected: the error box).
  bool BuildSelectedEntryList(int mode, int line, class MessageEntryList& entries);
  // Closes the read windows (but `except`) that show the message, one at a time, while its line counts any.
  void CloseReadWindows(ULONG length, const void* id, HWND except);
  bool MessageText(int line, bool quiet, int errorNumber, std::string& text);
  void SearchMessageBodies(class CProgressDlg& progress, const int& cancel, const CString& text);

 private:
  static LONG STDMETHODCALLTYPE OnTableNotify(LPVOID context, ULONG count, LPNOTIFICATION notifications);
  int LoadContents();
  int ReloadContents();
  void UpdateTitle(int lastResult);
  void HandleRowAdded(const TABLE_NOTIFICATION& change, int& selected, int& result);
  void HandleRowModified(const TABLE_NOTIFICATION& change, int& selected);
  CMessageEntry* NewEntry(const SRow& row, WORD openCount);
  void ApplyListFont();

  int unreadCount_ = 0;
  int rowCount_ = 0;
  int alive_ = 0;
  CInterfacePtr<IMAPIFolder> folder_;
  BYTE* folderId_ = nullptr;
  ULONG folderIdLength_ = 0;
  CInterfacePtr<IMAPITable> contents_;
  CFont listFont_;
  CString folderTitle_;
  message_list list_;
  int itemHeight_ = 0;
  LPUNKNOWN connection_ = nullptr;

  DECLARE_MESSAGE_MAP()
};
