// The compose window in the shell's test program: the client started on the user "anne" with the default
// store open and BOOK.DLL as the session's address book; names resolve against the real book, and Send
// submits into the real store's queue (no transport: the message waits there).
#include "compose_fixture.h"

namespace {

TEST_F(ComposeWindow, NamesResolveAgainstTheBookAndUnknownNamesAreAddedOrUsed) {
  ASSERT_TRUE(Open());
  AddToBook("Anne Smith", "anne@example.com");
  AddToBook("Bob Jones", "bob@example.com");
  AddToBook("Bob Brown", "brown@example.com");
  modal::Script script;
  // Letter case asks nothing; two separators give two entries; a shorter name asks.
  frame_->resolveTo_ = "anne smith;;  Bob Jones";
  frame_->resolveCc_ = " ; ;";
  script.Box("Did you mean \"Anne Smith\"").Caption("Incomplete Name Match").Press(IDYES);
  frame_->resolveBcc_ = "Ann";
  EXPECT_TRUE(frame_->ResolveRecipients());
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"1 Anne Smith +id", "1 Bob Jones +id", "3 Anne Smith +id"}));
  EXPECT_EQ(frame_->RecipientList()->cComponents, 3u);  // the Cc field list is there, empty
  EXPECT_EQ(script.Remaining(), "");

  // Unknown names: Use it gives a one-off SMTP recipient, Add Name a new book entry, Cancel fails.
  script.Dialog(IDD_NEW_ADDRESS).Set(IDC_NEW_ADDRESS_ADDRESS, "carl@example.com").Press(IDC_USE_IT);
  script.Dialog(IDD_NEW_ADDRESS)
      .Set(IDC_NEW_ADDRESS_NAME, "Dora")
      .Set(IDC_NEW_ADDRESS_ADDRESS, "dora@example.com")
      .Press(IDOK);
  script.Dialog(IDD_NEW_ADDRESS).Press(IDCANCEL);
  frame_->resolveTo_ = "carl;dora;eve";
  frame_->resolveCc_ = frame_->resolveBcc_ = "";
  EXPECT_FALSE(frame_->ResolveRecipients());
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"1 carl <carl@example.com>", "1 Dora +id", "1 eve"}));
  EXPECT_EQ(script.Remaining(), "");

  // Resolving again asks only about the names that have no identifier; a name the book holds twice is
  // chosen by the book, and cancelling its choice fails the name without the unknown-name dialog.
  script.Dialog(IDD_NEW_ADDRESS).Press(IDCANCEL);  // eve again
  script.Dialog(kPickName).Press(IDCANCEL);        // Bob: Jones or Brown
  frame_->resolveTo_ = "Dora;eve;Bob";
  EXPECT_FALSE(frame_->ResolveRecipients());
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"1 Dora +id", "1 eve", "1 Bob"}));
  EXPECT_EQ(script.Remaining(), "");

  frame_->RebuildAddressFields();
  EXPECT_STREQ(frame_->resolveTo_, "Dora;eve;Bob");
}

TEST_F(ComposeWindow, SendSubmitsOnceEveryNameResolvedAndNeverDoublesTheRecipients) {
  Setting("default_compose_options", "close_on_send", "0");
  ASSERT_TRUE(Open());
  AddToBook("Anne Smith", "anne@example.com");
  modal::Script script;

  Fill("", "nothing", "body", "Anne Smith");  // Cc alone sends nothing
  frame_->OnSend();
  EXPECT_TRUE(Queue().empty());

  Fill("Anne Smith;zed", "Hello", "first", "Anne Smith");
  script.Dialog(IDD_NEW_ADDRESS).Press(IDCANCEL);
  frame_->OnSend();
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(frame_->IsWindowEnabled());

  frame_->to_.SetWindowText("Anne Smith");
  frame_->OnSend();
  std::vector<Queued> queue = Queue();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].subject, "Hello");
  EXPECT_EQ(queue[0].body, "first");
  EXPECT_EQ(queue[0].recipients, (std::vector<std::string>{"1 Anne Smith", "2 Anne Smith"}));
  EXPECT_EQ(queue[0].sentFolderLength, DefaultSaveFolder().Length());  // SENT keeps the copy

  // Close on send 0: the window stays with its text and sends a second message.
  ASSERT_TRUE(::IsWindow(frame_->m_hWnd));
  ASSERT_NE(frame_->Message(), nullptr);
  frame_->OnSend();
  ASSERT_EQ(Queue().size(), 2u);
  EXPECT_EQ(Queue()[1].recipients.size(), 2u);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(ComposeWindow, TheBodyIsSentWithinItsLimitWithHardReturnsAndTheSignature) {
  Setting("default_compose_options", "close_on_send", "0");
  ASSERT_TRUE(Open());
  AddToBook("Anne Smith", "anne@example.com");
  modal::Script script;

  frame_->options_.forceHardReturns = FALSE;  // the limit counts the text as it is typed
  Fill("Anne Smith", "big", std::string(32768, 'x').c_str());
  script.Box("This message is too large to send").Caption("Error 9, in module Compfrm").Press(IDOK);
  frame_->OnSend();
  EXPECT_TRUE(Queue().empty());
  frame_->View()->SetWindowText(std::string(32767, 'x').c_str());
  frame_->OnSend();
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_EQ(Queue()[0].body.size(), 32767u);

  // A line that wraps in the view arrives with CR LF at the wrap point.
  frame_->options_.forceHardReturns = TRUE;
  std::string words;
  for (int i = 0; i < 40; ++i) words += "word" + std::to_string(i) + " ";
  frame_->View()->SetWindowText(words.c_str());
  frame_->OnSend();
  ASSERT_EQ(Queue().size(), 2u);
  std::string wrapped = Queue()[1].body;
  EXPECT_TRUE(frame_->View()->IsWordWrap());
  EXPECT_NE(wrapped.find("\r\n"), std::string::npos);
  EXPECT_EQ(wrapped.find("\r\r"), std::string::npos);

  // The signature follows the body on a line of its own.
  WriteFileText(folder_ + "anne\\TEST.SIG", "--\nAnne\n");
  frame_->SendMessage(WM_CLIENT_SIGNATURES_CHANGED);
  frame_->signatures_.SelectString(-1, "TEST.SIG");
  frame_->View()->SetWindowText("short");
  frame_->OnSend();
  ASSERT_EQ(Queue().size(), 3u);
  EXPECT_EQ(Queue()[2].body, "short\r\n--\r\nAnne\r\n");
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(ComposeWindow, AnUnknownSaveFolderAsksForAFolderAndCancelSendsWithoutOne) {
  Setting("default_compose_options", "folder_id_to_save_to", "0000000400000001");
  ASSERT_TRUE(Open());
  AddToBook("Anne Smith", "anne@example.com");
  modal::Script script;
  script.Dialog("SELECT_FOLDER").Press(IDCANCEL);
  script.Box("Message Sent").Press(IDOK);
  Fill("Anne Smith", "kept", "text");
  frame_->SetWindowPos(nullptr, 0, 0, 400, 190, SWP_NOZORDER | SWP_NOMOVE);  // a view this low shows a box
  CRect client;
  frame_->View()->GetClientRect(client);
  ASSERT_LE(client.Height(), 50);
  frame_->OnSend();
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_EQ(Queue()[0].sentFolderLength, 0u);
  EXPECT_FALSE(::IsWindow(window_));  // close on send
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(ComposeWindow, FormHeadersFillTheFieldsAndClosingAsksOnlyWhenEdited) {
  ASSERT_TRUE(Open());
  WriteFileText(folder_ + "anne\\ORDER.FHR", "orders@example.com\nOrder form\n");
  frame_->LoadFormHeader((folder_ + "anne\\ORDER.FRM").c_str());
  CString to, subject, cc;
  frame_->to_.GetWindowText(to);
  frame_->subject_.GetWindowText(subject);
  frame_->cc_.GetWindowText(cc);
  EXPECT_STREQ(to, "orders@example.com");
  EXPECT_STREQ(subject, "Order form");  // the last character stays when no line end follows
  EXPECT_STREQ(cc, "");
  EXPECT_EQ(frame_->FocusId(), kViewCode);

  modal::Script script;
  script.Box("This message has been edited").Press(IDCANCEL);
  frame_->SendMessage(WM_CLOSE);
  EXPECT_TRUE(::IsWindow(frame_->m_hWnd));
  Fill("", "", "");
  frame_->SendMessage(WM_CLOSE);  // empty: closes at once
  EXPECT_FALSE(::IsWindow(window_));
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(ComposeWindow, TheFocusCycleRunsThroughButtonsFieldsAndTheView) {
  ASSERT_TRUE(Open());
  struct Step {
    int from, direction, to;
  } steps[] = {{kToCode, kFocusForward, kSubjectCode},
               {kCcCode, kFocusForward, kViewCode},
               {kViewCode, kFocusForward, kAddressCode},
               {kAddressCode, kFocusBackward, kViewCode},
               {kSendCode, kFocusForward, kToCode}};
  for (const Step& step : steps) {
    frame_->CycleFocus(step.direction, step.from);
    EXPECT_EQ(frame_->FocusId(), step.to) << step.from;
  }
  frame_->SetFocusId(kToCode);
  frame_->to_.SendMessage(WM_CHAR, '\t', 1);
  EXPECT_EQ(frame_->FocusId(), kSubjectCode);
  frame_->subject_.SendMessage(WM_CHAR, '\r', 1);
  EXPECT_EQ(frame_->FocusId(), kCcCode);
}

TEST_F(ComposeSending, AMessageWrittenHereIsDeliveredAndFetchedBack) {
  ASSERT_TRUE(Open());
  modal::Script script;
  script.Dialog(IDD_NEW_ADDRESS).Press(IDC_USE_IT);  // the address as typed, a one-off recipient
  std::string body =
      "Gr\xFC\xDF"
      "e aus dem S\xFC"
      "den.\r\n";
  for (int i = 0; i < 30; ++i) body += "long ";
  Fill("composed@corvan.test", "Caf\xE9 news", body.c_str());
  frame_->OnSend();
  EXPECT_EQ(frame_->Message(), nullptr);  // submitted: close on send
  EXPECT_TRUE(PumpUntil([this] { return Mailbox().find("news") != std::string::npos; })) << Mailbox();
  std::string delivered = Mailbox();
  EXPECT_NE(delivered.find("To: composed@corvan.test"), std::string::npos) << delivered;
  TheMainWindow->SendMessage(WM_COMMAND, ID_NEW_MAIL_CHECK);  // the spooler polls at once
  EXPECT_TRUE(PumpUntil([this] {
    std::vector<std::string> in = Subjects("IN-TRAY");
    return std::find(in.begin(), in.end(), "Caf\xE9 news") != in.end();
  }));
  EXPECT_TRUE(Queue().empty());
  std::vector<std::string> sent = Subjects("SENT");
  EXPECT_NE(std::find(sent.begin(), sent.end(), "Caf\xE9 news"), sent.end());
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(ComposeSending, ARecipientTheServerRefusesLeavesTheMessageQueuedWithTheServersText) {
  ASSERT_TRUE(Open());
  modal::Script script;
  script.Dialog(IDD_NEW_ADDRESS).Press(IDC_USE_IT);
  script.Box("550").Press(IDOK);
  Fill("nobody@corvan.test", "refused", "text");
  frame_->OnSend();
  EXPECT_TRUE(PumpUntil([&script] { return script.Remaining().empty(); })) << script.Remaining();
  EXPECT_EQ(Queue().size(), 1u);
}

}  // namespace
