// The hard messages that hard_messages.py writes, each converted in receive mode on a thread with an eighth of
// the spooler's stack, saved into the store, and read back from it (the fixture reads every saved message).
#include "converter_fixture.h"
#include "modal.h"

#include <algorithm>
#include <functional>

namespace mime {

namespace {

// The spooler runs on the main thread of its process, with the 2 MB that the linker reserves.
constexpr SIZE_T kSmallStack = 256 * 1024;

void RunOnSmallStack(const std::function<void()>& work) {
  auto run = [](LPVOID parameter) -> DWORD {
    (*static_cast<const std::function<void()>*>(parameter))();
    return 0;
  };
  HANDLE thread = CreateThread(nullptr, kSmallStack, run, const_cast<std::function<void()>*>(&work),
                               STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  ASSERT_NE(thread, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

// The texts of the boxes a conversion shows, answered with 0 instead of ending the test.
std::vector<std::string>& Boxes() {
  static std::vector<std::string> boxes;
  return boxes;
}
void RecordBox(const std::string& failure) {
  size_t open = failure.find('"'), close = failure.rfind("\" (the script");
  Boxes().push_back(open != std::string::npos && close > open ? failure.substr(open + 1, close - open - 1) : failure);
}

std::string HardMessage(const std::string& name) { return WinePath(CORVAN_HARD_MESSAGES "/" + name + ".txt"); }

class HardMessages : public Converter {
 protected:
  void SetUp() override {
    Converter::SetUp();
    modal::EnterTestMode();
    modal::SetFailureHandler(RecordBox);
    Boxes().clear();
  }
  void TearDown() override {
    modal::SetFailureHandler(nullptr);
    Converter::TearDown();
  }

  Outcome ConvertOnSmallStack(const std::string& name) {
    Outcome outcome;
    RunOnSmallStack([&] { outcome = ConvertFile(HardMessage(name)); });
    return outcome;
  }

  // How deep the saved message's embedded messages go, read from the store, and the MIME types of the
  // attachments of the innermost one.
  int StoredDepth(std::vector<std::string>* innermostTypes) {
    std::string id = EntryId();
    mapistore::ObjectKind kind;
    uint64_t number = 0;
    EXPECT_TRUE(openStore_->store().Resolve(id.data(), id.size(), kind, number));
    mapistore::MessageContent content;
    EXPECT_EQ(openStore_->store().LoadContent(number, content), S_OK);
    int depth = 0;
    for (const mapistore::MessageContent* m = &content;;) {
      const mapistore::MessageContent* inner = nullptr;
      for (const mapistore::Attachment& a : m->attachments)
        if (!a.embedded.empty()) inner = &a.embedded.front();
      if (inner == nullptr) {
        for (const mapistore::Attachment& a : m->attachments) innermostTypes->push_back(a.props.Text(PR_MIME_TYPE));
        return depth;
      }
      m = inner;
      ++depth;
    }
  }

  static ULONG RowCount(IMessage* message, HRESULT (STDMETHODCALLTYPE IMessage::*table)(ULONG, LPMAPITABLE*)) {
    LPMAPITABLE rows = nullptr;
    ULONG count = 0;
    if (SUCCEEDED((message->*table)(0, &rows))) {
      rows->GetRowCount(0, &count);
      rows->Release();
    }
    return count;
  }

  std::string EntryId() {
    auto id = Texts(message_, {PR_ENTRYID});
    return id[PR_ENTRYID];
  }
};

TEST_F(HardMessages, NestingStopsAtTheCapAndTheRestIsKeptWhole) {
  struct Case {
    const char* name;
    int storedDepth;
    bool keptWhole;
  } cases[] = {
      {"nested-mixed-1", 0, false},      {"nested-mixed-17", 16, false},       {"nested-mixed-31", 30, false},
      {"nested-mixed-32", 31, false},    {"nested-mixed-33", 31, true},        {"nested-mixed-1000", 31, true},
      {"nested-message-1000", 32, true}, {"nested-alternative-1000", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boxes().clear();
    Outcome outcome = ConvertOnSmallStack(c.name);
    ASSERT_TRUE(outcome.opened && outcome.populated);
    EXPECT_EQ(outcome.saved, S_OK);
    std::vector<std::string> innermost;
    EXPECT_EQ(StoredDepth(&innermost), c.storedDepth);
    bool keptWhole = std::find(innermost.begin(), innermost.end(), "application/octet-stream") != innermost.end();
    EXPECT_EQ(keptWhole, c.keptWhole);
    EXPECT_TRUE(Boxes().empty());  // the warning is off by default
  }
}

TEST_F(HardMessages, WideLongAndCrowdedMessagesArriveWhole) {
  Outcome outcome = ConvertOnSmallStack("wide-10000");
  ASSERT_TRUE(outcome.opened && outcome.populated);
  EXPECT_EQ(outcome.saved, S_OK);
  EXPECT_EQ(RowCount(message_, &IMessage::GetAttachmentTable), 10000u);
  EXPECT_EQ(Texts(message_, {PR_BODY})[PR_BODY], "the text");

  outcome = ConvertOnSmallStack("long-header-lines");
  EXPECT_TRUE(outcome.opened);
  EXPECT_EQ(outcome.saved, S_OK);
  EXPECT_EQ(Texts(message_, {PR_SUBJECT})[PR_SUBJECT], "long " + std::string(100000, 's'));

  outcome = ConvertOnSmallStack("many-recipients");
  EXPECT_TRUE(outcome.opened);
  EXPECT_EQ(outcome.saved, S_OK);
  EXPECT_EQ(RowCount(message_, &IMessage::GetRecipientTable), 2000u);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace

TEST_F(HardMessages, AZeroByteInTheHeaderLosesNoField) {
  Outcome outcome = ConvertOnSmallStack("null-in-header");
  ASSERT_TRUE(outcome.opened);
  EXPECT_EQ(outcome.saved, S_OK);
  auto texts = Texts(message_, {PR_SUBJECT, PR_SENDER_NAME, PR_DISPLAY_TO});
  EXPECT_EQ(texts[PR_SUBJECT], "a null  in the subject");
  EXPECT_EQ(texts[PR_SENDER_NAME], "Before");
  EXPECT_EQ(texts[PR_DISPLAY_TO], "After");
  SizedSPropTagArray<1> tags = {1, {PR_MIME_HEADER_LINES}};
  ULONG count = 0;
  LPSPropValue lines = nullptr;
  ASSERT_EQ(message_->GetProps(tags.get(), &count, &lines), S_OK);
  std::vector<std::string> kept;
  for (ULONG i = 0; i < lines[0].Value.MVbin.cValues; ++i)
    kept.emplace_back(reinterpret_cast<char*>(lines[0].Value.MVbin.lpbin[i].lpb));
  mapicom::Free(lines);
  EXPECT_NE(std::find(kept.begin(), kept.end(), "X-After: still here"), kept.end());
}

// A message part with nothing in it: the box says so, and the message is stored with what there is.
TEST_F(HardMessages, AnEmptyMessagePartIsStoredEmpty) {
  const std::string noHeader = "LOADING: Reading Header Details. (InitialMessageConversion)";
  struct Case {
    const char* name;
    size_t embedded;  // message/rfc822 and message/foo: an embedded message each; the external body: a text
  } cases[] = {{"empty-message", 1}, {"empty-message-parts", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boxes().clear();
    Outcome outcome = ConvertOnSmallStack(c.name);
    ASSERT_TRUE(outcome.opened);
    EXPECT_TRUE(outcome.populated);
    EXPECT_EQ(outcome.saved, S_OK);
    EXPECT_EQ(Boxes(), std::vector<std::string>(c.embedded, noHeader));
    size_t embedded = 0;
    for (const Attachment& a : Attachments(message_)) embedded += a.method == ATTACH_EMBEDDED_MSG;
    EXPECT_EQ(embedded, c.embedded);
  }
}

// Parts of more than 0x8000 bytes pass through temporary files, and none is left once the message is saved.
TEST_F(HardMessages, LargeAttachmentsLeaveNoFileBehind) {
  Outcome outcome = ConvertOnSmallStack("large-attachments");
  ASSERT_TRUE(outcome.opened && outcome.populated);
  EXPECT_EQ(outcome.saved, S_OK);
  std::vector<Attachment> attachments = Attachments(message_);
  ASSERT_EQ(attachments.size(), 3u);
  for (const Attachment& a : attachments) {
    SCOPED_TRACE(a.fileName);
    EXPECT_EQ(a.method, ATTACH_BY_REF_RESOLVE);
    EXPECT_EQ("big" + std::to_string(a.data.size()) + ".bin", a.fileName);
  }
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((directory_.Path() + "\\Q-LN*").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << found.cFileName;
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

}  // namespace mime
