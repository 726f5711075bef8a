// The read window on a real store: opened from the IN-TRAY's list, it shows the header in the three
// displays, walks its focus, steps through the list with the open counts right, starts replies and
// forwards, deletes and files through the list's services, and stands unlinked once the list closes.
#include "read_program.h"
#include "resource.h"
#include "window_driver.h"

namespace {

const Mail kLunch = {"Lunch", "Soup at noon?\r\n", {"From: Bob <bob@example.org>", "Subject: Lunch"}, "Anne", "Carl"};

TEST_F(ReadWindow, ShowsTheHeaderInTheChosenDisplay) {
  struct Case {
    const char* wholeHeader;
    const char* asFields;
    int display;
    Mail mail;
    std::string box;
  } cases[] = {
      {"0", "0", kHeaderLines, kLunch, "From: Bob\r\nSubject: Lunch\r\nTo: Anne\r\nCc: Carl\r\nDate: "},
      {"1", "1", kWholeHeader, kLunch, "From: Bob <bob@example.org>\r\nSubject: Lunch\r\n"},
      {"1", "0", kWholeHeader, {"Bare", "Text only.\r\n"}, ""},  // no raw header lines: an empty box
      {"0", "1", kHeaderFields, kLunch, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wholeHeader) + c.asFields);
    Setting("read_defaults", "show_whole_header", c.wholeHeader);
    Setting("read_defaults", "show_as_fields", c.asFields);
    CMessageList* list = StartWith({c.mail});  // after the messages of the cases before
    ASSERT_NE(list, nullptr);
    int line = list->List().GetCount() - 1;
    CReadFrame* reader = Open(list, line);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->HeaderDisplay(), c.display);
    EXPECT_EQ(Text(reader->View()), c.mail.body);
    EXPECT_EQ(Text(reader), c.mail.subject);
    EXPECT_STREQ(reader->HeaderRecord().from, "Bob");
    EXPECT_STREQ(reader->HeaderRecord().cc, c.mail.cc ? c.mail.cc : "");
    EXPECT_EQ(reader->HeaderRecord().date.GetLength(), 29);
    EXPECT_STREQ(reader->HeaderRecord().date, "Tue, 14 Nov 23 22:13:20 GMT  ");
    EXPECT_EQ(reader->BandHeight(), c.display == kHeaderFields ? 135 : 90);
    if (c.display == kHeaderFields) {
      const int ids[] = {30, 31, 32, 33, 35};
      const char* texts[] = {"Bob", "Lunch", "Anne", "Carl"};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(reader->GetDlgItem(ids[i])), texts[i]);
      EXPECT_EQ(Text(reader->GetDlgItem(ids[4])), reader->HeaderRecord().date.str());
      EXPECT_EQ(reader->GetDlgItem(kHeaderBoxId), nullptr);
    } else {
      EXPECT_EQ(Text(reader->GetDlgItem(kHeaderBoxId)).substr(0, c.box.size()), c.box);
      if (c.display == kWholeHeader) {
        EXPECT_EQ(Text(reader->GetDlgItem(kHeaderBoxId)), c.box);
      }
    }
    EXPECT_TRUE(ReadInStore(ids_[0]));
    EXPECT_TRUE(list->List().Entry(line)->Read());
    EXPECT_EQ(list->List().Entry(line)->openCount, 1);
    reader->SendMessage(WM_CLOSE);
    PumpPending();
    EXPECT_EQ(list->List().Entry(line)->openCount, 0);
    Close();
  }
}

TEST_F(ReadWindow, TheHeaderTakesTheFixedFontOrTheViewsFont) {
  Setting("read_defaults", "show_as_fields", "1");
  Setting("QuillanFont", "Height", "12");
  Setting("QuillanFont", "FaceName", "Courier New");
  for (const char* fixed : {"1", "0"}) {
    Setting("environment", "use_fixed_font", fixed);
    CMessageList* list = StartWith({kLunch});
    ASSERT_NE(list, nullptr);
    CFrameView::LoadSettings();  // as the program's start-up does
    CReadFrame* reader = Open(list, list->List().GetCount() - 1);
    ASSERT_NE(reader, nullptr);
    HGDIOBJ wanted = *fixed == '1' ? FixedFont.m_hObject : reader->View()->DisplayFont().m_hObject;
    ASSERT_NE(wanted, nullptr);
    for (int id : {30, 31, 32, 33, 35, kReadAttachmentListId})
      EXPECT_EQ(reinterpret_cast<HGDIOBJ>(reader->GetDlgItem(id)->SendMessage(WM_GETFONT)), wanted) << fixed << id;
    Close();
  }
}

// Codes are not control ids: the Date field has code 34 and id 35, and 35 is the view.
TEST_F(ReadWindow, TheFocusWalksTheFieldsAndTheView) {
  Setting("read_defaults", "show_as_fields", "1");
  CMessageList* list = StartWith({kLunch});
  CReadFrame* reader = Open(list, 0);
  ASSERT_NE(reader, nullptr);
  BYTE keys[256] = {};
  auto press = [&](CWnd* target, UINT ch, bool shift) {
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    ::SetKeyboardState(keys);
    target->SendMessage(WM_CHAR, ch, 0);
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
  };
  CWnd* from = reader->GetDlgItem(kFromCode);
  CWnd* date = reader->GetDlgItem(kDateFieldId);
  press(from, '\t', true);
  EXPECT_EQ(reader->FocusId(), kReadViewCode);
  EXPECT_EQ(CWnd::GetFocus(), reader->View());
  press(reader->View(), '\t', true);
  EXPECT_EQ(reader->FocusId(), kDateCode);
  EXPECT_EQ(CWnd::GetFocus(), date);
  press(date, '\t', false);
  EXPECT_EQ(reader->FocusId(), kReadViewCode);
  press(date, '\r', false);  // Enter moves on as Tab does
  EXPECT_EQ(reader->FocusId(), kReadViewCode);
  press(from, 'x', false);  // typing is dropped
  EXPECT_EQ(Text(from), "Bob");
  press(reader->View(), '\t', false);  // a plain Tab in the view is dropped
  EXPECT_EQ(Text(reader->View()), kLunch.body);
  // Copy takes the focused field's selection.
  reader->SetFocusId(kDateCode);
  static_cast<CEdit*>(date)->SetSel(0, 3);
  EXPECT_TRUE(reader->HeaderHasSelection());
  EXPECT_EQ(reader->HeaderControl(kDateCode), date);
  EXPECT_EQ(reader->HeaderControl(kReadViewCode), nullptr);
  // F1 in a field reaches the window's help.
  from->SendMessage(WM_KEYDOWN, VK_F1, 0);
  EXPECT_EQ(HelpCalls(), "1:786\n");
}

TEST_F(ReadWindow, NextAndPreviousWalkTheListAndKeepTheOpenCounts) {
  CMessageList* list = StartWith({{"One"}, {"Two"}, {"Three"}});
  CReadFrame* reader = Open(list, 1);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(State(ID_NEXT), "enabled");
  EXPECT_EQ(State(ID_PREVIOUS), "enabled");
  reader->SendMessage(WM_COMMAND, ID_NEXT);
  EXPECT_EQ(Text(reader), "Three");
  EXPECT_EQ(Text(reader->View()), "Hello.\r\n");
  EXPECT_EQ(Selected(list), (std::vector<int>{2}));
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{0, 0, 1}));
  EXPECT_FALSE(reader->Navigating());
  EXPECT_TRUE(TheMainWindow->IsWindowEnabled());
  EXPECT_EQ(State(ID_NEXT), "grayed");  // the last line
  reader->SendMessage(WM_COMMAND, ID_PREVIOUS);
  reader->SendMessage(WM_COMMAND, ID_PREVIOUS);
  EXPECT_EQ(Text(reader), "One");
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(State(ID_PREVIOUS), "grayed");
  EXPECT_EQ(Readers().size(), 1u);
  // A message added at the end gives the window's last message a next one.
  reader->SendMessage(WM_COMMAND, ID_NEXT);
  reader->SendMessage(WM_COMMAND, ID_NEXT);
  EXPECT_EQ(State(ID_NEXT), "grayed");
  AddMail({"Four"});
  EXPECT_EQ(reader->Reference().hasNext, 1);
  EXPECT_EQ(State(ID_NEXT), "enabled");
  // A step the list refuses (the message has left it) leaves the window ready for the next one.
  DeleteMessage("IN-TRAY", ids_[2]);
  reader->SendMessage(WM_COMMAND, ID_NEXT);
  EXPECT_EQ(Text(reader), "Three");
  EXPECT_FALSE(reader->Navigating());
  EXPECT_EQ(State(ID_NEXT), "enabled");
}

TEST_F(ReadWindow, NextWithSeveralSelectedGoesToTheNextSelectedMessage) {
  CMessageList* list = StartWith({{"One"}, {"Two"}, {"Three"}, {"Four"}});
  CReadFrame* reader = Open(list, 0);
  Select(list, {0, 2});
  reader->SendMessage(WM_COMMAND, ID_NEXT);
  EXPECT_EQ(Text(reader), "Three");
  EXPECT_EQ(Selected(list), (std::vector<int>{0, 2}));
  reader->SendMessage(WM_COMMAND, ID_NEXT);  // no selected line after it: the next line joins the selection
  EXPECT_EQ(Text(reader), "Four");
  EXPECT_EQ(Selected(list), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(ReadWindow, RepliesAndForwardsStartAComposeWindowWithTheTitle) {
  struct Case {
    const char* subject;
    UINT command;
    const char* title;
    UINT mode;
  } cases[] = {
      {"Lunch", ID_REPLY_SENDER, "Re: Lunch", ID_REPLY_SENDER},
      {"Re: Lunch", ID_REPLY_ALL_INCLUDE, "Re: Lunch", ID_REPLY_ALL_INCLUDE},
      {"Fwd: Re: Lunch", ID_REPLY_ALL, "Fwd: Re: Lunch", ID_REPLY_ALL},
      {"re: lunch", ID_REPLY_SENDER_INCLUDE, "Re: re: lunch", ID_REPLY_SENDER_INCLUDE},
      {"Lunch", ID_REPLY, "Re: Lunch", ID_REPLY_SENDER},  // no reply default set: to the sender
      {"Lunch", ID_FORWARD, "Lunch", ID_FORWARD},         // the window's caption as it stands
  };
  std::vector<Mail> mails;
  for (const Case& c : cases) mails.push_back({c.subject});
  CMessageList* list = StartWith(mails);
  for (size_t i = 0; i < std::size(cases); ++i) {
    CReadFrame* reader = Open(list, static_cast<int>(i));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(State(cases[i].command), "enabled");
    StartedReplies().clear();
    reader->SendMessage(WM_COMMAND, cases[i].command);
    ASSERT_EQ(StartedReplies().size(), 1u) << cases[i].subject;
    EXPECT_STREQ(StartedReplies()[0].title, cases[i].title);
    EXPECT_EQ(StartedReplies()[0].subject, cases[i].subject);
    EXPECT_EQ(StartedReplies()[0].mode, cases[i].mode);
  }
  Setting("reply_defaults", "all", "1");
  Setting("reply_defaults", "allinc", "1");
  StartedReplies().clear();
  Readers().front()->SendMessage(WM_COMMAND, ID_REPLY);
  ASSERT_EQ(StartedReplies().size(), 1u);
  EXPECT_EQ(StartedReplies()[0].mode, static_cast<UINT>(ID_REPLY_ALL));
}

TEST_F(ReadWindow, AClosedListLeavesTheWindowUnlinked) {
  CMessageList* list = StartWith({{"One"}, {"Two"}, {"Three"}});
  CReadFrame* reader = Open(list, 1);
  ASSERT_NE(reader, nullptr);
  TheReaderListServices.deleteFromReader = [](CMessageList&, HWND, const CString&, ULONG, const void*, int) {
    return kListDone;
  };
  TheReaderListServices.saveToFolderFromReader = [](CMessageList&, ULONG, const void*, DWORD_PTR, HWND) { return 0; };
  const UINT unlinked[] = {ID_NEXT,           ID_PREVIOUS,     ID_DELETE_MESSAGES, ID_DELETE,
                           ID_SAVE_TO_FOLDER, ID_REPLY_SENDER, ID_REPLY,           ID_FORWARD};
  for (UINT command : unlinked) EXPECT_EQ(State(command), "enabled") << command;
  list->SendMessage(WM_CLOSE);
  PumpPending();
  ASSERT_EQ(Readers().size(), 1u);
  driver::ActivateMdiChild(TheMainWindow->m_hWnd, reader->m_hWnd);
  for (UINT command : unlinked) EXPECT_EQ(State(command), "grayed") << command;
  reader->View()->GetEditCtrl().SetSel(0, 3);
  EXPECT_EQ(State(ID_EDIT_COPY), "enabled");
  EXPECT_EQ(State(ID_FILE_PRINT), "enabled");
  reader->SendMessage(WM_COMMAND, ID_NEXT);  // a command that arrives anyway reaches no list
  EXPECT_EQ(Text(reader), "Two");
  reader->SendMessage(WM_CLOSE);
  PumpPending();
  EXPECT_TRUE(Readers().empty());
}

// The list's deleting is another family's: the test's stands in for it, deleting the message from the store.
int DeleteInStore(CMessageList&, HWND, const CString&, ULONG length, const void* id, int) {
  SBinary entry = {length, static_cast<LPBYTE>(const_cast<void*>(id))};
  ENTRYLIST entries = {1, &entry};
  LPMAPIFOLDER root = nullptr;
  ULONG type = 0;
  CurrentStore->OpenEntry(0, nullptr, nullptr, 0, &type, reinterpret_cast<LPUNKNOWN*>(&root));
  LPMAPIFOLDER folder = nullptr;
  LPMESSAGE message = nullptr;
  CurrentStore->OpenEntry(length, static_cast<LPENTRYID>(const_cast<void*>(id)), nullptr, 0, &type,
                          reinterpret_cast<LPUNKNOWN*>(&message));
  SizedSPropTagArray<1> parent = {1, {PR_PARENT_ENTRYID}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  message->GetProps(parent.get(), &count, &values);
  CurrentStore->OpenEntry(values[0].Value.bin.cb, reinterpret_cast<LPENTRYID>(values[0].Value.bin.lpb), nullptr,
                          MAPI_MODIFY, &type, reinterpret_cast<LPUNKNOWN*>(&folder));
  folder->DeleteMessages(&entries, 0, nullptr, 0, nullptr);
  Mapi.freeBuffer(values);
  message->Release();
  folder->Release();
  if (root) root->Release();
  return kListDone;
}

TEST_F(ReadWindow, DeletingShowsTheNeighbourOrClosesAtTheEnd) {
  Setting("environment", "deletion_prompt", "0");
  CMessageList* list = StartWith({{"One"}, {"Two"}, {"Three"}});
  CReadFrame* reader = Open(list, 1);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(State(ID_DELETE_MESSAGES), "grayed");  // until the list can delete for it
  EXPECT_EQ(State(ID_SAVE_TO_FOLDER), "grayed");
  TheReaderListServices.deleteFromReader = DeleteInStore;
  reader->SendMessage(WM_COMMAND, ID_DELETE_MESSAGES);
  EXPECT_EQ(Text(reader), "Three");
  EXPECT_EQ(reader->Reference().hasNext, 0);
  EXPECT_EQ(reader->Reference().hasPrevious, 1);
  EXPECT_EQ(list->List().GetCount(), 2);
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{0, 1}));
  EXPECT_EQ(Selected(list), (std::vector<int>{1}));
  // The last message with stop_at_end_of_list: no step, the window closes and the message goes.
  Setting("environment", "stop_at_end_of_list", "1");
  reader->SendMessage(WM_COMMAND, ID_DELETE);
  PumpPending();
  EXPECT_TRUE(Readers().empty());
  EXPECT_EQ(list->List().GetCount(), 1);
  EXPECT_EQ(list->List().Entry(0)->Subject(), std::string("One"));
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{0}));
}

TEST_F(ReadWindow, FilingFollowsTheListsResultBits) {
  CMessageList* list = StartWith({{"One"}, {"Two"}});
  CReadFrame* reader = Open(list, 0);
  static int bits;
  TheReaderListServices.saveToFolderFromReader = [](CMessageList&, ULONG, const void*, DWORD_PTR, HWND) {
    return bits;
  };
  bits = 8;  // copied: the window stays, with a previous message and no next one
  reader->SendMessage(WM_COMMAND, ID_SAVE_TO_FOLDER);
  EXPECT_FALSE(reader->Detached());
  EXPECT_EQ(reader->Reference().hasNext, 0);
  EXPECT_EQ(reader->Reference().hasPrevious, 1);
  bits = 3;  // moved out of the folder: the window closes without reporting to the list
  reader->SendMessage(WM_COMMAND, ID_SAVE_TO_FOLDER);
  PumpPending();
  EXPECT_TRUE(Readers().empty());
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{1, 0}));
}

}  // namespace
