// Replies and forwards through the program's seam: a compose window filled from a message of the real
// store, as the read window and the message list open it.
#include <cstdio>

#include "compose_fixture.h"
#include "compose_parts.h"
#include "mime_date.h"
#include "stored_message.h"
#include "window_helpers.h"

namespace {

const uint64_t kSent = 8260000000000000ULL;  // a submit time, in 100 ns units since 1970

// Splits the 64-bit count into the two halves of a FILETIME. The count goes in unchanged, with no
// shift of its starting point, so whoever reads the property has to count from the same start as
// kSent.
SPropValue TimeValue(ULONG tag, uint64_t value) {
  SPropValue time = {};
  time.ulPropTag = tag;
  time.Value.ft.dwLowDateTime = static_cast<DWORD>(value);
  time.Value.ft.dwHighDateTime = static_cast<DWORD>(value >> 32);
  return time;
}

// Fixture for the cases: Receive stores the source message, Reply starts the answer from it in the
// open window, and ViewText and Field read back what the user would see. It holds one reference to
// source_, released in TearDown.
class ReplyWindow : public ComposeWindow {
 protected:
  void SetUp() override {
    ComposeWindow::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // setup would go on with a half-built window.
    if (HasFatalFailure()) return;
    AddReplyParts(parts_);
    ASSERT_NE(parts_.startReply, nullptr);
    ASSERT_TRUE(Open());
    // Needed before the first Receive, which stores these bytes as the sender's identifier.
    sender_ = BookEntry("Bob Sender", "bob@example.com");
  }
  void TearDown() override {
    if (source_) source_->Release();
    ComposeWindow::TearDown();
  }

  // Adds an entry to the address book and returns its identifier as bytes. The call allocates the
  // identifier; it is copied into the string and then freed here, so the caller has nothing to
  // release.
  std::string BookEntry(const char* name, const char* address) {
    ULONG length = 0;
    LPENTRYID id = nullptr;
    EXPECT_EQ(frame_->AddToAddressBook(name, address, &length, &id), 0) << name;
    // The length is passed along because an identifier is binary and may contain zero bytes.
    std::string bytes(reinterpret_cast<const char*>(id), length);
    Mapi.freeBuffer(id);
    return bytes;
  }

  // A received message from Bob with the body, and what else the case gives it.
  void Receive(const std::string& body, std::vector<SPropValue> more = {},
               const std::vector<StoredRecipient>& recipients = {}) {
    subjectText_ = "Plans";
    // These values only point at their texts, so subjectText_, body and sender_ must stay alive
    // until StoreMessage returns. The same holds for what a case passes in more.
    std::vector<SPropValue> values = {TextValue(PR_SUBJECT, subjectText_), TextValue(PR_BODY, body),
                                      TextValue(PR_SENDER_NAME, "Bob Sender"), BinaryValue(PR_SENDER_ENTRYID, sender_),
                                      TimeValue(PR_CLIENT_SUBMIT_TIME, kSent)};
    values.insert(values.end(), more.begin(), more.end());
    // Overwrites source_ without releasing it: a case that receives a second message must release
    // the first one itself.
    source_ = StoreMessage(values, recipients);
    ASSERT_NE(source_, nullptr);
  }

  // The mode is the command identifier of the reply or forward. The title is set before startReply
  // runs; a reply's subject field is expected to match it, while the forward case shows a title
  // that the subject does not take.
  void Reply(UINT mode, const char* title = "Re: Plans") {
    CDocument* doc = frame_->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    doc->SetTitle(title);
    parts_.startReply(doc, source_, mode);
  }

  std::string ViewText() {
    CString text;
    frame_->View()->GetWindowText(text);
    return text.str();
  }
  std::string Field(CWnd& field) {
    CString text;
    field.GetWindowText(text);
    return text.str();
  }

  ClientParts parts_;
  LPMESSAGE source_ = nullptr;
  std::string sender_, subjectText_;
};

TEST_F(ReplyWindow, WithoutTemplatesTheTextIsRewrappedAtTheColumnsAndNothingGoesInFront) {
  std::string words;
  // Ten words of six characters and ten of seven, blanks included, make a line of 130 characters,
  // which needs at least one break to stay within 70.
  for (int i = 0; i < 20; ++i) words += "word" + std::to_string(i) + " ";  // 139 columns on one line
  Receive(words + "\r\nshort line");
  Reply(ID_REPLY_SENDER_INCLUDE);
  std::string text = ViewText();
  // Searching backwards from position 0 can only match at the very start, so this tests that
  // nothing stands before the quoted text.
  EXPECT_EQ(text.rfind("word0 word1", 0), 0u) << text;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    // Even the last line has to end in a line break, or the walk stops here.
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_LE(end - start, 70u) << text.substr(start, end - start);
    start = end + 2;
  }
  // The short line keeps its own line and is not joined to the tail of the rewrapped one before
  // it.
  EXPECT_NE(text.find("\r\nshort line\r\n\r\n"), std::string::npos) << text;
  EXPECT_EQ(Field(frame_->to_), "Bob Sender");
  EXPECT_EQ(Field(frame_->subject_), "Re: Plans");
  EXPECT_EQ(frame_->FocusId(), kViewCode);
}

TEST_F(ReplyWindow, TemplatesAndTheMarkerTakeTheSourcesFields) {
  Setting("reply_defaults", "begin_included_text", "&Date &Name wrote");
  Setting("reply_defaults", "include_marker", ">");
  Setting("reply_defaults", "end_included_text", "-- &Subject");
  Receive("one\r\ntwo");
  Reply(ID_REPLY_SENDER_INCLUDE);
  char date[CMimeDate::kTextSize];
  // The format pads the date with blanks to 29 characters and cuts it there, which is the fixed
  // width that &Date is expected to take.
  std::snprintf(date, sizeof date, "%-29.29s", CMimeDate(kSent, false, true).GetText());
  // A blank follows the marker on each quoted line, and an empty line separates the begin text,
  // the quotation and the end text.
  EXPECT_EQ(ViewText(), std::string(date) + " Bob Sender wrote\r\n\r\n> one\r\n> two\r\n\r\n-- Plans\r\n\r\n");

  // A reply without the message quotes nothing; a forward takes the forward templates.
  ASSERT_TRUE(Open());
  // The templates and the marker are still set here, so the empty view comes from the mode alone.
  Reply(ID_REPLY_SENDER);
  EXPECT_EQ(ViewText(), "");
}

TEST_F(ReplyWindow, ALittleWiderTextWidensTheWindowAndWithoutWordWrapNoLineBreaks) {
  // A line of 75 stays whole and widens the window. One of 81 is too long for that and is
  // rewrapped: fourteen words of five characters reach column 70, and without the blank at the
  // break 69 remain. With word wrap off, 120 characters stay on one line and the window keeps its
  // width.
  struct Case {
    int width;  // of the source's one line
    const char* wrap;
    size_t longest;  // of the quoted lines
    bool widened;
  } cases[] = {{75, "1", 75, true}, {81, "1", 69, false}, {120, "0", 120, false}};  // 69: broken at a blank
  for (const Case& c : cases) {
    Setting("default_compose_options", "use_wordwrap", c.wrap);
    ASSERT_TRUE(Open());
    // Measured after Open and before Reply, so a difference can only come from filling in the
    // reply.
    int before = WindowRectOf(frame_).Width();
    std::string line;
    while (static_cast<int>(line.size()) < c.width) line += "abcd ";
    // The loop adds five characters at a time and may overshoot: for 81 it stops at 85, and the
    // cut leaves a single "a" as the last word.
    line.resize(static_cast<size_t>(c.width));
    // Receive overwrites the pointer, so the message of the previous round is released first.
    if (source_) source_->Release();
    Receive(line);
    Reply(ID_REPLY_ALL_INCLUDE);
    std::string text = ViewText();
    // Only lines closed by a line break are measured; anything after the last break would not
    // count.
    size_t longest = 0, start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      longest = std::max(longest, end - start);
    EXPECT_EQ(longest, c.longest) << c.width;
    EXPECT_EQ(WindowRectOf(frame_).Width() > before, c.widened) << c.width;
    EXPECT_EQ(frame_->WordWrapFlag(), c.wrap[0] == '1');
  }
}

TEST_F(ReplyWindow, ReplyToAllKeepsToAndCcWhenTheTableListsCcFirst) {
  std::string carol = BookEntry("Carol Cc", "carol@example.com"), dave = BookEntry("Dave To", "dave@example.com");
  // The Cc recipient comes first in the table, so sorting has to go by type and not by position.
  // Eve, a Bcc recipient without an identifier, must appear in neither field.
  Receive("text", {}, {{MAPI_CC, "Carol Cc", carol}, {MAPI_TO, "Dave To", dave}, {MAPI_BCC, "Eve", ""}});
  Reply(ID_REPLY_ALL);
  EXPECT_EQ(Field(frame_->to_), "Bob Sender;Dave To");
  EXPECT_EQ(Field(frame_->cc_), "Carol Cc");
  EXPECT_EQ(ViewText(), "");

  // Sending the reply resolves the fields again against the book.
  Setting("default_compose_options", "close_on_send", "0");
  frame_->OnSend();
  ASSERT_EQ(Queue().size(), 1u);
  // The leading number is the recipient type, 1 for MAPI_TO and 2 for MAPI_CC. The source carried
  // only names and identifiers, so the addresses must come from the book.
  EXPECT_EQ(Queue()[0].recipients,
            (std::vector<std::string>{"1 Bob Sender <bob@example.com>", "1 Dave To <dave@example.com>",
                                      "2 Carol Cc <carol@example.com>"}));
}

TEST_F(ReplyWindow, AReplyGoesToTheReplyRecipientsAndIsSentAsWhoeverReceivedTheSource) {
  std::string list = BookEntry("List", "list@example.com"), owner = BookEntry("Owner", "owner@example.com");
  // Filled by hand because it holds several binary values, while BinaryValue makes a single one.
  // The identifiers point into list and owner, which live until the end of the case.
  SPropValue entries = {};
  entries.ulPropTag = PR_REPLY_RECIPIENT_ENTRIES;
  SBinary ids[2] = {{static_cast<ULONG>(list.size()), reinterpret_cast<LPBYTE>(&list[0])},
                    {static_cast<ULONG>(owner.size()), reinterpret_cast<LPBYTE>(&owner[0])}};
  entries.Value.MVbin.cValues = 2;
  entries.Value.MVbin.lpbin = ids;
  std::string key = "conversation", anne = "anne-id";
  Receive("text", {entries, TextValue(PR_REPLY_RECIPIENT_NAMES, "List"), BinaryValue(PR_CONVERSATION_KEY, key),
                   TextValue(PR_RECEIVED_BY_NAME, "Anne"), BinaryValue(PR_RECEIVED_BY_ENTRYID, anne)});
  Reply(ID_REPLY_SENDER);
  EXPECT_EQ(Field(frame_->to_), "List;Owner");  // the second name comes from the book
  LPMESSAGE reply = frame_->Message();
  ASSERT_NE(reply, nullptr);
  // The reply stays in the source's conversation, and whoever received the source becomes the one
  // it is sent for. The received-by name itself must not be carried over.
  EXPECT_EQ(PropText(reply, PR_CONVERSATION_KEY), key);
  EXPECT_EQ(PropText(reply, PR_SENT_REPRESENTING_NAME), "Anne");
  EXPECT_EQ(PropText(reply, PR_SENT_REPRESENTING_ENTRYID), anne);
  EXPECT_EQ(PropText(reply, PR_RECEIVED_BY_NAME), "");
}

TEST_F(ReplyWindow, AForwardKeepsTheAuthorTheSourceAlreadyCarries) {
  Setting("forward_defaults", "begin_included_text", "Forwarded");
  Setting("forward_defaults", "include_marker", "|");
  std::string author = "carl-id";
  Receive("text", {TextValue(PR_ORIGINAL_AUTHOR_NAME, "Carl Author"), BinaryValue(PR_ORIGINAL_AUTHOR_ENTRYID, author)});
  Reply(ID_FORWARD, "Fw: ignored");
  EXPECT_EQ(ViewText(), "Forwarded\r\n\r\n| text\r\n\r\n");
  // The subject comes from the source and not from the title passed to Reply.
  EXPECT_EQ(Field(frame_->subject_), "Plans");
  EXPECT_EQ(Field(frame_->to_), "");
  LPMESSAGE forward = frame_->Message();
  ASSERT_NE(forward, nullptr);
  EXPECT_EQ(PropText(forward, PR_ORIGINAL_AUTHOR_NAME), "Carl Author");
  EXPECT_EQ(PropText(forward, PR_ORIGINAL_AUTHOR_ENTRYID), author);
  // The source's sender must not end up as the sender of the forward.
  EXPECT_EQ(PropText(forward, PR_SENDER_NAME), "");

  // Without an author the sender becomes it, with the source's submit time.
  ASSERT_TRUE(Open());
  source_->Release();
  Receive("text");
  Reply(ID_FORWARD);
  // This source has no author properties, so name and identifier are taken from its sender.
  EXPECT_EQ(PropText(frame_->Message(), PR_ORIGINAL_AUTHOR_NAME), "Bob Sender");
  EXPECT_EQ(PropText(frame_->Message(), PR_ORIGINAL_AUTHOR_ENTRYID), sender_);
}

}  // namespace
