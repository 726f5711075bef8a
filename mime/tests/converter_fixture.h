// A store of the MAPI stand-in with its receive folder, a converter's support object, and readers of what
// a conversion left in the store.
#pragma once

#include "cmime_msg.h"
#include "fake_support.h"
#include "mapi_memory.h"
#include "mime_tags.h"
#include "open_store.h"
#include "store_dump.h"
#include "store_objects.h"
#include "test_directory.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace mime {

// WinePath turns the joined path into a form that the file functions used here accept, so the
// result goes straight into ReadFile or a converter.
inline std::string EmailData(const std::string& name) {
  return WinePath(std::string(CORVAN_TEST_EMAIL_DATA) + "/" + name);
}

// What Attachments reads from one attachment. A method of -1 means that the object has no
// PR_ATTACH_METHOD. An empty string may mean an absent property as well as an empty one.
struct Attachment {
  LONG method = -1;
  std::string fileName;
  std::string extension;
  std::string data;
  std::string path;
  std::string type;
};

// The fields stand in the order of the columns that Recipients asks for, because it fills the
// struct by position.
struct Recipient {
  LONG type;
  std::string name;
  std::string address;
};

// googletest builds a new object for each test, so every test has its own directory, store and
// message. One message is current at a time: a new conversion releases message_ and puts its own
// there.
class Converter : public testing::Test {
 protected:
  void SetUp() override {
    support_.allocators = {mapicom::LocalAllocateBuffer, mapicom::LocalAllocateMore, mapicom::LocalFreeBuffer};
    // The settings belong to the class and outlive any one converter. They are dropped here and
    // again in TearDown, so that one test's configuration file does not reach the next test.
    CMime::ForgetSettings();
    std::string storeDirectory = directory_.Path() + "\\STORE";
    CreateDirectoryA(storeDirectory.c_str(), nullptr);
    std::shared_ptr<mapicom::OpenStore> open;
    ASSERT_EQ(mapicom::OpenStore::Get(storeDirectory, "Local Store", "store-id", true, open), S_OK);
    openStore_ = open;
    store_ = new mapicom::MsgStoreObject(open);
    ULONG size = 0;
    LPENTRYID id = nullptr;
    // A null message class asks for the default receive folder. The entry identifier comes back
    // allocated and is freed once the folder is open.
    ASSERT_EQ(store_->GetReceiveFolder(nullptr, 0, &size, &id), S_OK);
    ULONG type = 0;
    LPUNKNOWN folder = nullptr;
    // MAPI_MODIFY is needed because the tests create messages in the folder. The null interface
    // asks for the standard one of the object, which for a folder is IMAPIFolder, hence the cast
    // below.
    ASSERT_EQ(store_->OpenEntry(size, id, nullptr, MAPI_MODIFY, &type, &folder), S_OK);
    folder_ = reinterpret_cast<IMAPIFolder*>(folder);
    mapicom::Free(id);
  }
  // The message goes before its folder, the folder before the store, and the shared OpenStore
  // last. Only then is the store read again from its directory, without the references that the
  // test held.
  void TearDown() override {
    if (message_ != nullptr) message_->Release();
    folder_->Release();
    store_->Release();
    openStore_.reset();
    CMime::ForgetSettings();
    ExpectEverySavedMessageReadsBack();
  }

  // The store, opened afresh as MAPIDUMP opens it, gives back every message that a conversion saved.
  void ExpectEverySavedMessageReadsBack() {
    std::unique_ptr<mapistore::Store> store;
    ASSERT_EQ(mapistore::Store::Open(directory_.Path() + "\\STORE", false, store), S_OK);
    for (uint64_t folder : {mapistore::kHeldMessages, store->receive_folder()}) {
      for (uint64_t id : store->MessagesIn(folder)) {
        mapistore::MessageContent content;
        // EXPECT lets the loop go on after a message that fails to load, so one run names all the
        // unreadable ones.
        EXPECT_EQ(store->LoadContent(id, content), S_OK) << "message " << id;
      }
    }
    EXPECT_NE(mapistore::DumpStore(*store, "Local Store").find("IN-TRAY"), std::string::npos);
  }

  // What a conversion in receive mode of the file came to, the way a reception module goes through it.
  struct Outcome {
    bool opened = false;
    bool populated = false;
    // Starts as a failure, so a conversion that stops before SaveChanges is not taken for a saved
    // one.
    SCODE saved = MAPI_E_CALL_FAILED;
  };
  // Stops at the first stage that fails and reports it in the outcome, where Convert would fail
  // the test. The file belongs to the caller and is not deleted here.
  Outcome ConvertFile(const std::string& file) {
    Outcome outcome;
    if (message_ != nullptr) message_->Release();
    message_ = nullptr;
    if (FAILED(folder_->CreateMessage(nullptr, 0, &message_))) return outcome;
    CMimeMsg converter(&support_, true, nullptr);
    uint32_t parts = 0;
    // OpenMessage signals success by giving back the very message it was handed.
    outcome.opened = converter.OpenMessage(message_, file, &parts) == message_;
    if (!outcome.opened) return outcome;
    // With no parts there is nothing to attach, which counts as populated.
    outcome.populated = parts == 0 || converter.PopulateMessageAttachments();
    if (outcome.populated) outcome.saved = message_->SaveChanges(KEEP_OPEN_READWRITE);
    return outcome;
  }

  // Converts the message text in receive mode into a new message of the folder, saved.
  void Convert(const std::string& text, bool receiveMode = true) {
    // The ASSERTs below leave only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    std::string file = directory_.Path() + "\\Q-IN0001.TXT";
    // Binary mode keeps the line ends exactly as the test wrote them. The stream is a temporary,
    // closed at the end of this statement and so before the converter opens the file.
    std::ofstream(file, std::ios::binary) << text;
    if (message_ != nullptr) message_->Release();
    message_ = nullptr;
    ASSERT_EQ(folder_->CreateMessage(nullptr, 0, &message_), S_OK);
    CMimeMsg converter(&support_, receiveMode, nullptr);
    // The count goes into the fixture so that a test can check it after the converter is gone.
    uint32_t& parts = parts_;
    parts = 0;
    ASSERT_EQ(converter.OpenMessage(message_, file, &parts), message_);
    if (parts > 0) {
      ASSERT_TRUE(converter.PopulateMessageAttachments());
    }
    ASSERT_EQ(message_->SaveChanges(KEEP_OPEN_READWRITE), S_OK);
    DeleteFileA(file.c_str());
  }

  // A user configuration file with the rows, named by the profile that the support object's section gives.
  void UseConfiguration(const std::string& rows) {
    std::string profile = directory_.Path() + "\\MAIL.PRF";
    std::string configuration = directory_.Path() + "\\USER.CFG";
    std::ofstream(profile, std::ios::binary) << "[POP3]\r\nMIME_UserDefaultsFile=" << configuration << "\r\n";
    std::ofstream(configuration, std::ios::binary) << rows;
    support_.section.Set(PR_PROFILE_FILE_PATH, profile);
    support_.section.Set(PR_PROFILE_SECTION_NAME, "POP3");
  }
  // The built-in tables again, for the next conversions.
  void ForgetConfiguration() {
    CMime::ForgetSettings();
    // With the path emptied, the converter below is built only for what its constructor does: it
    // sets up the tables without a user file.
    support_.section.Set(PR_PROFILE_FILE_PATH, "");
    CMimeMsg withoutFile(&support_, true, nullptr);
  }

  // Each property is asked for alone. For a missing one GetProps still succeeds but returns an
  // error tag in its place, so the tag comparison leaves it out of the map. Callers can thus tell
  // absent, where count gives 0, from empty. Numbers become decimal text, and types other than the
  // three handled here give no entry.
  std::map<ULONG, std::string> Texts(IMAPIProp* object, std::initializer_list<ULONG> tags) {
    std::map<ULONG, std::string> texts;
    for (ULONG tag : tags) {
      SizedSPropTagArray<1> one = {1, {tag}};
      ULONG count = 0;
      LPSPropValue values = nullptr;
      if (SUCCEEDED(object->GetProps(one.get(), &count, &values)) && values[0].ulPropTag == tag) {
        if (PROP_TYPE(tag) == PT_STRING8) texts[tag] = values[0].Value.lpszA;
        if (PROP_TYPE(tag) == PT_BINARY)
          texts[tag] = std::string(reinterpret_cast<char*>(values[0].Value.bin.lpb), values[0].Value.bin.cb);
        if (PROP_TYPE(tag) == PT_LONG) texts[tag] = std::to_string(values[0].Value.l);
      }
      mapicom::Free(values);
    }
    return texts;
  }

  // Calls row(values) for every row of the table with the columns, then releases the table.
  template <class RowFunction>
  void ForEachRow(LPMAPITABLE table, LPSPropTagArray columns, RowFunction row) {
    ASSERT_NE(table, nullptr);
    table->SetColumns(columns, 0);
    LPSRowSet rows = nullptr;
    // One call fetches at most 100 rows.
    EXPECT_EQ(table->QueryRows(100, 0, &rows), S_OK);
    for (ULONG i = 0; rows != nullptr && i < rows->cRows; ++i) {
      row(rows->aRow[i].lpProps);
      // Each row's values are an allocation of their own, freed before the row set. The pointer
      // given to row is valid only during the call, so callbacks copy what they keep.
      mapicom::Free(rows->aRow[i].lpProps);
    }
    mapicom::Free(rows);
    table->Release();
  }

  std::vector<Recipient> Recipients() {
    std::vector<Recipient> recipients;
    LPMAPITABLE table = nullptr;
    EXPECT_EQ(message_->GetRecipientTable(0, &table), S_OK);
    SizedSPropTagArray<3> columns = {3, {PR_RECIPIENT_TYPE, PR_DISPLAY_NAME, PR_EMAIL_ADDRESS}};
    ForEachRow(table, columns.get(), [&](const SPropValue* v) {
      recipients.push_back({v[0].Value.l, v[1].Value.lpszA, v[2].Value.lpszA});
    });
    return recipients;
  }

  // Texts of the message embedded in the first attachment.
  std::map<ULONG, std::string> EmbeddedTexts(std::initializer_list<ULONG> tags) {
    std::map<ULONG, std::string> texts;
    LPATTACH attach = nullptr;
    // at(0) throws when the message has no attachment, so tests check the count first.
    EXPECT_EQ(message_->OpenAttach(AttachmentNumbers(message_).at(0), nullptr, 0, &attach), S_OK);
    if (attach == nullptr) return texts;
    LPUNKNOWN inner = nullptr;
    EXPECT_EQ(attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, 0, &inner), S_OK);
    if (inner != nullptr) {
      texts = Texts(reinterpret_cast<IMAPIProp*>(inner), tags);
      inner->Release();
    }
    attach->Release();
    return texts;
  }

  // OpenAttach takes these numbers, not row positions.
  std::vector<ULONG> AttachmentNumbers(IMessage* message) {
    std::vector<ULONG> numbers;
    LPMAPITABLE table = nullptr;
    EXPECT_EQ(message->GetAttachmentTable(0, &table), S_OK);
    SizedSPropTagArray<1> columns = {1, {PR_ATTACH_NUM}};
    ForEachRow(table, columns.get(), [&](const SPropValue* v) { numbers.push_back(v[0].Value.ul); });
    return numbers;
  }

  // The result keeps the order of AttachmentNumbers and ends at the first attachment that cannot
  // be opened, so entry i belongs to number i.
  std::vector<Attachment> Attachments(IMessage* message) {
    std::vector<Attachment> attachments;
    for (ULONG number : AttachmentNumbers(message)) {
      LPATTACH attach = nullptr;
      if (FAILED(message->OpenAttach(number, nullptr, 0, &attach))) break;
      auto texts = Texts(attach, {PR_ATTACH_METHOD, PR_ATTACH_FILENAME, PR_ATTACH_EXTENSION, PR_ATTACH_DATA_BIN,
                                  PR_ATTACH_PATHNAME, PR_MIME_TYPE});
      Attachment a;
      // The count is checked first because std::stol throws on an empty string.
      a.method = texts.count(PR_ATTACH_METHOD) ? std::stol(texts[PR_ATTACH_METHOD]) : -1;
      a.fileName = texts[PR_ATTACH_FILENAME];
      a.extension = texts[PR_ATTACH_EXTENSION];
      a.data = texts[PR_ATTACH_DATA_BIN];
      a.path = texts[PR_ATTACH_PATHNAME];
      a.type = texts[PR_MIME_TYPE];
      attachments.push_back(a);
      attach->Release();
    }
    return attachments;
  }

  // Declared first and so destroyed last, after the members that may still use files in it.
  TestDirectory directory_{"mimeconv"};
  FakeSupport support_;
  std::shared_ptr<mapicom::OpenStore> openStore_;
  // The three raw pointers each hold one reference, which TearDown gives back.
  mapicom::MsgStoreObject* store_ = nullptr;
  IMAPIFolder* folder_ = nullptr;
  IMessage* message_ = nullptr;
  uint32_t parts_ = 0;  // the part count that the last Convert's OpenMessage gave
};

}  // namespace mime
