// The read window's attachment list on a real store: a message opened from the IN-TRAY's list lists its
// attachments, shows a file from a temporary file that goes with the window, and opens an attached message
// in a read window of its own.
#include "attachment_read_parts.h"
#include "attachment_view_dialog.h"
#include "read_program.h"
#include "resource.h"

namespace {

// Matches by the name pattern att*, so files left in the folder by other programs or earlier runs
// count too; callers compare against a count taken beforehand.
int CountTempFiles(const std::string& folder) {
  WIN32_FIND_DATAA found;
  int count = 0;
  HANDLE search = ::FindFirstFileA((folder + "\\att*").c_str(), &found);
  // Covers both a folder without a match and a search that failed.
  if (search == INVALID_HANDLE_VALUE) return 0;
  // FindFirstFileA has already delivered the first match, so it is counted before the next one is
  // asked for.
  do ++count;
  while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return count;
}

class ReadWindowAttachments : public ReadWindow {
 protected:
  void SetUp() override {
    ReadWindow::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before going on.
    if (HasFatalFailure()) return;
    AddReadWindowAttachments();
  }
  void TearDown() override {
    // Both hooks are globals that would outlast this fixture, so they are cleared before the base
    // class takes the client down.
    NewReadAttachments = nullptr;
    AttachmentViewer.openAttachedMessage = nullptr;
    ReadWindow::TearDown();
  }

  // A file by value and an attached message added to the stored message.
  void Attach(const std::string& id) {
    ULONG type = 0;
    LPUNKNOWN object = nullptr;
    // MAPI_MODIFY is needed because attachments are about to be created on the message. A failed
    // ASSERT ends only Attach, not the test, which is why the test checks the list's count
    // afterwards.
    ASSERT_EQ(CurrentStore->OpenEntry(static_cast<ULONG>(id.size()),
                                      reinterpret_cast<LPENTRYID>(const_cast<char*>(id.data())), nullptr, MAPI_MODIFY,
                                      &type, &object),
              S_OK);
    auto* message = static_cast<LPMESSAGE>(object);
    LPATTACH attach = nullptr;
    ULONG number = 0;
    ASSERT_EQ(message->CreateAttach(nullptr, 0, &number, &attach), S_OK);
    SPropValue file[3] = {};
    file[0].ulPropTag = PR_ATTACH_METHOD;
    file[0].Value.l = ATTACH_BY_VALUE;
    file[1].ulPropTag = PR_ATTACH_EXTENSION;
    file[1].Value.lpszA = const_cast<char*>(".TXT");
    file[2].ulPropTag = PR_ATTACH_DATA_BIN;
    // The 5 is the length of "notes" without its terminating null, since the data is a file's
    // bytes and not a string.
    file[2].Value.bin = {5, reinterpret_cast<LPBYTE>(const_cast<char*>("notes"))};
    EXPECT_EQ(attach->SetProps(3, file, nullptr), S_OK);
    EXPECT_EQ(attach->SaveChanges(0), S_OK);
    attach->Release();
    ASSERT_EQ(message->CreateAttach(nullptr, 0, &number, &attach), S_OK);
    SPropValue method = {};
    method.ulPropTag = PR_ATTACH_METHOD;
    method.Value.l = ATTACH_EMBEDDED_MSG;
    EXPECT_EQ(attach->SetProps(1, &method, nullptr), S_OK);
    LPUNKNOWN inner = nullptr;
    // An embedded message has no data bytes of its own: it is created by opening the attachment's
    // data object as an IMessage with MAPI_CREATE.
    ASSERT_EQ(attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, MAPI_CREATE | MAPI_MODIFY, &inner), S_OK);
    SPropValue texts[2] = {};
    texts[0].ulPropTag = PR_SUBJECT;
    texts[0].Value.lpszA = const_cast<char*>("Inner news");
    texts[1].ulPropTag = PR_BODY;
    texts[1].Value.lpszA = const_cast<char*>("From inside.\r\n");
    EXPECT_EQ(static_cast<LPMESSAGE>(inner)->SetProps(2, texts, nullptr), S_OK);
    // Saving goes from the inside out: inner message, attachment, outer message. MAPI keeps each
    // level's changes only once the level around it is saved as well.
    EXPECT_EQ(static_cast<LPMESSAGE>(inner)->SaveChanges(0), S_OK);
    inner->Release();
    EXPECT_EQ(attach->SaveChanges(0), S_OK);
    attach->Release();
    EXPECT_EQ(message->SaveChanges(0), S_OK);
    message->Release();
  }

  // SetCurSel does not notify the parent, so the CBN_SELCHANGE that a user's choice would cause is
  // sent by hand. SendMessage returns only when the handler is done, including a modal dialog it
  // shows.
  static void Choose(CReadFrame* reader, int index) {
    CDropListCombo& list = reader->AttachmentList();
    list.SetCurSel(index);
    reader->SendMessage(WM_COMMAND, MAKEWPARAM(kReadAttachmentListId, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(list.m_hWnd));
  }
};

TEST_F(ReadWindowAttachments, TheListShowsTheFilesAndOpensAnAttachedMessageInAReadWindow) {
  CMessageList* list = StartWith({{"Packed", "See the attachments.\r\n"}});
  ASSERT_NE(list, nullptr);
  Attach(ids_[0]);
  CReadFrame* reader = Open(list, 0);
  ASSERT_NE(reader, nullptr);
  CDropListCombo& attachments = reader->AttachmentList();
  ASSERT_EQ(attachments.GetCount(), 2);
  // The file was stored without a name, so its line is made from its number, 0, and its extension.
  EXPECT_EQ(Text(&attachments), "Attach 0 (.TXT)");

  char folder[MAX_PATH];
  ::GetTempPathA(sizeof folder, folder);
  std::string temp = folder;
  // CountTempFiles adds its own backslash, so the one that GetTempPathA ends with is taken off.
  if (!temp.empty() && temp.back() == '\\') temp.pop_back();
  int before = CountTempFiles(temp);
  modal::Script script;
  // The answer must be queued before Choose, which does not return while the dialog is up. Even
  // with the dialog cancelled, the temporary file is expected to stay.
  script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDCANCEL);
  Choose(reader, 0);
  EXPECT_EQ(CountTempFiles(temp), before + 1);

  script.Dialog(IDD_ATTACHMENT_VIEW).Press(IDC_ATTACH_VIEW);
  Choose(reader, 1);
  EXPECT_EQ(script.Remaining(), "");
  std::vector<CReadFrame*> readers = Readers();
  ASSERT_EQ(readers.size(), 2u);
  // Readers lists the topmost window first, so index 0 is the attached message's window and not
  // the one it was opened from.
  EXPECT_EQ(Text(readers[0]), "Inner news");
  EXPECT_EQ(Text(readers[0]->View()), "From inside.\r\n");
  EXPECT_EQ(readers[0]->AttachmentList().GetCount(), 1);  // "[None]"

  readers[0]->SendMessage(WM_CLOSE);
  reader->SendMessage(WM_CLOSE);
  PumpPending();
  EXPECT_EQ(CountTempFiles(temp), before);  // the window's temporary file went with it
}

}  // namespace
