// What a message list and the read windows it opens ask of each other: the reader a list hands a message
// to, the codes of their services, and the list's deleting and filing on behalf of a read window.
#pragma once

#include "framework.h"
#include "mapi_early.h"
#include "message_records.h"

class CMessageList;

// OpenMessage's read-window modes.
const UINT kOpenInNewReader = 1;
const UINT kOpenInReader = 2;
const UINT kOpenAfterDeletion = 3;

// Directions of a step from a read window.
const int kNextMessage = 177;
const int kPreviousMessage = 179;

// Results of the list's services for read windows.
const int kLastLine = 128;
const int kFirstLine = 130;
const int kListDone = 196;
const int kNotInList = 198;
const int kListSingle = 199;  // the list has one line, or none left

// The reply command of [reply_defaults]: the first of sender, senderinc, all and allinc that is set, else
// the reply to the sender.
UINT DefaultReplyCommand();

// A window that shows one message of a list: a read window.
class CMessageReader {
 public:
  // The header controls and the attachment list take the view's font when fixed fonts are off.
  virtual void ApplyFixedFont() = 0;
  // The message (the reader keeps its own reference), its entry identifier and a copy of the reference.
  virtual void SetMessage(LPMESSAGE message, const BYTE* id, ULONG length, const CMessageRef& reference) = 0;
  // Shows the held message.
  virtual void LoadMessage() = 0;
  virtual void SetReaderTitle(const char* title) = 0;
  virtual const CMessageRef& Reference() const = 0;
  virtual ULONG EntryIdLength() const = 0;
  virtual const BYTE* EntryId() const = 0;
  virtual void SetPositionFlags(BOOL hasNext, BOOL hasPrevious) = 0;
  // Still linked to the list that opened it.
  virtual BOOL Linked() const = 0;
  // The message has left the list's folder: the closing window no longer reports to the list.
  virtual void Detach() = 0;
  // The window's close handling.
  virtual void CloseReader() = 0;

 protected:
  ~CMessageReader() = default;
};

// The reader behind a window handle; none when the window is not one.
CMessageReader* ReaderOfWindow(HWND window);
// The live message list behind a window handle; none once it is closing or gone.
CMessageList* LiveListOfWindow(HWND window);

// Deleting and filing the message of a read window through its list, filled in by the family that deletes
// and files messages. While one is empty the read windows' command for it stands disabled.
struct ReaderListServices {
  // The message leaves the list; `direction` is the step the reader has taken (0: none). Gives the list's
  // result code.
  int (*deleteFromReader)(CMessageList& list, HWND reader, const CString& title, ULONG length, const void* id,
                          int direction) = nullptr;
  // Files the message into a chosen folder: the result bits (0 and 1: the message left the folder and the
  // window closes; 2: has-next; 3: has-previous).
  int (*saveToFolderFromReader)(CMessageList& list, ULONG length, const void* id, DWORD_PTR readerValue,
                                HWND reader) = nullptr;
};
extern ReaderListServices TheReaderListServices;
