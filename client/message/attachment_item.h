// CAttachItem: one attachment of a read or compose window, and the temporary files a read window shows
// attachments from.
#pragma once

#include <string>

#include "framework.h"
#include "mapi_early.h"

struct CAttachItem {
  LONG method = 0;  // 1 by value, 2 automatic, 3 include data, 4 file name only, 5 attached message
  CString path;     // the temporary file or the referenced file (read window), the attached file (compose)
  CString fileName;
  CString extension;
  LPATTACH attach = nullptr;  // the opened attachment, or none
  ULONG number = 0;           // the number under which the message holds it
  bool ownsFile = false;      // the path is a temporary file of the item's own, deleted with it

  CAttachItem() = default;
  CAttachItem(const CAttachItem&) = delete;
  CAttachItem& operator=(const CAttachItem&) = delete;
  ~CAttachItem() { Cleanup(); }

  // Deletes the item's temporary file and releases the attachment.
  void Cleanup();
};

// The folder the temporary files of attachments go to: the user's temporary folder.
std::string AttachmentTempFolder();
// The folder the engine writes received part files to (TMP, else C:\dos): the only place a received
// message's attachment may name a file in.
std::string EnginePartFolder();

// A status text and the wait cursor while an attachment is worked on; both restored when it ends.
class AttachmentStatus {
 public:
  explicit AttachmentStatus(const char* text);
  ~AttachmentStatus();
  AttachmentStatus(const AttachmentStatus&) = delete;
  AttachmentStatus& operator=(const AttachmentStatus&) = delete;

 private:
  CString saved_;
  HCURSOR cursor_ = nullptr;
};

enum class TempFileResult { kWritten, kNoName, kNotCreated, kShortWrite };
// Writes the bytes into a new file of the temporary folder whose name ends with the extension (already
// reduced to a short one), created exclusively and made read-only once whole; its full path into `path`.
TempFileResult WriteAttachmentTempFile(const void* data, size_t size, const std::string& extension, std::string& path);
