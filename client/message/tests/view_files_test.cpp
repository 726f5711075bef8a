/*
 * Runs the text view's file commands on real files: inserting a file, saving the window's text,
 * and storing or emptying the document. A case writes its settings, builds a view with NewView,
 * fills the host's header record, queues the dialog answers in a modal::Script and then sends the
 * command. The script has to be ready first, since the dialogs run inside Send. Results are read
 * from the window text, the clipboard, the file's bytes and TheViewSettings. The groups are
 * aliases of one fixture, so their names only sort the tests.
 */
#include "message_program.h"
#include "resource.h"
#include "view_settings.h"

namespace {

CString TextOf(CWnd& wnd) {
  CString text;
  wnd.GetWindowText(text);
  return text;
}

using InsertFromFile = MessageViewTest;

TEST_F(InsertFromFile, FilesUpTo32768BytesGoInThroughTheClipboardUpToAnEndOfFileMark) {
  // The first two cases sit on either side of the limit. The literal with the end-of-file mark is
  // split in two because the "a" of "after" would otherwise be read as another hex digit.
  struct Case {
    std::string bytes;
    std::string inserted;  // empty: refused
  } cases[] = {
      {std::string(32768, 'a'), std::string(32768, 'a')},
      {std::string(32769, 'a'), ""},
      {"before\x1A"
       "after",
       "before"},
      {"line one\r\nline two", "line one\r\nline two"},
  };
  for (const Case& c : cases) {
    NewView(kComposeKind);
    std::string path = TempFile("insert.txt");
    WriteFileBytes(path, c.bytes);
    modal::Script script;
    script.Loop("Open").Answer(IDOK, path);
    // The box is queued only for a refused file; for the others, an unexpected box would find no
    // answer in the script.
    if (c.inserted.empty()) script.Box("File is too large to Insert.\nSend the file as an attachment.").Press(IDOK);
    Send(ID_INSERT_FROM_FILE);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(std::string(TextOf(*view)), c.inserted) << c.bytes.size();
    if (!c.inserted.empty()) {
      EXPECT_EQ(ClipboardText(), c.inserted);  // left on the clipboard
    }
  }
  // The extension of the file chosen last is remembered, here from insert.txt.
  EXPECT_STREQ(TheViewSettings.insertExtension, "txt");
}

TEST_F(InsertFromFile, InsertsIntoTheFocusedToFieldAndAMissingFileIsAnError) {
  NewView(kComposeKind, "body");
  std::string path = TempFile("names.txt");
  WriteFileBytes(path, "ann@example.org");
  // The focus decides where the text goes: with the first header field focused, fields[0] takes
  // the file and the body stays as it was.
  host->SetFocusId(kFirstHeader);
  modal::Script script;
  script.Loop("Open").Answer(IDOK, path);
  Send(ID_INSERT_FROM_FILE);
  EXPECT_STREQ(TextOf(host->fields[0]), "ann@example.org");
  EXPECT_STREQ(TextOf(*view), "body");
  // The script's earlier step is used up by now, so the same object can queue the next dialog and
  // the box that follows it.
  script.Loop("Open").Answer(IDOK, TempFile("missing.txt"));
  script.Box("Can't Open File").Caption("Error 1, in module Frmview").Press(IDOK);
  Send(ID_INSERT_FROM_FILE);
  EXPECT_EQ(script.Remaining(), "");
}

using SaveAs = MessageViewTest;

TEST_F(SaveAs, ComposeWindowWithHeaderWritesTheHeaderLinesThenTheBodyWithCrLf) {
  WriteSetting("environment", "save_with_header", "1");
  NewView(kComposeKind, "Hello,\r\nsee you.\r\n");
  host->HeaderRecord().to = "Ann";
  host->HeaderRecord().subject = "Lunch";
  host->HeaderRecord().cc = "Bob";
  std::string path = TempFile("saved.txt");
  modal::Script script;
  script.Loop("Save As").Answer(IDOK, path);
  Send(ID_FILE_SAVE_AS);
  EXPECT_EQ(script.Remaining(), "");
  // The header begins with an empty line and has no From or Date line in a compose window. Another
  // empty line separates it from the body.
  EXPECT_EQ(ReadFileBytes(path), "\r\nTo: Ann\r\nSubject: Lunch\r\nCc: Bob\r\n\r\nHello,\r\nsee you.\r\n");
  EXPECT_STREQ(TheViewSettings.saveAsPath, path.c_str());
}

TEST_F(SaveAs, ReadWindowHeadersFollowTheDisplayAndASignatureHasNone) {
  WriteSetting("environment", "save_with_header", "1");
  // With kHeaderFields the lines are built from the header record. The other two displays take the
  // text of the header box instead, and only kWholeHeader puts an empty line after it. A signature
  // is written bare although the setting is on.
  struct Case {
    WORD kind;
    int display;
    const char* written;
  } cases[] = {
      {kReadKind, kHeaderFields, "\r\nFrom: Ann\r\nSubject: Lunch\r\nTo: Bob\r\nCc: Cy\r\nDate: today\r\n\r\nbody"},
      {kReadKind, kHeaderLines, "From: Ann\r\nbody"},
      {kReadKind, kWholeHeader, "From: Ann\r\n\r\nbody"},
      {kSignatureKind, 0, "body"},
  };
  for (const Case& c : cases) {
    NewView(c.kind, "body");
    host->display = c.display;
    host->boxText = "From: Ann\r\n";
    // The order is from, to, cc, subject, date, which differs from the order of the written lines.
    host->HeaderRecord() = {"Ann", "Bob", "Cy", "Lunch", "today"};
    std::string path = TempFile("read.txt");
    modal::Script script;
    script.Loop("Save As").Answer(IDOK, path);
    Send(ID_SAVE_AS_TEXT);
    EXPECT_EQ(ReadFileBytes(path), c.written) << c.kind << " " << c.display;
  }
}

TEST_F(SaveAs, ANameWithoutExtensionGetsTxtAndAnUncreatableFileIsAnError) {
  NewView(kSignatureKind, "text");
  modal::Script script;
  script.Loop("Save As").Answer(IDOK, TempFile("plain"));
  Send(ID_FILE_SAVE_AS);
  EXPECT_EQ(ReadFileBytes(TempFile("plain.txt")), "text");
  // The added .txt belongs to the file name only; the remembered extension stays empty, as it was
  // entered.
  EXPECT_STREQ(TheViewSettings.saveAsExtension, "");
  script.Loop("Save As").Answer(IDOK, TempFile("no such folder\\x.txt"));
  script.Box("Can't Create File").Caption("Error 1, in module Frmview").Press(IDOK);
  Send(ID_FILE_SAVE_AS);
  EXPECT_EQ(script.Remaining(), "");
  // Cancel ends the command without an error box, so nothing may be left in the script.
  script.Loop("Save As").Press(IDCANCEL);
  Send(ID_FILE_SAVE_AS);
  EXPECT_EQ(script.Remaining(), "");
}

TEST(TextForSaving, DropsEachCrBeforeAnLf) {
  EXPECT_STREQ(TextForSaving("a\r\nb"), "a\nb");
  // Only the CR directly before the LF goes. A soft line break of an edit control, CR CR LF,
  // therefore comes out as CR LF.
  EXPECT_STREQ(TextForSaving("soft\r\r\nbreak"), "soft\r\nbreak");
  EXPECT_STREQ(TextForSaving("\r\nfirst"), "\nfirst");
  EXPECT_STREQ(TextForSaving("lone\rcr"), "lone\rcr");
}

}  // namespace

namespace {

using TextControl = MessageViewTest;

TEST_F(TextControl, TheLimitIs32768AndSavingAWrappedTextLeavesItsLineBreaksAlone) {
  NewView(kSignatureKind);
  EXPECT_EQ(view->SendMessage(EM_GETLIMITTEXT), 32768);
  // Changing the word wrap replaces the edit control, so the text limit has to be set again on
  // each new one.
  view->SetWordWrap(FALSE);
  EXPECT_EQ(view->SendMessage(EM_GETLIMITTEXT), 32768);  // the new control has it too
  view->SetWordWrap(TRUE);
  std::string words;
  // One line of 400 characters with no line break of its own, so any break found later was put in
  // by wrapping.
  for (int i = 0; i < 80; ++i) words += "word ";
  view->SetWindowText(words.c_str());
  modal::Script script;
  script.Loop("Save As").Answer(IDOK, TempFile("wrapped.txt"));
  Send(ID_FILE_SAVE_AS);
  EXPECT_NE(ReadFileBytes(TempFile("wrapped.txt")).find("word word"), std::string::npos);
  CString text;
  view->GetWindowText(text);
  EXPECT_EQ(std::string(text), words);  // no soft line breaks left in what the control gives
}

using MessageDocuments = MessageViewTest;

TEST_F(MessageDocuments, AModifiedDocumentRefusesTheFrameworksCloseWithoutAsking) {
  NewView(kComposeKind, "draft");
  CDocument* doc = view->GetDocument();
  doc->SetModifiedFlag();
  host->SendMessage(WM_CLOSE);  // no box: the script has none
  EXPECT_TRUE(::IsWindow(host->m_hWnd));
  doc->SetModifiedFlag(FALSE);
  // The handle is copied before the close, so the check afterwards does not have to go through
  // host.
  HWND closed = host->m_hWnd;
  host->SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(closed));
}

TEST_F(MessageDocuments, SaveStoresTheRawTextAndDeleteContentsEmptiesTheView) {
  NewView(kSignatureKind, "-- \r\nAnn");
  std::string path = TempFile("ann.sig");
  // The document's own save writes the text as it stands: CR LF and the blank after the dashes are
  // kept, and no header is added.
  ASSERT_TRUE(view->GetDocument()->OnSaveDocument(path.c_str()));
  EXPECT_EQ(ReadFileBytes(path), "-- \r\nAnn");
  view->GetDocument()->DeleteContents();
  CString text;
  view->GetWindowText(text);
  EXPECT_STREQ(text, "");
}

}  // namespace
