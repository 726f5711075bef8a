// Messages of Python's test_email data converted into a store of the MAPI stand-in and read back through
// its interfaces. Expected values are those of Python's email package.
#include "cmime_msg.h"
#include "fake_support.h"
#include "mapi_memory.h"
#include "modal.h"
#include "open_store.h"
#include "store_objects.h"
#include "test_directory.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

std::string EmailData(const char* name) { return WinePath(std::string(CORVAN_TEST_EMAIL_DATA) + "/" + name); }

struct Attachment {
    LONG method = -1;
    std::string fileName;
    std::string extension;
    std::string data;
    std::string path;
    std::string type;
};

struct Recipient {
    LONG type;
    std::string name;
    std::string address;
};

class Converter : public testing::Test {
protected:
    void SetUp() override {
        support_.allocators = {mapicom::LocalAllocateBuffer, mapicom::LocalAllocateMore, mapicom::LocalFreeBuffer};
        CMime::ForgetSettings();
        std::string storeDirectory = directory_.Path() + "\\STORE";
        CreateDirectoryA(storeDirectory.c_str(), nullptr);
        std::shared_ptr<mapicom::OpenStore> open;
        ASSERT_EQ(mapicom::OpenStore::Get(storeDirectory, "Local Store", "store-id", true, open), S_OK);
        store_ = new mapicom::MsgStoreObject(open);
        ULONG size = 0;
        LPENTRYID id = nullptr;
        ASSERT_EQ(store_->GetReceiveFolder(nullptr, 0, &size, &id), S_OK);
        ULONG type = 0;
        LPUNKNOWN folder = nullptr;
        ASSERT_EQ(store_->OpenEntry(size, id, nullptr, MAPI_MODIFY, &type, &folder), S_OK);
        folder_ = reinterpret_cast<IMAPIFolder*>(folder);
        mapicom::Free(id);
    }
    void TearDown() override {
        if (message_ != nullptr) message_->Release();
        folder_->Release();
        store_->Release();
        CMime::ForgetSettings();
    }

    // Converts the message text in receive mode into a new message of the folder, saved.
    void Convert(const std::string& text, bool receiveMode = true) {
        std::string file = directory_.Path() + "\\Q-IN0001.TXT";
        std::ofstream(file, std::ios::binary) << text;
        ASSERT_EQ(folder_->CreateMessage(nullptr, 0, &message_), S_OK);
        CMimeMsg converter(&support_, receiveMode, nullptr);
        uint32_t parts = 0;
        ASSERT_EQ(converter.OpenMessage(message_, file, &parts), message_);
        if (parts > 0) {
            ASSERT_TRUE(converter.PopulateMessageAttachments());
        }
        ASSERT_EQ(message_->SaveChanges(KEEP_OPEN_READWRITE), S_OK);
        DeleteFileA(file.c_str());
    }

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
        EXPECT_EQ(table->QueryRows(100, 0, &rows), S_OK);
        for (ULONG i = 0; rows != nullptr && i < rows->cRows; ++i) {
            row(rows->aRow[i].lpProps);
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

    std::vector<ULONG> AttachmentNumbers(IMessage* message) {
        std::vector<ULONG> numbers;
        LPMAPITABLE table = nullptr;
        EXPECT_EQ(message->GetAttachmentTable(0, &table), S_OK);
        SizedSPropTagArray<1> columns = {1, {PR_ATTACH_NUM}};
        ForEachRow(table, columns.get(), [&](const SPropValue* v) { numbers.push_back(v[0].Value.ul); });
        return numbers;
    }

    std::vector<Attachment> Attachments(IMessage* message) {
        std::vector<Attachment> attachments;
        for (ULONG number : AttachmentNumbers(message)) {
            LPATTACH attach = nullptr;
            if (FAILED(message->OpenAttach(number, nullptr, 0, &attach))) break;
            auto texts = Texts(attach, {PR_ATTACH_METHOD, PR_ATTACH_FILENAME, PR_ATTACH_EXTENSION, PR_ATTACH_DATA_BIN,
                                        PR_ATTACH_PATHNAME, 0x8182001E});
            Attachment a;
            a.method = texts.count(PR_ATTACH_METHOD) ? std::stol(texts[PR_ATTACH_METHOD]) : -1;
            a.fileName = texts[PR_ATTACH_FILENAME];
            a.extension = texts[PR_ATTACH_EXTENSION];
            a.data = texts[PR_ATTACH_DATA_BIN];
            a.path = texts[PR_ATTACH_PATHNAME];
            a.type = texts[0x8182001E];
            attachments.push_back(a);
            attach->Release();
        }
        return attachments;
    }

    TestDirectory directory_{"mimeconv"};
    FakeSupport support_;
    mapicom::MsgStoreObject* store_ = nullptr;
    IMAPIFolder* folder_ = nullptr;
    IMessage* message_ = nullptr;
};

TEST_F(Converter, MultipartWithBase64Image) {
    ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData("msg_07.txt"))));
    auto texts = Texts(message_, {PR_SUBJECT, PR_SENDER_NAME, PR_BODY, 0x0E04001E});
    EXPECT_EQ(texts[PR_SUBJECT], "Here is your dingus fish");
    EXPECT_EQ(texts[PR_SENDER_NAME], "Barry");
    EXPECT_EQ(texts[PR_BODY], "Hi there,\n\nThis is the dingus fish.\n");
    EXPECT_EQ(texts[0x0E04001E], "Dingus Lovers");
    std::vector<Recipient> recipients = Recipients();
    ASSERT_EQ(recipients.size(), 1u);
    EXPECT_EQ(recipients[0].type, MAPI_TO);
    EXPECT_EQ(recipients[0].name, "Dingus Lovers");
    EXPECT_EQ(recipients[0].address, "cravindogs@cravindogs.com");

    std::vector<Attachment> attachments = Attachments(message_);
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].method, ATTACH_BY_VALUE);
    EXPECT_EQ(attachments[0].fileName, "dingusfish.gif");
    EXPECT_EQ(attachments[0].extension, ".GIF");  // the image/gif row's type
    EXPECT_EQ(attachments[0].type, "image/gif");
    EXPECT_EQ(attachments[0].data.size(), 3512u);
    EXPECT_EQ(attachments[0].data.substr(0, 6), "GIF87a");
}

TEST_F(Converter, PlainMessageHasOnlyText) {
    ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData("msg_01.txt"))));
    auto texts = Texts(message_, {PR_SUBJECT, PR_SENDER_NAME, PR_BODY});
    EXPECT_EQ(texts[PR_SUBJECT], "This is a test message");
    EXPECT_EQ(texts[PR_SENDER_NAME], "John X. Doe");
    EXPECT_EQ(texts[PR_BODY], "\nHi,\n\nDo you like this message?\n\n-Me\n");
    EXPECT_TRUE(Attachments(message_).empty());
}

TEST_F(Converter, EncodedTextParts) {
    ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData("msg_10.txt"))));
    std::vector<Attachment> attachments = Attachments(message_);
    ASSERT_EQ(attachments.size(), 4u);
    EXPECT_EQ(attachments[0].data, "\xA1This is a Quoted Printable encoded message!\r\n");  // line breaks become CR LF
    EXPECT_EQ(attachments[1].data, "This is a Base64 encoded message.");
    EXPECT_EQ(attachments[2].data, "This is a Base64 encoded message.\n");
    for (const Attachment& a : attachments) EXPECT_EQ(a.extension, ".TXT");
}

TEST_F(Converter, LargePartStaysInItsFile) {
    std::string big(40000, 'x');
    ASSERT_NO_FATAL_FAILURE(Convert("MIME-Version: 1.0\r\nSubject: big\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
                                    "--b\r\n\r\ntext\r\n--b\r\nContent-Type: application/octet-stream; name=\"data.bin\"\r\n\r\n" +
                                    big + "\r\n--b--\r\n"));
    std::vector<Attachment> attachments = Attachments(message_);
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].method, ATTACH_BY_REF_RESOLVE);
    EXPECT_EQ(ReadFile(attachments[0].path), big);
    DeleteFileA(attachments[0].path.c_str());
}

TEST_F(Converter, KeptFileNameHasOnly83Characters) {
    std::string big(40000, 'y');
    ASSERT_NO_FATAL_FAILURE(Convert("MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\n"
                                    "text\r\n--b\r\nContent-Type: application/octet-stream; name=\"r*e p:o\\\\rt.dat\"\r\n\r\n" +
                                    big + "\r\n--b--\r\n",
                                    false));
    std::vector<Attachment> attachments = Attachments(message_);
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].path, directory_.Path() + "\\report.dat");
    EXPECT_EQ(ReadFile(attachments[0].path), big);
    DeleteFileA(attachments[0].path.c_str());
}

TEST_F(Converter, EmbeddedMessage) {
    ASSERT_NO_FATAL_FAILURE(Convert(ReadFile(EmailData("msg_06.txt"))));
    std::vector<Attachment> attachments = Attachments(message_);
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].method, ATTACH_EMBEDDED_MSG);
    LPATTACH attach = nullptr;
    ASSERT_EQ(message_->OpenAttach(AttachmentNumbers(message_).at(0), nullptr, 0, &attach), S_OK);
    LPUNKNOWN inner = nullptr;
    ASSERT_EQ(attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, 0, &inner), S_OK);
    auto texts = Texts(reinterpret_cast<IMAPIProp*>(inner), {PR_SUBJECT, PR_BODY});
    EXPECT_EQ(texts[PR_SUBJECT], "testing");
    EXPECT_EQ(texts[PR_BODY], "\n");
    inner->Release();
    attach->Release();
}

TEST_F(Converter, ConfigurationFileRows) {
    std::string profile = directory_.Path() + "\\MAIL.PRF";
    std::string configuration = directory_.Path() + "\\USER.CFG";
    std::ofstream(profile, std::ios::binary) << "[POP3]\r\nMIME_UserDefaultsFile=" << configuration << "\r\n";
    std::ofstream(configuration, std::ios::binary) << "[INTERNAL CONV]\r\nMIME: application/x-thing\r\nMIMEtoMAPI: conversion: !text!\r\n";
    support_.section.Set(0x3D04001E, profile);
    support_.section.Set(0x3D03001E, "POP3");
    ASSERT_NO_FATAL_FAILURE(Convert("MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\n"
                                    "text\r\n--b\r\nContent-Type: application/x-thing\r\n\r\nthing\r\n--b--\r\n"));
    std::vector<Attachment> attachments = Attachments(message_);
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].extension, ".TXT");
    EXPECT_EQ(attachments[0].data, "thing");
    CMime::ForgetSettings();
    support_.section.Set(0x3D04001E, "");
    CMimeMsg withoutFile(&support_, true, nullptr);
    EXPECT_EQ(CMimeMsg::Tables().LoadedConversions(), 0u);
}

TEST_F(Converter, PopulateBeforeOpenFails) {
    modal::Script script;
    script.Box("LOADING: Attempt to populate an unopen message. (PopulateMessageAttachments)").Press(IDOK);
    CMimeMsg converter(&support_, true, nullptr);
    EXPECT_FALSE(converter.PopulateMessageAttachments());
    EXPECT_EQ(script.Remaining(), "");
}

}  // namespace
