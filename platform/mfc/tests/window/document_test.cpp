/*
 * Takes notes through new, open, edit, save and close inside the MDI frame. The tests send
 * commands to the frame or its child window and check titles, the modified flag and the bytes on
 * disk in a temporary folder. Boxes and the file dialog are modal, so their answers are scripted
 * before the call that brings them up. Remaining() must be empty afterwards, which shows that the
 * expected windows did appear.
 */
#include <fstream>
#include <sstream>

#include "../core/temp_folder.h"
#include "test_program.h"

namespace {

// Binary mode keeps each \r\n as it lies on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Documents : public MdiProgram {
 protected:
  // Returns the first view. The cast is unchecked, so the document's first view must be a
  // CNoteView.
  CNoteView* ViewOf(CDocument* doc) {
    POSITION pos = doc->GetFirstViewPosition();
    return static_cast<CNoteView*>(doc->GetNextView(pos));
  }
  TempFolder folder;
};

TEST_F(Documents, NewDocumentHasTheTemplatesTitleInItsChildFrame) {
  CNoteDoc* first = NewNote();
  CNoteDoc* second = NewNote();
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(first->GetTitle(), "Note1");
  EXPECT_STREQ(second->GetTitle(), "Note2");
  CString title;
  frame->MDIGetActive()->GetWindowText(title);
  EXPECT_STREQ(title, "Note2");
  EXPECT_EQ(frame->GetActiveDocument(), second);
  EXPECT_TRUE(ViewOf(second)->IsKindOf(RUNTIME_CLASS(CEditView)));
}

TEST_F(Documents, OpenLoadsTheFileRawAndSaveWritesItBack) {
  std::string name = folder.File("letter.not");
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // document opens it.
  std::ofstream(name, std::ios::binary) << "Dear Ann,\r\nhello.\r\n";
  CDocument* doc = TestApp().OpenDocumentFile(name.c_str());
  ASSERT_NE(doc, nullptr);
  EXPECT_STREQ(doc->GetTitle(), "letter.not");
  EXPECT_STREQ(doc->GetPathName(), name.c_str());
  CString text;
  ViewOf(doc)->GetWindowText(text);
  EXPECT_STREQ(text, "Dear Ann,\r\nhello.\r\n");
  EXPECT_FALSE(doc->IsModified());
  // SetSel(0, -1) marks the whole text, so the replacement leaves just "Bye." to be saved.
  ViewOf(doc)->GetEditCtrl().SetSel(0, -1);
  ViewOf(doc)->GetEditCtrl().ReplaceSel("Bye.");
  EXPECT_TRUE(doc->IsModified());  // the edit's change notice marked it
  frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(ReadFile(name), "Bye.");
}

TEST_F(Documents, SavingAnUntitledDocumentAsksForTheFileName) {
  CNoteDoc* doc = NewNote();
  ViewOf(doc)->SetWindowText("text");
  std::string name = folder.File("new.not");
  modal::Script script;
  script.Loop("Save As").Answer(IDOK, name);
  frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(ReadFile(name), "text");
  EXPECT_STREQ(doc->GetTitle(), "new.not");
}

TEST_F(Documents, ClosingAModifiedDocumentAsksAndCancelKeepsIt) {
  CNoteDoc* doc = NewNote();
  doc->SetModifiedFlag();
  CMDIChildWnd* child = frame->MDIGetActive();
  {
    // The block ends the first script before the second one is made.
    modal::Script script;
    script.Box("Save the changes to Note1?").Press(IDCANCEL);
    child->SendMessage(WM_CLOSE);
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(frame->MDIGetActive(), child);
  modal::Script script;
  script.Box("Save the changes to Note1?").Press(IDNO);
  child->SendMessage(WM_CLOSE);
  PumpPending();
  EXPECT_EQ(frame->MDIGetActive(), nullptr);
  EXPECT_EQ(TestApp().noteTemplate->GetFirstDocPosition(), nullptr);  // the document went with its window
}

TEST_F(Documents, AFileThatCannotBeOpenedIsNamedAndMakesNoWindow) {
  std::string name = folder.File("missing.not");
  modal::Script script;
  script.Box(("Unable to open the document " + name).c_str()).Press(IDOK);
  EXPECT_EQ(TestApp().OpenDocumentFile(name.c_str()), nullptr);
  PumpPending();
  EXPECT_EQ(frame->MDIGetActive(), nullptr);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(Documents, AFailedSaveLeavesTheOldFileWhole) {
  std::string name = folder.File("kept.not");
  std::ofstream(name, std::ios::binary) << "old";
  CDocument* doc = TestApp().OpenDocumentFile(name.c_str());
  ASSERT_NE(doc, nullptr);
  ViewOf(doc)->SetWindowText("new");
  // Share mode 0 shuts out any other open of kept.not.$$$ while this handle lives, so a save that
  // goes through that name must fail.
  HANDLE blocker = ::CreateFileA((name + ".$$$").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  modal::Script script;
  script.Box("Unable to save the document").Press(IDOK);
  // Called directly, since the menu command would not hand back the result.
  EXPECT_FALSE(doc->OnSaveDocument(name.c_str()));
  ::CloseHandle(blocker);
  EXPECT_EQ(ReadFile(name), "old");
  EXPECT_EQ(script.Remaining(), "");
}

}  // namespace
