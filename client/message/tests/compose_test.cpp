// The compose window in the shell's test program: the client started on the user "anne" with the default
// store open and BOOK.DLL as the session's address book; names resolve against the real book, and Send
// submits into the real store's queue (no transport: the message waits there).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client_program.h"
#include "compose_frame.h"
#include "folder_lists.h"
#include "message_doc.h"
#include "password_cipher.h"
#include "resource.h"
#include "settings_file.h"

namespace {

const int kPickName = 5110;  // the address book's choice among several matching names

// What a submitted message holds.
struct Queued {
  std::string subject, body;
  std::vector<std::string> recipients;  // "type name <address>"
  ULONG sentFolderLength = 0xFFFFFFFF;
};

std::string TextOf(const SPropValue& value, ULONG tag) {
  return value.ulPropTag == tag && value.Value.lpszA ? value.Value.lpszA : "";
}

void WriteFileText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class ComposeWindow : public ClientProgram {
 protected:
  void SetUp() override {
    ClientProgram::SetUp();
    if (HasFatalFailure()) return;
    StartClient();
  }
  void StartClient() {
    ASSERT_TRUE(Start("/n anne"));
    TheMainWindow->OpenStoreAtStartup();
    ASSERT_NE(CurrentStore, nullptr);
    ASSERT_NE(MapiAddressBook, nullptr);
    Setting("environment", "animate_sent", "0");
    template_ = new CMultiDocTemplate(IDR_COMPOSE, RUNTIME_CLASS(CDoc), RUNTIME_CLASS(CComposeFrame),
                                      RUNTIME_CLASS(CFrameView));
  }
  void TearDown() override {
    if (::IsWindow(window_)) ::DestroyWindow(window_);
    PumpPending();
    delete template_;
    ClientProgram::TearDown();
  }

  CComposeFrame* Open() {
    CDocument* doc = template_->OpenDocumentFile(nullptr);
    PumpPending();
    if (!doc) return nullptr;
    POSITION at = doc->GetFirstViewPosition();
    frame_ = dynamic_cast<CComposeFrame*>(doc->GetNextView(at)->GetParentFrame());
    window_ = frame_ ? frame_->m_hWnd : nullptr;
    return frame_;
  }

  void AddToBook(const char* name, const char* address) {
    ULONG length = 0;
    LPENTRYID id = nullptr;
    ASSERT_EQ(frame_->AddToAddressBook(name, address, &length, &id), 0) << name;
    Mapi.freeBuffer(id);
  }

  void Fill(const char* to, const char* subject, const char* body, const char* cc = "") {
    frame_->to_.SetWindowText(to);
    frame_->subject_.SetWindowText(subject);
    frame_->cc_.SetWindowText(cc);
    frame_->View()->SetWindowText(body);
  }

  // The messages waiting in the store's outgoing queue, in order.
  std::vector<Queued> Queue() {
    std::vector<Queued> out;
    LPMAPITABLE table = nullptr;
    if (CurrentStore->GetOutgoingQueue(0, &table) != S_OK) return out;
    LPSRowSet rows = nullptr;
    table->QueryRows(1000, 0, &rows);
    for (ULONG r = 0; rows && r < rows->cRows; ++r) {
      for (ULONG v = 0; v < rows->aRow[r].cValues; ++v) {
        const SPropValue& id = rows->aRow[r].lpProps[v];
        if (id.ulPropTag != PR_ENTRYID) continue;
        ULONG type = 0;
        LPUNKNOWN object = nullptr;
        if (CurrentStore->OpenEntry(id.Value.bin.cb, reinterpret_cast<LPENTRYID>(id.Value.bin.lpb), nullptr, 0, &type,
                                    &object) == S_OK)
          out.push_back(Read(static_cast<LPMESSAGE>(object)));
        if (object) object->Release();
      }
      Mapi.freeBuffer(rows->aRow[r].lpProps);
    }
    if (rows) Mapi.freeBuffer(rows);
    table->Release();
    return out;
  }

  static Queued Read(LPMESSAGE message) {
    Queued queued;
    SizedSPropTagArray<3> tags = {3, {PR_SUBJECT, PR_BODY, PR_SENTMAIL_ENTRYID}};
    ULONG count = 0;
    LPSPropValue values = nullptr;
    message->GetProps(tags.get(), &count, &values);
    if (values) {
      queued.subject = TextOf(values[0], PR_SUBJECT);
      queued.body = TextOf(values[1], PR_BODY);
      if (values[2].ulPropTag == PR_SENTMAIL_ENTRYID) queued.sentFolderLength = values[2].Value.bin.cb;
      Mapi.freeBuffer(values);
    }
    LPMAPITABLE table = nullptr;
    LPSRowSet rows = nullptr;
    SizedSPropTagArray<3> columns = {3, {PR_RECIPIENT_TYPE, PR_DISPLAY_NAME, PR_EMAIL_ADDRESS}};
    if (message->GetRecipientTable(0, &table) == S_OK) {
      table->SetColumns(columns.get(), 0);
      table->QueryRows(100, 0, &rows);
      for (ULONG r = 0; rows && r < rows->cRows; ++r) {
        const SPropValue* v = rows->aRow[r].lpProps;
        std::string line = std::to_string(v[0].Value.l) + " " + TextOf(v[1], PR_DISPLAY_NAME);
        std::string address = TextOf(v[2], PR_EMAIL_ADDRESS);
        if (!address.empty()) line += " <" + address + ">";
        queued.recipients.push_back(line);
        Mapi.freeBuffer(rows->aRow[r].lpProps);
      }
      if (rows) Mapi.freeBuffer(rows);
      table->Release();
    }
    return queued;
  }

  // The names of the window's current list, "type name" with "+id" when the entry has an identifier.
  std::vector<std::string> ListNames() {
    std::vector<std::string> names;
    LPADRLIST list = frame_->RecipientList();
    for (ULONG c = 0; list && c < list->cComponents; ++c) {
      for (ULONG e = 0; list->aComponents[c] && e < list->aComponents[c]->cEntries; ++e) {
        const ADRENTRY& entry = list->aComponents[c]->aEntries[e];
        std::string name, id, type;
        for (ULONG v = 0; v < entry.cValues; ++v) {
          const SPropValue& value = entry.rgPropVals[v];
          if (value.ulPropTag == PR_DISPLAY_NAME) name = TextOf(value, PR_DISPLAY_NAME);
          if (value.ulPropTag == PR_RECIPIENT_TYPE) type = std::to_string(value.Value.l);
          if (value.ulPropTag == PR_ENTRYID && value.Value.bin.cb) id = " +id";
          if (value.ulPropTag == PR_EMAIL_ADDRESS) id += " <" + TextOf(value, PR_EMAIL_ADDRESS) + ">";
        }
        names.push_back(type + " " + name + id);
      }
    }
    return names;
  }

  CMultiDocTemplate* template_ = nullptr;
  CComposeFrame* frame_ = nullptr;
  HWND window_ = nullptr;  // the frame deletes itself with its window
};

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

// The real road: the profile names the transport with SMTP.DLL to the tests' Exim, which delivers into the
// Dovecot fixture's mailbox "composed", and POP3.DLL fetching that mailbox; the spooler runs in this
// program's message loop.
class ComposeSending : public ComposeWindow {
 protected:
  void SetUp() override {
    ClientProgram::SetUp();
    if (HasFatalFailure()) return;
    std::string failed;
    ASSERT_TRUE(programs_->Copy(CORVAN_BIN_DIR, {"XPORT.DLL", "TCPLINK.DLL", "POP3.DLL", "SMTP.DLL"}, failed))
        << failed;
    std::string profile = folder_ + "anne\\user.prf";
    ProfileKey("Transports", "NumberOfTransports", "1");
    ProfileKey("Transports", "Transport1", "Internet");
    ProfileKey("Internet", "CurrentSend", "SMTP");
    ProfileKey("Internet", "CurrentRecv", "POP3");
    ProfileKey("Internet", "MailAddress", "composed@corvan.test");
    ProfileKey("Internet", "RealName", "Anne");
    ProfileKey("SMTP", "DLLName", "SMTP.DLL");
    ProfileKey("SMTP", "HostName", "127.0.0.1");
    ProfileKey("POP3", "HostName", "127.0.0.1");
    ProfileKey("POP3", "LoginName", "composed");
    ProfileKey("POP3", "LeaveMail", "0");
    ProfileKey("POP3", "PollTime", "1");
    ProfileKey(
        "POP3", "Password",
        EncipherPassword("secret", MakePasswordKey("Mail Corvan POP3 Transport Module", profile), "POP3").c_str());
    ComposeWindow::StartClient();
  }

  std::string Mailbox() {
    std::ifstream in(std::string(CORVAN_DOVECOT_DIR) + "/home/composed/inbox", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Pumps the spooler's loop until `done` holds or a minute has passed.
  template <typename Done>
  bool PumpUntil(Done done) {
    DWORD start = GetTickCount();
    while (!done()) {
      if (GetTickCount() - start > 60000) return false;
      PumpPending();
      ShellApp().OnIdle(0);
      Sleep(50);
    }
    return true;
  }

  // The subjects of a folder found by its name.
  std::vector<std::string> Subjects(const char* folderName) {
    std::vector<std::string> subjects;
    CEntryID id;
    if (ChooseFolder(folderName, id) != 0) return subjects;
    ULONG type = 0;
    LPUNKNOWN object = nullptr;
    if (CurrentStore->OpenEntry(id.Length(), reinterpret_cast<LPENTRYID>(const_cast<uint8_t*>(id.Bytes())), nullptr, 0,
                                &type, &object) != S_OK)
      return subjects;
    auto* folder = static_cast<LPMAPIFOLDER>(object);
    LPMAPITABLE table = nullptr;
    SizedSPropTagArray<1> columns = {1, {PR_SUBJECT}};
    if (folder->GetContentsTable(0, &table) == S_OK) {
      table->SetColumns(columns.get(), 0);
      LPSRowSet rows = nullptr;
      table->QueryRows(1000, 0, &rows);
      for (ULONG r = 0; rows && r < rows->cRows; ++r) {
        subjects.push_back(TextOf(rows->aRow[r].lpProps[0], PR_SUBJECT));
        Mapi.freeBuffer(rows->aRow[r].lpProps);
      }
      if (rows) Mapi.freeBuffer(rows);
      table->Release();
    }
    folder->Release();
    return subjects;
  }
};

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
