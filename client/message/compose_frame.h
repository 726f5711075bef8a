// CComposeFrame: the window in which a new message is written and sent. It creates its message in the open
// store's root folder when it is made, resolves the recipients against the session's address book and
// submits the message through MAPI, whose spooler sends it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "address_edit.h"
#include "attachment_item.h"
#include "compose_recipients.h"
#include "drop_list_combo.h"
#include "entry_id.h"
#include "frame_view.h"
#include "message_frame.h"

// The Subject field: Tab and Enter move the window's focus, F1 reaches the window's help.
class CComposeEdit : public CEdit {
 public:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnChar(UINT ch, UINT repeat, UINT flags);
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  int focusCode_ = 0;
  DECLARE_MESSAGE_MAP()
};

class CComposeButton : public CButton {
 public:
  void OnChar(UINT ch, UINT repeat, UINT flags);
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  int focusCode_ = 0;
  DECLARE_MESSAGE_MAP()
};

// The compose window's focus codes, which are also its control ids.
enum ComposeCode : int {
  kAddressCode = 9,
  kAttachCode = 10,
  kOptionsCode = 11,
  kSendCode = 12,
  kToCode = 13,
  kSubjectCode = 14,
  kCcCode = 15,
  kViewCode = 16,
  kAttachmentListId = 7,
  kSignatureListId = 8,
};

const int kComposeBandHeight = 115;

// Opens the open store's root folder and creates a new message in it; none after a box.
LPMESSAGE CreateComposeMessage(CWnd* parent);

class CComposeFrame : public CMessageFrame, public CRecipientFocusOwner, public CComposeRecipients {
  DECLARE_DYNCREATE(CComposeFrame)
 public:
  CComposeFrame();
  ~CComposeFrame() override;

  static void LoadShowCmd();
  static void SaveShowCmd();

  void SetInitialFocus(BOOL toText);
  void LoadFormHeader(const char* formPath);
  void CycleFocus(int direction, int code);
  CString ReadSignature();
  void FitWidthToColumns(int columns);
  int GetAveCharWidth();

  // The message being composed; none after a failed creation or once it was sent with close on send.
  LPMESSAGE Message() const { return message_; }
  CFrameView* View() const { return view_; }

  // Edit services the text view hands to the focused field.
  void PasteToField();
  void UndoField() { SendToField(EM_UNDO); }
  void CutField() { SendToField(WM_CUT); }
  void CopyField() { SendToField(WM_COPY); }
  void ClearField() { SendToField(WM_CLEAR); }
  BOOL HasFieldSelection();

  // CMessageFrame
  CWnd* HeaderControl(int focusId) override;
  BOOL HeaderHasSelection() override { return HasFieldSelection(); }
  void HeaderEdit(UINT message) override;
  void MoveFocus(int direction) override { CycleFocus(direction, focusId_); }
  void ApplyViewFont(CFont* font) override;
  void OnViewWordWrap(BOOL wrap) override { wordWrap_ = wrap; }

  // CRecipientFocusOwner
  void CycleFocus(UINT fromId, int code) override { CycleFocus(code, static_cast<int>(fromId)); }
  void SetFocusId(UINT id) override { focusId_ = static_cast<int>(id); }

  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) override;
  void RecalcLayout(BOOL notify = TRUE) override;
  void ActivateFrame(int cmdShow = -1) override;

  int OnCreate(LPCREATESTRUCTA cs);
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  void OnClose();
  void OnTimer(UINT_PTR id);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnSend();
  void OnAddressBook();
  void OnOptions();
  void OnUpdateDisabled(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }
  void OnUpdateSend(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }
  LRESULT OnSignaturesChanged(WPARAM, LPARAM);

  // Reply and forward: the window filled from the message it answers (842 to 848 replies, 852 forward).
  // The call releases the given reference to the message.
  void InitReplyForward(const char* title, UINT command, LPMESSAGE message);
  CString GetBeginIncludedText(UINT command);
  CString GetEndIncludedText(UINT command);
  CString GetIncludeMarker(UINT command);
  CString ExpandIncludeFields(const char* text);
  // A template setting of the command's section with its fields expanded, and `suffix` after it when it is
  // not empty.
  CString IncludeSetting(UINT command, const char* key, const char* suffix);
  // The properties the window's messages carry over from the answered message.
  ULONG CarriedCount() const { return carriedCount_; }
  const SPropValue* Carried() const { return carried_; }
  BOOL WordWrapFlag() const { return wordWrap_; }
  CString sourceSender_, sourceDate_, sourceSubject_;

  // Attachments: Attach (button 10) and the options or removal of the entry chosen in the list.
  void OnAttach();
  void OnAttachmentSelect();

  // The options as the window holds them.
  struct Options {
    BOOL deliveryReceipt = FALSE, compressMessage = FALSE, readReceipt = FALSE, forceHardReturns = TRUE;
    BOOL resizeWarnings = TRUE, autoSave = TRUE, closeOnSend = TRUE;
    int maxColumns = 70;
    LONG priority = 0;
  } options_;
  CString bccText_, replyToText_;
  CEntryID saveFolder_;
  BOOL perMessageOptions_ = FALSE;

  CAddressEdit to_{CAddressEdit::kInCompose}, cc_{CAddressEdit::kInCompose};
  CComposeEdit subject_;
  CComposeButton attach_, send_, optionsButton_, address_;
  CDropListCombo attachments_, signatures_;

 protected:
  HWND ResolutionOwner() const override { return m_hWnd; }

 private:
  bool CreateControls();
  void FillSignatureList();
  void SendToField(UINT message);
  void ReadComposeOptions();
  CString FieldText(CWnd& field);
  CString MappedText(CWnd& field);  // the field's text mapped from the local character set
  void FocusCode(int code);
  bool Submit(LPMESSAGE message, bool keepWindow);
  void SentMessageFolder(CEntryID& folder);
  void FinishSend();
  void StartAnimation();
  void EndAnimation();
  bool Empty();
  void QuoteSource(UINT command, const char* body);
  void CarryReplyProperties(LPMESSAGE message);
  void CarryForwardProperties(LPMESSAGE message);
  void AddReplyRecipients(UINT command, LPMESSAGE message);
  void FreeCarried();
  // Copies the attachments into the fresh message; the new attachment numbers, in list order.
  bool CopyAttachmentsTo(LPMESSAGE fresh, std::vector<ULONG>& numbers);
  void RenumberAttachments(const std::vector<ULONG>& numbers);
  void FreeAttachments();

  static int showState_, savedShowState_;

  LPMESSAGE message_ = nullptr;
  CFrameView* view_ = nullptr;
  BOOL firstPaint_ = TRUE;
  BOOL bodyFocus_ = FALSE;
  BOOL wordWrap_ = TRUE;
  BOOL fixedFont_ = TRUE;
  BOOL recipientsGiven_ = FALSE;  // the message holds the recipients of an earlier, failed send
  int lastWarnedWidth_ = 0;
  BOOL fitted_ = FALSE;

  ULONG carriedCount_ = 0;
  LPSPropValue carried_ = nullptr;
  // The attachments, each the item data of its list entry.
  std::vector<std::unique_ptr<CAttachItem>> attachItems_;

  // The send animation.
  int step_ = 0, letterY_ = 0, envelopeX_ = 0;
  CPoint bottomLeft_, bottomRight_;
  HWND icons_[4] = {};

  DECLARE_MESSAGE_MAP()
};
