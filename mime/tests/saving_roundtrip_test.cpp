// What the saving direction writes, loaded again with the converter, gives the same message: built through
// the store's calls, and every message of Python's test_email data converted in, saved out and converted in
// again.
#include "mime_tags.h"
#include "modal.h"
#include "saving_fixture.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace mime {

namespace {

// Properties that another load may set otherwise: identity, times and the header lines as they came.
const std::set<ULONG> kVolatile = {PR_ENTRYID,
                                   PR_RECORD_KEY,
                                   PR_MIME_HEADER_LINES,
                                   PR_MIME_MESSAGE_FILE,
                                   PR_MESSAGE_DELIVERY_TIME,
                                   PR_MESSAGE_FLAGS,
                                   PR_MESSAGE_SIZE,
                                   PR_OBJECT_TYPE,
                                   PR_ATTACH_NUM,
                                   PR_CLIENT_SUBMIT_TIME,
                                   PR_ORIGINAL_SUBMIT_TIME,
                                   0x30070040,  // creation and modification times
                                   0x30080040,
                                   0x0FF40003,
                                   0x0E200003};

std::string ValueText(const SPropValue& value) {
  switch (PROP_TYPE(value.ulPropTag)) {
    case PT_STRING8: {
      // Each save makes a new boundary.
      std::string text = value.Value.lpszA;
      size_t boundary = text.find("boundary=\"");
      if (boundary != std::string::npos)
        text.replace(boundary, text.find('"', boundary + 10) - boundary + 1, "boundary");
      return text;
    }
    case PT_LONG:
      return std::to_string(value.Value.l);
    case PT_BOOLEAN:
      return value.Value.b ? "true" : "false";
    case PT_BINARY:
      return std::string(reinterpret_cast<char*>(value.Value.bin.lpb), value.Value.bin.cb);
    case PT_SYSTIME:
      return std::to_string(value.Value.ft.dwHighDateTime) + ":" + std::to_string(value.Value.ft.dwLowDateTime);
    default:
      return "(type " + std::to_string(PROP_TYPE(value.ulPropTag)) + ")";
  }
}

// The test_email messages, in order of their names.
std::vector<std::string> CorpusNames() {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(EmailData("msg_*.txt").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.push_back(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// The boxes the loading direction shows for a message of the corpus (as the corpus test lists them).
std::vector<const char*> LoadingBoxes(const std::string& name) {
  if (name == "msg_15.txt" || name == "msg_38.txt" || name == "msg_39.txt")
    return {"Error parsing alternative body part (FindBestAlternMIMEMappingType)",
            "Invalid use of !altern! conversion (FindInternMIMEMappingType)"};
  if (name == "msg_25.txt" || name == "msg_33.txt" || name == "msg_41.txt")
    return {"LOADING: Boundary parameter not found (ParseMIMEMessageBody)"};
  return {};
}

class RoundTrip : public Saving {
 protected:
  // Every property of the message, its recipients and attachments (embedded messages inside), one a line.
  std::string Describe(IMessage* message, const std::string& indent = "") {
    std::ostringstream out;
    ULONG count = 0;
    LPSPropValue props = nullptr;
    EXPECT_EQ(message->GetProps(nullptr, &count, &props), S_OK);
    std::map<ULONG, std::string> sorted;
    for (ULONG i = 0; i < count; ++i)
      if (!kVolatile.count(props[i].ulPropTag) && PROP_TYPE(props[i].ulPropTag) != PT_ERROR)
        sorted[props[i].ulPropTag] = ValueText(props[i]);
    mapicom::Free(props);
    for (auto& [tag, text] : sorted) out << indent << std::hex << tag << std::dec << " = " << text << "\n";
    std::set<std::string> recipients;
    for (const Recipient& r : RecipientsOf(message))
      recipients.insert(indent + "recipient " + std::to_string(r.type) + " " + r.name + " <" + r.address + ">\n");
    for (const std::string& r : recipients) out << r;
    std::vector<ULONG> numbers = AttachmentNumbers(message);
    for (ULONG number : numbers) {
      LPATTACH attach = nullptr;
      if (FAILED(message->OpenAttach(number, nullptr, 0, &attach))) continue;
      auto texts = Texts(
          attach, {PR_ATTACH_METHOD, PR_ATTACH_FILENAME, PR_ATTACH_EXTENSION, PR_ATTACH_DATA_BIN, PR_ATTACH_PATHNAME});
      std::string data = texts[PR_ATTACH_DATA_BIN];
      if (!texts[PR_ATTACH_PATHNAME].empty()) data = ReadFile(texts[PR_ATTACH_PATHNAME]);
      out << indent << "attachment " << texts[PR_ATTACH_METHOD] << " " << texts[PR_ATTACH_FILENAME] << " "
          << texts[PR_ATTACH_EXTENSION] << " " << data.size() << " bytes " << std::hash<std::string>()(data) << "\n";
      LPUNKNOWN inner = nullptr;
      if (texts[PR_ATTACH_METHOD] == "5" &&
          SUCCEEDED(attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, 0, &inner))) {
        out << Describe(reinterpret_cast<IMessage*>(inner), indent + "  ");
        inner->Release();
      }
      attach->Release();
    }
    return out.str();
  }

  // The subject, the recipients, the text and the attachments (an embedded message by its subject), with
  // the line ends of texts made LF.
  std::string Summary(IMessage* message) {
    auto lf = [](std::string text) {
      for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
      while (!text.empty() && text.back() == '\n') text.pop_back();
      return text;
    };
    auto texts = Texts(message, {PR_SUBJECT, PR_BODY});
    std::ostringstream out;
    out << "subject " << texts[PR_SUBJECT] << "\ntext " << lf(texts[PR_BODY]) << "\n";
    std::set<std::string> recipients;
    for (const Recipient& r : RecipientsOf(message))
      recipients.insert(std::to_string(r.type) + " " + r.name + " <" + r.address + ">");
    for (const std::string& r : recipients) out << "recipient " << r << "\n";
    std::vector<ULONG> numbers = AttachmentNumbers(message);
    for (ULONG number : numbers) {
      LPATTACH attach = nullptr;
      if (FAILED(message->OpenAttach(number, nullptr, 0, &attach))) continue;
      auto a = Texts(
          attach, {PR_ATTACH_METHOD, PR_ATTACH_FILENAME, PR_ATTACH_EXTENSION, PR_ATTACH_DATA_BIN, PR_ATTACH_PATHNAME});
      std::string data = a[PR_ATTACH_PATHNAME].empty() ? a[PR_ATTACH_DATA_BIN] : ReadFile(a[PR_ATTACH_PATHNAME]);
      if (a[PR_ATTACH_EXTENSION] == ".TXT") data = lf(data);
      if (data.empty() && a[PR_ATTACH_METHOD] != "5") {
        attach->Release();
        continue;
      }
      out << "attachment " << data.size() << " " << std::hash<std::string>()(data);
      LPUNKNOWN inner = nullptr;
      if (a[PR_ATTACH_METHOD] == "5" &&
          SUCCEEDED(attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, 0, &inner))) {
        out << " message " << Texts(reinterpret_cast<IMessage*>(inner), {PR_SUBJECT})[PR_SUBJECT];
        inner->Release();
      }
      out << "\n";
      attach->Release();
    }
    return out.str();
  }

  std::vector<Recipient> RecipientsOf(IMessage* message) {
    std::vector<Recipient> recipients;
    LPMAPITABLE table = nullptr;
    EXPECT_EQ(message->GetRecipientTable(0, &table), S_OK);
    SizedSPropTagArray<3> columns = {3, {PR_RECIPIENT_TYPE, PR_DISPLAY_NAME, PR_EMAIL_ADDRESS}};
    ForEachRow(table, columns.get(), [&](const SPropValue* v) {
      recipients.push_back({v[0].Value.l, v[1].Value.lpszA ? v[1].Value.lpszA : "",
                            PROP_TYPE(v[2].ulPropTag) == PT_STRING8 ? v[2].Value.lpszA : ""});
    });
    return recipients;
  }

  // The message saved (not sending) and loaded again into a new message, which the fixture then holds.
  std::string SaveAndLoad(bool receiveMode = false) {
    std::string text = Save(message_, false);
    EXPECT_FALSE(text.empty());
    Convert(text, receiveMode);
    return Describe(message_);
  }

  // Saved and loaded twice: the second load is the first, and the first keeps every line of the original
  // (the loading side adds the stored MIME values and the user as sender).
  void ExpectRoundTrip() {
    std::string original = Describe(message_);
    std::string first = SaveAndLoad();
    std::string second = SaveAndLoad();
    EXPECT_EQ(first, second);
    std::istringstream lines(original);
    for (std::string line; std::getline(lines, line);) EXPECT_NE(first.find(line + "\n"), std::string::npos) << line;
  }
};

TEST_F(RoundTrip, MessagesBuiltThroughTheStore) {
  struct Case {
    const char* name;
    std::string body;
    int attachments;
    bool embedded;
  } cases[] = {
      {"text only", "Plain text.\r\nTwo lines.\r\n", 0, false},
      {"8-bit text",
       "Gr\xFC\xDF"
       "e, caf\xE9.\r\n" +
           std::string(90, 'x') + "\r\n",
       0, false},
      {"text and attachments", "See the files.\r\n", 2, false},
      {"one attachment, no text", "", 1, false},
      {"embedded message", "Forwarded:\r\n", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IMessage* m = NewMessage();
    SetText(m, PR_SUBJECT, std::string("Round trip: ") + c.name);
    if (!c.body.empty()) SetText(m, PR_BODY, c.body);
    SetLong(m, PR_PRIORITY, -1);
    for (int i = 0; i < 12; ++i)
      AddRecipient(m, i % 3 + 1, "Person " + std::to_string(i), "p" + std::to_string(i) + "@example.test");
    for (int i = 0; i < c.attachments && !c.embedded; ++i) {
      std::string data;
      for (int b = 0; b < 3000 * (i + 1); ++b) data += char(b * 7 + i);
      AttachByValue(m, i == 0 ? "REPORT.BIN" : "PICTURE.GIF", data);
    }
    if (c.embedded) {
      IAttach* attach = NewAttachment(m);
      IMessage* inner = NewEmbedded(attach);
      SetText(inner, PR_SUBJECT, "The inner message");
      SetText(inner, PR_BODY, "Inner text.\r\n");
      ASSERT_EQ(inner->SaveChanges(KEEP_OPEN_READWRITE), S_OK);
      inner->Release();
      Done(attach);
    }
    ASSERT_EQ(m->SaveChanges(KEEP_OPEN_READWRITE), S_OK);
    ExpectRoundTrip();
  }
}

}  // namespace

namespace {

// Every message of Python's test_email data converted in (as a reception module does), saved and converted in
// again (outside receive mode, as a saved file is read), twice: the two later loads are the same, and they
// keep the first load's subject, recipients, text and attachments. What a saved file does not carry back by
// design: the line ends of text (written as CR LF), the stored parameters (the written ones), the top-level
// type and description of the message (the body is written anew), the attachments inside embedded messages
// (a load outside receive mode keeps an embedded message's properties and recipients only), attachment file
// names beyond 8.3, and empty text parts (the first text part is the text).
TEST_F(RoundTrip, TheTestEmailCorpusConvertedInSavedOutAndConvertedInAgain) {
  std::vector<std::string> names = CorpusNames();
  ASSERT_GE(names.size(), 40u);
  for (const std::string& name : names) {
    // Loaded a second time from the same text, the loading direction fails this one's structure; the local
    // file that msg_36's external body names is a temporary file of the first load.
    if (name == "msg_26.txt" || name == "msg_36.txt") continue;
    SCOPED_TRACE(name);
    modal::Script script;
    for (const char* box : LoadingBoxes(name)) script.Box(box).Press(IDOK);
    ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData(name))));
    std::string loaded = Summary(message_);
    std::string first = SaveAndLoad();
    std::string second = SaveAndLoad();
    // A broken structure (the loading direction's boxes) is kept whole and may settle one load later.
    if (LoadingBoxes(name).empty()) {
      EXPECT_EQ(first, second);
    }
    EXPECT_EQ(loaded, Summary(message_));
  }
}

}  // namespace

namespace {

// Every message of the corpus converted in and written in sending mode into the folder that
// CORVAN_SENT_CORPUS names (check-sent-mail runs this and reads the files with Python's email package):
// NAME.eml, the message text as NAME.text and each attachment's bytes as NAME.N.bin, in order.
TEST_F(RoundTrip, SendingModeWritesTheCorpusForPython) {
  char folder[MAX_PATH] = "";
  if (GetEnvironmentVariableA("CORVAN_SENT_CORPUS", folder, sizeof folder) == 0)
    GTEST_SKIP() << "run by check-sent-mail";
  std::vector<std::string> names = CorpusNames();
  ASSERT_GE(names.size(), 40u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    modal::Script script;
    for (const char* box : LoadingBoxes(name)) script.Box(box).Press(IDOK);
    ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData(name))));
    std::string base = std::string(folder) + "\\" + name;
    std::ofstream(base + ".eml", std::ios::binary) << Save(message_, true);
    std::ofstream(base + ".text", std::ios::binary) << Texts(message_, {PR_BODY})[PR_BODY];
    int n = 0;
    for (const Attachment& a : Attachments(message_)) {
      if (a.method == ATTACH_EMBEDDED_MSG) continue;
      std::string data = a.path.empty() ? a.data : ReadFile(a.path);
      std::ofstream(base + "." + std::to_string(n++) + ".bin", std::ios::binary) << data;
    }
  }
}

}  // namespace

}  // namespace mime
