// Every message of Python's test_email data converted into the store and compared with what Python's email
// package reads from it (email_expectations.py). Differences the converter intends:
// - of several fields of one name, the first gives the recipients;
// - errors in the structure (a missing or RFC 2231 boundary, nested parts that share a boundary) are shown
//   in boxes and the part concerned is kept whole;
// - nested multiparts and enclosed messages become embedded messages, so their attachments are found there;
// - an undecodable subject is compared only when Python could decode it into code page 1252's letters.
#include "converter_fixture.h"
#include "modal.h"

#include <sstream>

namespace mime {

namespace {

struct Expected {
  std::string message;
  std::string subject;
  size_t recipients = 0;
  std::vector<std::pair<std::string, std::string>> attachments;  // file name, file of decoded bytes
};

std::vector<Expected> ReadExpectations() {
  std::vector<Expected> all;
  std::istringstream listing(ReadFile(WinePath(CORVAN_EMAIL_EXPECTED "/expected.txt")));
  std::string line;
  while (std::getline(listing, line)) {
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, '\t')) fields.push_back(field);
    if (fields.size() == 4 && fields[0].empty() && !all.empty()) {
      all.back().attachments.emplace_back(fields[2], fields[3]);
    } else if (fields.size() >= 2) {
      // The subject may itself hold tabs: the count is the last field.
      size_t first = line.find('\t'), last = line.rfind('\t');
      std::string subject = first < last ? line.substr(first + 1, last - first - 1) : std::string();
      all.push_back({fields[0], subject, std::stoul(fields.back()), {}});
    }
  }
  return all;
}

// Boxes the converter shows for a message Python reads without complaint.
const std::map<std::string, std::vector<std::string>> kBoxes = {
    // An alternative inside a mixed part with the same boundary: the alternative's own body is empty.
    {"msg_15.txt",
     {"Error parsing alternative body part (FindBestAlternMIMEMappingType)",
      "Invalid use of !altern! conversion (FindInternMIMEMappingType)"}},
    // A Content-Type whose boundary parameter is cut off: the body is taken as one text part.
    {"msg_25.txt", {"LOADING: Boundary parameter not found (ParseMIMEMessageBody)"}},
    // RFC 2231 parameters (boundary*=) are later than the MIME the converter reads.
    {"msg_33.txt", {"LOADING: Boundary parameter not found (ParseMIMEMessageBody)"}},
    // An alternative inside a mixed part with the same boundary.
    {"msg_39.txt",
     {"Error parsing alternative body part (FindBestAlternMIMEMappingType)",
      "Invalid use of !altern! conversion (FindInternMIMEMappingType)"}},
    // A multipart without any boundary: one text part.
    {"msg_41.txt", {"LOADING: Boundary parameter not found (ParseMIMEMessageBody)"}},
    // Boundary lines inside the parts' text: one alternative group is not closed where the splitter looks.
    {"msg_38.txt",
     {"Error parsing alternative body part (FindBestAlternMIMEMappingType)",
      "Invalid use of !altern! conversion (FindInternMIMEMappingType)"}},
};

// Messages with several To or Cc fields: the first field of a name gives the recipients, the others are
// kept as header lines.
const char* const kOwnRecipientRules[] = {"msg_20.txt", "msg_25.txt"};

class Corpus : public Converter {
 protected:
  // Every attachment of the message and of its embedded messages, with its data read.
  void Collect(IMessage* message, std::vector<Attachment>* all) {
    std::vector<ULONG> numbers = AttachmentNumbers(message);
    std::vector<Attachment> here = Attachments(message);
    for (size_t i = 0; i < here.size(); ++i) {
      if (here[i].method == ATTACH_EMBEDDED_MSG) {
        LPATTACH attach = nullptr;
        LPUNKNOWN inner = nullptr;
        if (SUCCEEDED(message->OpenAttach(numbers[i], nullptr, 0, &attach)) &&
            SUCCEEDED(attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, 0, &inner))) {
          Collect(reinterpret_cast<IMessage*>(inner), all);
          inner->Release();
        }
        if (attach != nullptr) attach->Release();
      }
      all->push_back(here[i]);
    }
  }
};

TEST_F(Corpus, EveryMessageAsPythonReadsIt) {
  std::vector<Expected> expectations = ReadExpectations();
  ASSERT_GE(expectations.size(), 40u);
  for (const Expected& expected : expectations) {
    SCOPED_TRACE(expected.message);
    modal::Script script;
    auto boxes = kBoxes.find(expected.message);
    if (boxes != kBoxes.end()) {
      for (const std::string& box : boxes->second) script.Box(box).Press(IDOK);
    }
    ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData(expected.message))));
    EXPECT_EQ(script.Remaining(), "");
    auto texts = Texts(message_, {PR_SUBJECT});
    if (expected.subject != "?") {
      EXPECT_EQ(texts[PR_SUBJECT], expected.subject);
    }
    bool ownRules = false;
    for (const char* name : kOwnRecipientRules) ownRules = ownRules || expected.message == name;
    if (!ownRules) {
      EXPECT_EQ(Recipients().size(), expected.recipients);
    }
    std::vector<Attachment> attachments;
    Collect(message_, &attachments);
    for (const auto& wanted : expected.attachments) {
      std::string bytes = ReadFile(WinePath(CORVAN_EMAIL_EXPECTED "/" + wanted.second));
      bool found = false;
      for (const Attachment& a : attachments) found = found || (a.fileName == wanted.first && a.data == bytes);
      EXPECT_TRUE(found) << wanted.first;
    }
  }
}

}  // namespace

}  // namespace mime
