// CAttachmentViewDlg: the attachment viewer (dialog 1601). View hands a file attachment to its associated
// program, or to the program typed under View Using, and opens an attached message in a read window; Save
// copies the file under a chosen name.
#pragma once

#include <string>

#include "attachment_item.h"
#include "framework.h"

struct AttachmentViewServices {
  // Starts a command line as WinExec does: a value of 32 or more when it started.
  UINT (*start)(const char* commandLine) = nullptr;
  // Opens an attached message in a new read window titled with its subject; while it is empty the viewer's
  // View stays disabled for attached messages.
  void (*openAttachedMessage)(LPMESSAGE message, ULONG idLength, LPENTRYID id, const char* subject) = nullptr;
};

extern AttachmentViewServices AttachmentViewer;

class CAttachmentViewDlg : public CDialog {
 public:
  CAttachmentViewDlg(CAttachItem& item, CWnd* mainWindow, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void ViewAttachment();
  void OnSave();

  CWnd* mainWindow_;
  CAttachItem& item_;
  CStatic icon_;
  CString fileName_, extension_, viewUsing_;

 private:
  void ViewFile();
  void ViewAttachedMessage();
  DECLARE_MESSAGE_MAP()
};

// The command line that shows the file: the path alone when the program is the file itself, else the
// program's text and the path in quotes.
std::string AttachmentViewCommand(const char* viewUsing, const char* path);
// True when showing the file starts a program: its own extension or the attachment's is a program type.
bool AttachmentIsProgram(const CAttachItem& item);
