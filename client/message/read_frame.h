// CReadFrame: the window that shows one message of the open store: a band with the message header (as
// fields, or as lines in one box) and the attachment list above the text view. It steps to the next or
// previous message of the list that opened it, deletes and files the message through that list, and starts
// replies and forwards.
#pragma once

#include <memory>
#include <string>

#include "drop_list_combo.h"
#include "framework.h"
#include "frame_view.h"
#include "interface_holder.h"
#include "mapi_early.h"
#include "message_file_save.h"
#include "message_frame.h"
#include "message_list_open.h"

// The focus codes of a read window's header controls and view.
enum ReadFocusCode : int {
  kFromCode = 30,
  kSubjectFieldCode = 31,
  kToFieldCode = 32,
  kCcFieldCode = 33,
  kDateCode = 34,  // also the header box's
  kReadViewCode = 35,
};

const int kHeaderBoxId = 34;
const int kDateFieldId = 35;
const int kReadAttachmentListId = 29;

// A header control: typing is dropped, Tab, Shift+Tab and Enter move the window's focus, F1 reaches the
// window's help.
class CHeaderEdit : public CEdit {
 public:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnChar(UINT ch, UINT repeat, UINT flags);
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  int focusCode_ = 0;
  DECLARE_MESSAGE_MAP()
};

class CReadFrame;

// The attachment list's part of a read window, made for each window by the attachments family: it refills
// the list for each message shown, answers a choice in the list, and goes with the window.
class CReadAttachments {
 public:
  virtual ~CReadAttachments() = default;
  virtual void MessageShown(CReadFrame& frame, LPMESSAGE message) = 0;
  virtual void Selected(CReadFrame& frame) = 0;
};
// Makes a read window's attachment part; while it is empty the list shows "[None]".
extern CReadAttachments* (*NewReadAttachments)(CReadFrame& frame);

class CReadFrame : public CMessageFrame, public CMessageReader {
  DECLARE_DYNCREATE(CReadFrame)
 public:
  CReadFrame();
  ~CReadFrame() override;

  static void LoadShowCmd() { showState_.Load(); }
  static void SaveShowCmd() { showState_.Save(); }

  // CMessageReader
  void ApplyFixedFont() override;
  void SetMessage(LPMESSAGE message, const BYTE* id, ULONG length, const CMessageRef& reference) override;
  void LoadMessage() override;
  void SetReaderTitle(const char* title) override;
  const CMessageRef& Reference() const override { return reference_; }
  ULONG EntryIdLength() const override { return static_cast<ULONG>(entryId_.size()); }
  const BYTE* EntryId() const override {
    return entryId_.empty() ? nullptr : reinterpret_cast<const BYTE*>(entryId_.data());
  }
  void SetPositionFlags(BOOL hasNext, BOOL hasPrevious) override;
  BOOL Linked() const override { return commandsEnabled_; }
  void Detach() override { detached_ = TRUE; }
  void CloseReader() override { OnClose(); }

  void CycleFocus(int direction, int code);
  void CopyHeaderField() { HeaderEdit(WM_COPY); }
  LPMESSAGE Message() const { return message_.Get(); }
  CFrameView* View() const;
  CDropListCombo& AttachmentList() { return attachmentList_; }
  int RightEdge() const { return rightEdge_; }
  int BandHeight() const { return bandHeight_; }
  BOOL Navigating() const { return navigating_; }
  BOOL Detached() const { return detached_; }

  // CMessageFrame
  CWnd* HeaderControl(int focusId) override;
  BOOL HeaderHasSelection() override;
  void MoveFocus(int direction) override { CycleFocus(direction, focusId_); }
  int HeaderDisplay() const override { return display_; }
  CString HeaderBoxText() const override;
  void ApplyViewFont(CFont* font) override;

  void ActivateFrame(int cmdShow = -1) override;
  void RecalcLayout(BOOL notify = TRUE) override;

  int OnCreate(LPCREATESTRUCTA cs);
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnClose();
  LRESULT OnReadersRefresh(WPARAM list, LPARAM);
  void OnNext() { Navigate(kNextMessage); }
  void OnPrevious() { Navigate(kPreviousMessage); }
  void OnDelete();
  void OnSaveToFolder();
  void StartReply(UINT command);
  void OnReplyDefault();
  void OnForward();
  void OnAttachmentSelect();
  void OnUpdateNext(CCmdUI* cmdUI) { cmdUI->Enable(reference_.hasNext == 1 && !navigating_); }
  void OnUpdatePrevious(CCmdUI* cmdUI) { cmdUI->Enable(reference_.hasPrevious == 1 && !navigating_); }
  void OnUpdateDelete(CCmdUI* cmdUI);
  void OnUpdateSaveToFolder(CCmdUI* cmdUI);
  void OnUpdateReply(CCmdUI* cmdUI);

 private:
  bool CreateHeaderControls(BOOL fixedFont);
  CMessageList* List() const;
  void Navigate(int direction);
  void ClearHeader();

  static SharedShowState showState_;

  CMessageRef reference_;
  CHeaderEdit fields_[5];  // From, Subject, To, Cc, Date
  CHeaderEdit box_;
  CDropListCombo attachmentList_;
  std::unique_ptr<CReadAttachments> attachments_;
  std::string entryId_;
  CInterfacePtr<IMessage> message_;
  int display_ = kHeaderLines;
  int initialFocus_ = kReadViewCode;
  int rightEdge_ = 425;
  int bandHeight_ = 90;
  BOOL detached_ = FALSE;
  BOOL commandsEnabled_ = TRUE;
  BOOL navigating_ = FALSE;

  DECLARE_MESSAGE_MAP()
};
