// What a message list asks of the read windows that show its messages when it deletes or files them, filled
// by the read windows' family. While a member is empty the list goes without it: no read window is found
// (a message still counted as open is then kept, not deleted), and a read window that files its message is
// not moved on to the next one.
#pragma once

#include "framework.h"

class CMessageList;

struct MessageListReaderLinks {
  // The first read window that shows the message (by entry identifier) and is not detached, leaving out
  // `except`; none when there is none.
  CWnd* (*findReadWindow)(ULONG length, const void* id, HWND except) = nullptr;
  // The window's close handling: unless detached it reports its closing to its list.
  void (*closeReadWindow)(CWnd* reader) = nullptr;
  // The message has left the list's folder: the window no longer reports its closing to the list.
  void (*detachReadWindow)(CWnd* reader) = nullptr;
  // The list moves the read window from the message to its neighbour (direction 177 next, 179 previous,
  // 0 none): 196, 198 or 199.
  int (*navigateFromReader)(CMessageList& list, int direction, CDocument* readerValue, ULONG length, const void* id,
                            HWND reader, BOOL afterDeletion) = nullptr;
};

extern MessageListReaderLinks ReaderLinks;
