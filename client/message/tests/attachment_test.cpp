// Attachments in the compose window and in the list of a window that shows a stored message: attaching real
// files, their options and removal, the temporary files a stored attachment is shown from, the viewer, and
// the attachments of strangers' mail.
#include "attachment_list.h"
#include "attachment_names.h"
#include "attachment_options_dialog.h"
#include "attachment_view_dialog.h"
#include "compose_fixture.h"
#include "drop_list_combo.h"
#include "stored_message.h"

namespace {

// The same id as kReadAttachmentListId of the real read window.
const UINT kReadListId = 29;

// The command lines handed to the viewer's start function, in order; SetUp empties it and tests
// clear it between steps.
std::vector<std::string> started;
// What RecordStart reports: 33 passes as started, and the viewer test sets 2 to see a failed
// start.
UINT startResult = 33;

// Takes the place of the real program start, so a test sees the exact command line and nothing
// runs.
UINT RecordStart(const char* commandLine) {
  started.push_back(commandLine);
  return startResult;
}

std::string ReadWhole(const std::string& path) {
  // Binary mode keeps line ends and zero bytes as they are. A file that can't be opened reads as
  // empty, so tests compare with text that isn't.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// True for folders as well as files.
bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The files of a folder whose names begin with the prefix.
int CountFiles(const std::string& folder, const char* prefix) {
  WIN32_FIND_DATAA found;
  int count = 0;
  HANDLE search = ::FindFirstFileA((folder + "\\" + prefix + "*").c_str(), &found);
  // No match is reported as an invalid handle, which counts as 0 here.
  if (search == INVALID_HANDLE_VALUE) return 0;
  // The first search call has already found one file, so counting comes before asking for the
  // next.
  do ++count;
  while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return count;
}

// Method, extension, file name and path of each attachment of a message, one a line.
std::vector<std::string> Attachments(LPMESSAGE message) {
  // A line reads like "3 .tex notes.text". A property that is missing leaves its place empty but
  // keeps its blank.
  std::vector<std::string> out;
  LPMAPITABLE table = nullptr;
  if (!message || message->GetAttachmentTable(0, &table) != S_OK) return out;
  LPSRowSet rows = nullptr;
  // Reads at most 100 attachments, far more than a test here attaches.
  table->QueryRows(100, 0, &rows);
  for (ULONG r = 0; rows && r < rows->cRows; ++r) {
    const SRow& row = rows->aRow[r];
    std::string line;
    // Going through the tags on the outside fixes the order in the line, whatever order the
    // columns have in the row.
    for (ULONG tag : {PR_ATTACH_METHOD, PR_ATTACH_EXTENSION, PR_ATTACH_FILENAME}) {
      for (ULONG v = 0; v < row.cValues; ++v) {
        if (row.lpProps[v].ulPropTag != tag) continue;
        line += tag == PR_ATTACH_METHOD ? std::to_string(row.lpProps[v].Value.l) : row.lpProps[v].Value.lpszA;
      }
      line += " ";
    }
    // Drops the blank that follows the last of the three parts.
    out.push_back(line.substr(0, line.size() - 1));
    // MAPI allocates the properties of each row separately, so they are freed row by row before
    // the row set.
    Mapi.freeBuffer(row.lpProps);
  }
  if (rows) Mapi.freeBuffer(rows);
  table->Release();
  return out;
}

std::vector<std::string> Entries(CComboBox& list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetLBText(i, text);
    entries.push_back(text.str());
  }
  return entries;
}

// Adds to the compose window a second list like a read window's, so attaching and showing can be
// tested side by side. Program starts are recorded, and stored messages are kept until the end of
// the test.
class AttachmentLists : public ComposeWindow {
 protected:
  void SetUp() override {
    ComposeWindow::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // before the window is used.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(readList_.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(420, 35, 575, 135),
                                 frame_, kReadListId));
    // AttachmentViewer is shared by the whole program, so it is saved here and put back in
    // TearDown; tests may then replace its functions freely.
    saved_ = AttachmentViewer;
    AttachmentViewer.start = RecordStart;
    started.clear();
    startResult = 33;
    temp_ = AttachmentTempFolder();
    ASSERT_FALSE(temp_.empty());
  }
  void TearDown() override {
    // The list is freed first, while the messages it was loaded from and its window still exist.
    reading_.Free();
    for (LPMESSAGE message : stored_) message->Release();
    AttachmentViewer = saved_;
    ComposeWindow::TearDown();
  }

  LPMESSAGE Stored(const std::vector<StoredAttachment>& attachments) {
    LPMESSAGE message = StoreMessage({TextValue(PR_SUBJECT, "With files")}, {}, attachments);
    // Keeps the message for TearDown to release, so tests don't release it themselves. A failed
    // store gives null and isn't kept.
    if (message) stored_.push_back(message);
    return message;
  }

  // Attaches the file through the Open dialog.
  void Attach(const std::string& path) {
    modal::Script script;
    script.Loop("Open").Answer(IDOK, path);
    frame_->OnAttach();
    // Shows that the Open dialog really came up and took its answer.
    EXPECT_EQ(script.Remaining(), "");
  }

  // The compose window's attachment entry chosen, with the options dialog's steps already scripted.
  void Choose(int index) {
    // SetCurSel sends no selection message to the parent, so the handler is called directly.
    frame_->attachments_.SetCurSel(index);
    frame_->OnAttachmentSelect();
  }

  CDropListCombo readList_;
  CAttachmentList reading_;
  std::vector<LPMESSAGE> stored_;
  AttachmentViewServices saved_;
  std::string temp_;
};

// Follows one file through attaching, a change of method, a cancelled change, a refused removal
// and the removal of both entries.
TEST_F(AttachmentLists, AFileIsAttachedItsMethodChangedAndTheLastRemovalBringsNoneBack) {
  std::string path = folder_ + "anne\\notes.text";
  WriteFileText(path, "remember the milk\r\n");
  modal::Script cancel;
  cancel.Loop("Open").Answer(IDCANCEL, "");
  frame_->OnAttach();
  EXPECT_TRUE(frame_->GetActiveDocument()->IsModified());
  // A cancelled Open dialog attaches nothing, so the list keeps its placeholder.
  EXPECT_EQ(Entries(frame_->attachments_), std::vector<std::string>{"[None]"});

  Attach(path);
  EXPECT_EQ(Entries(frame_->attachments_), std::vector<std::string>{"notes.text"});
  // The 3 is ATTACH_BY_REF_RESOLVE, and the extension is stored with three letters, so ".text"
  // becomes ".tex" while the file name stays whole. The name-only option below turns the method
  // into 4, ATTACH_BY_REF_ONLY.
  EXPECT_EQ(Attachments(frame_->Message()), std::vector<std::string>{"3 .tex notes.text"});

  modal::Script script;
  script.Dialog(IDD_ATTACHMENT_OPTIONS).Set(IDC_ATTACH_NAME_ONLY, "1").Press(IDOK);
  Choose(0);
  EXPECT_EQ(Attachments(frame_->Message()), std::vector<std::string>{"4 .tex notes.text"});
  script.Dialog(IDD_ATTACHMENT_OPTIONS).Press(IDOK);  // the same method: nothing changes
  Choose(0);
  EXPECT_EQ(Attachments(frame_->Message()), std::vector<std::string>{"4 .tex notes.text"});
  // Cancel drops the option just set, so the method stays 4.
  script.Dialog(IDD_ATTACHMENT_OPTIONS).Set(IDC_ATTACH_AUTOMATIC, "1").Press(IDCANCEL);
  Choose(0);
  EXPECT_EQ(Attachments(frame_->Message()), std::vector<std::string>{"4 .tex notes.text"});

  // The same file can be attached twice. Refusing the question for the second entry keeps both.
  Attach(path);
  script.Dialog(IDD_ATTACHMENT_OPTIONS).Press(IDC_ATTACH_DELETE);
  script.Box("Remove Attachment \"notes.text\" From Message ?").Press(IDCANCEL);
  Choose(1);
  EXPECT_EQ(Attachments(frame_->Message()).size(), 2u);
  // Entry 0 is chosen both times, because the remaining attachment moves up after the first
  // removal.
  for (int i = 0; i < 2; ++i) {
    script.Dialog(IDD_ATTACHMENT_OPTIONS).Press(IDC_ATTACH_DELETE);
    script.Box("Remove Attachment").Press(IDOK);
    Choose(0);
  }
  EXPECT_EQ(Entries(frame_->attachments_), std::vector<std::string>{"[None]"});
  EXPECT_EQ(frame_->attachments_.GetCurSel(), 0);
  EXPECT_TRUE(Attachments(frame_->Message()).empty());
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(Exists(path));  // the user's file stays
}

// Sends twice from one window and expects the file in both queued messages as well as in the
// message the window holds afterwards.
TEST_F(AttachmentLists, AWindowThatStaysAfterSendCarriesItsAttachmentsIntoEachMessage) {
  Setting("default_compose_options", "close_on_send", "0");
  // The window is opened again so that it starts with the changed setting.
  ASSERT_TRUE(Open());
  AddToBook("Anne Smith", "anne@example.com");
  std::string path = folder_ + "anne\\report.txt";
  WriteFileText(path, "figures");
  Attach(path);
  Fill("Anne Smith", "report", "see the file");
  frame_->OnSend();
  frame_->OnSend();
  std::vector<Queued> queue = Queue();
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0].attachments, 1u);
  EXPECT_EQ(queue[1].attachments, 1u);
  EXPECT_EQ(Attachments(frame_->Message()), std::vector<std::string>{"3 .txt report.txt"});
  EXPECT_EQ(Entries(frame_->attachments_), std::vector<std::string>{"report.txt"});
}

// Opening a stored attachment twice must give one file, read-only and directly in the temporary
// folder, that disappears when the list is loaded again.
TEST_F(AttachmentLists, AStoredAttachmentIsShownFromOneReadOnlyTemporaryFileThatGoesWithTheList) {
  reading_.Load(readList_, Stored({}));
  EXPECT_EQ(Entries(readList_), std::vector<std::string>{"[None]"});

  LPMESSAGE message = Stored({{ATTACH_BY_VALUE, ".TXT", "a.txt", "", "text bytes"}});
  reading_.Load(readList_, message);
  EXPECT_EQ(Entries(readList_), std::vector<std::string>{"Attach 0 (.TXT)"});
  // The folder may already hold files with this prefix, so only the difference is compared.
  int before = CountFiles(temp_, "att");
  CAttachItem* item = reading_.Item(0);
  ASSERT_TRUE(OpenAttachment(*item, message));
  std::string path = item->path.str();
  // The second opening must return the same path and create no further file.
  ASSERT_TRUE(OpenAttachment(*item, message));
  EXPECT_EQ(item->path.str(), path);
  EXPECT_EQ(CountFiles(temp_, "att"), before + 1);
  EXPECT_TRUE(IsDirectlyInside(path, temp_)) << path;
  // The file takes the attachment's extension, which decides the program that shows it.
  EXPECT_EQ(path.substr(path.size() - 4), ".TXT");
  EXPECT_EQ(ReadWhole(path), "text bytes");
  EXPECT_TRUE(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY);

  // Two entries, the first without an extension; loading another message removes the file.
  reading_.Load(readList_, Stored({{ATTACH_BY_VALUE, "", "plain", "", "x"}, {ATTACH_BY_VALUE, ".DOC", "b", "", "y"}}));
  // Entries are labelled with the index and extension, not the file name, and an empty extension
  // leaves out the brackets.
  EXPECT_EQ(Entries(readList_), (std::vector<std::string>{"Attach 0", "Attach 1 (.DOC)"}));
  EXPECT_FALSE(Exists(path));
}

TEST_F(AttachmentLists, TheViewerStartsTheProgramOnTheQuotedPathAndSavesACopy) {
  // The explicit length keeps the zero byte inside the data: 5 characters, the zero and 8 more
  // make 14. Without it the string would end after "bytes".
  LPMESSAGE message = Stored({{ATTACH_BY_VALUE, ".ZQX", "data.zqx", "", std::string("bytes\0and more", 14)}});
  reading_.Load(readList_, message);
  modal::Script script;
  // No program is associated with the type: "[None]" is run and fails.
  startResult = 2;
  script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDC_ATTACH_VIEW);
  script.Box("Unable to Display Attachment").Caption("Error 1, in module ").Press(IDOK);
  reading_.OnSelect(readList_, frame_, message);
  // Read after the selection, because the temporary file is only made when the entry is opened.
  std::string path = reading_.Item(0)->path.str();
  EXPECT_EQ(started, std::vector<std::string>{"[None] \"" + path + "\""});

  // A program typed under View Using gets the path in quotes.
  startResult = 33;
  // Cleared so that the next comparison sees the new command line alone.
  started.clear();
  script.Dialog(IDD_ATTACHMENT_VIEW).Set(IDC_ATTACH_VIEW_USING, "viewer.exe /r").Press(IDC_ATTACH_VIEW);
  reading_.OnSelect(readList_, frame_, message);
  EXPECT_EQ(started, std::vector<std::string>{"viewer.exe /r \"" + path + "\""});
  EXPECT_EQ(path, reading_.Item(0)->path.str());  // opened once

  // Save replaces the target only with the whole copy; the viewer stays open for more.
  std::string target = folder_ + "anne\\saved.zqx";
  // The existing content shows that the save really replaces the file.
  WriteFileText(target, "old");
  script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDC_ATTACH_SAVE);
  script.Loop("Save As").Answer(IDOK, target);
  script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDCANCEL);
  reading_.OnSelect(readList_, frame_, message);
  EXPECT_EQ(ReadWhole(target), std::string("bytes\0and more", 14));
  // No temporary file of the copy may be left beside the target.
  EXPECT_EQ(CountFiles(folder_ + "anne", "att"), 0);

  // An input that has gone leaves the target as it was.
  ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  ::DeleteFileA(path.c_str());
  // The temporary file had to lose its read-only attribute before it could be deleted. The target
  // gets fresh content so that a failed save would show.
  WriteFileText(target, "kept");
  script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDC_ATTACH_SAVE);
  script.Loop("Save As").Answer(IDOK, target);
  script.Box("Unable to open attachment file" + path + "\"").Caption("Error 4, in module ").Press(IDOK);
  script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDCANCEL);
  reading_.OnSelect(readList_, frame_, message);
  EXPECT_EQ(ReadWhole(target), "kept");
  EXPECT_EQ(script.Remaining(), "");
  // The list must be usable again after its dialogs, including after the failed save.
  EXPECT_TRUE(readList_.IsWindowEnabled());
}

// At namespace scope so that the lambda below can fill it without a capture.
std::vector<std::string> opened;

TEST_F(AttachmentLists, AnAttachedMessageOpensThroughTheReadWindowsService) {
  LPMESSAGE message = Stored({{ATTACH_EMBEDDED_MSG, "", "", "", "", false, "Inner news"}});
  ASSERT_NE(message, nullptr);
  reading_.Load(readList_, message);
  EXPECT_EQ(Entries(readList_), std::vector<std::string>{"Attach 0"});
  opened.clear();
  // Stands in for opening a read window; TearDown puts the real service back.
  AttachmentViewer.openAttachedMessage = [](LPMESSAGE inner, ULONG idLength, LPENTRYID, const char* subject) {
    opened.push_back(std::string(subject) + " " + PropText(inner, PR_SUBJECT));
  };
  modal::Script script;
  script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDC_ATTACH_VIEW);
  reading_.OnSelect(readList_, frame_, message);
  // The first half is the subject passed as an argument, the second the one read from the inner
  // message, so both must be right.
  EXPECT_EQ(opened, std::vector<std::string>{"Inner news Inner news"});
  // An attached message goes to the service and not to a program.
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(script.Remaining(), "");
}

// A stranger's attachment: what its names and paths may do. Nothing is written outside the temporary folder,
// no file outside the engine's part folder is opened, and nothing that Windows runs as a program starts
// without the question.
TEST_F(AttachmentLists, HostileNamesAndPathsNeverReachAFileOrAProgramUnasked) {
  // These two files really exist in the part folder, so the cases that refer to them get as far as
  // the program question instead of failing to open.
  std::string parts = EnginePartFolder();
  std::string insideBat = parts + "\\Q-LNT001.BAT", insideExe = parts + "\\Q-LNT002.EXE";
  WriteFileText(insideBat, "@echo off\r\n");
  WriteFileText(insideExe, "MZ");
  struct Case {
    StoredAttachment attachment;
    const char* refusal;  // the box of an attachment that is not shown; empty: it is
    // Whether the program warning must appear before anything starts; the test answers it with
    // Cancel.
    bool asks;
  } cases[] = {
      {{ATTACH_BY_VALUE, "..\\..\\EXE", "..\\..\\evil.exe", "", "MZ"}, "", false},
      {{ATTACH_BY_VALUE, ".EXE", "setup.exe", "", "MZ"}, "", true},
      {{ATTACH_BY_VALUE, ".exe.", "a", "", "MZ"}, "", true},
      {{ATTACH_BY_VALUE, ".COM ", "a", "", "MZ"}, "", true},
      {{ATTACH_BY_VALUE, ".bat", "a", "", "del *"}, "", true},
      {{ATTACH_BY_VALUE, ".CMD", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".scr", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".PIF", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".lnk", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".VBS", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".js", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".hta", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".msi", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".cpl", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".WSF", "a", "", "x"}, "", true},
      {{ATTACH_BY_VALUE, ".TXT", "CON", "", "x"}, "", false},
      {{ATTACH_BY_VALUE, ".HTMLDOCUMENT", std::string(300, 'n'), "", "x"}, "", false},
      {{ATTACH_BY_VALUE, ".T\\X", "a", "", "x"}, "", false},
      {{ATTACH_BY_VALUE, ".TXT", "a", "C:\\windows\\system32\\cmd.exe", "x"}, "", false},  // the data is shown
      {{ATTACH_BY_REF_ONLY, ".TXT", "cmd", "C:\\windows\\system32\\cmd.exe", "", false},
       "Unable to open attachment fileC:\\windows\\system32\\cmd.exe",
       false},
      {{ATTACH_BY_REFERENCE, ".BAT", "x", parts + "\\..\\evil.bat", "", false},
       "Unable to open attachment file",
       false},
      {{ATTACH_BY_REF_ONLY, ".TXT", "x", parts + "\\CON", "", false}, "Unable to open attachment file", false},
      {{ATTACH_BY_REF_ONLY, ".TXT", "x", "\\\\host\\share\\a.txt", "", false}, "Unable to open attachment file", false},
      {{ATTACH_BY_REF_ONLY, ".TXT", "x", insideBat, "", false}, "", true},
      {{ATTACH_BY_REF_ONLY, ".TXT", "x", insideExe, "", false}, "", true},
      {{ATTACH_BY_VALUE, ".TXT", "x", "", "", false}, "Unable to write to temporary file", false},
  };
  for (const Case& c : cases) {
    // Names the failing case by its extension and path, as all of them share the checks below.
    SCOPED_TRACE(c.attachment.extension + " " + c.attachment.path);
    LPMESSAGE message = Stored({c.attachment});
    ASSERT_NE(message, nullptr);
    reading_.Load(readList_, message);
    started.clear();
    modal::Script script;
    // A refused attachment shows its box instead of the viewer, so no dialog is scripted for it.
    if (c.refusal[0]) {
      script.Box(c.refusal).Press(IDOK);
    } else {
      script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDC_ATTACH_VIEW);
      if (c.asks) {
        script.Box("Warning: This attachment is a program").Press(IDCANCEL);
        // After a refused warning the viewer comes back and has to be closed, hence the second
        // dialog entry.
        script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDCANCEL);
      }
    }
    reading_.OnSelect(readList_, frame_, message);
    // A leftover step means that an expected box or dialog didn't appear.
    EXPECT_EQ(script.Remaining(), "");
    CAttachItem* item = reading_.Item(0);
    ASSERT_NE(item, nullptr);
    if (c.refusal[0]) {
      // An empty path shows that no file was accepted for the entry.
      EXPECT_TRUE(item->path.IsEmpty());
      EXPECT_TRUE(started.empty());
      continue;
    }
    std::string path = item->path.str();
    // Only an attachment with data of its own gets a temporary file; one by reference is shown
    // from the path it names.
    if (c.attachment.withData) {
      EXPECT_TRUE(IsDirectlyInside(path, temp_)) << path;
    }
    // A long extension such as ".HTMLDOCUMENT" has to come out shortened.
    EXPECT_LE(PathExtension(path).size(), 4u) << path;
    if (c.asks) {
      EXPECT_TRUE(started.empty());
    } else {
      ASSERT_EQ(started.size(), 1u);
      // The path must stand in quotes, so that blanks in it can't split it into several arguments.
      EXPECT_NE(started[0].find("\"" + path + "\""), std::string::npos) << started[0];
    }
  }
  // These are places that names with "..\" could have reached, and nothing may have been written
  // there.
  EXPECT_FALSE(Exists(folder_ + "evil.exe"));
  EXPECT_FALSE(Exists(parts + "\\..\\evil.bat"));
  // The list lets go of its entries before the part files they refer to are deleted.
  reading_.Free();
  ::DeleteFileA(insideBat.c_str());
  ::DeleteFileA(insideExe.c_str());
}

}  // namespace
