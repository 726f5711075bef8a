#include "test_inbox.h"

#include <gtest/gtest.h>

#include <memory>

#include "mapi_memory.h"
#include "mapi_tags.h"
#include "open_store.h"

TestInbox::~TestInbox() {
  if (folder_) folder_->Release();
  if (store_) store_->Release();
}

void TestInbox::Open(const std::string& directory) {
  std::string storeDirectory = directory + "\\STORE";
  CreateDirectoryA(storeDirectory.c_str(), nullptr);
  std::shared_ptr<mapicom::OpenStore> open;
  ASSERT_EQ(mapicom::OpenStore::Get(storeDirectory, "Local Store", "store-id", true, open), S_OK);
  store_ = new mapicom::MsgStoreObject(open);
  ULONG size = 0, type = 0;
  LPENTRYID id = nullptr;
  ASSERT_EQ(store_->GetReceiveFolder(nullptr, 0, &size, &id), S_OK);
  LPUNKNOWN object = nullptr;
  SCODE opened = store_->OpenEntry(size, id, nullptr, MAPI_MODIFY, &type, &object);
  mapicom::Free(id);
  ASSERT_EQ(opened, S_OK);
  folder_ = reinterpret_cast<IMAPIFolder*>(object);
}

IMessage* TestInbox::NewMessage() {
  IMessage* message = nullptr;
  EXPECT_EQ(folder_->CreateMessage(nullptr, 0, &message), S_OK);
  return message;
}

std::vector<std::string> TestInbox::Subjects() const {
  std::vector<std::string> subjects;
  LPMAPITABLE table = nullptr;
  if (FAILED(folder_->GetContentsTable(0, &table))) return subjects;
  SizedSPropTagArray<1> columns = {1, {PR_SUBJECT}};
  table->SetColumns(columns.get(), 0);
  LPSRowSet rows = nullptr;
  if (SUCCEEDED(table->QueryRows(1000, 0, &rows))) {
    for (ULONG i = 0; i < rows->cRows; ++i) {
      const SPropValue& value = rows->aRow[i].lpProps[0];
      subjects.push_back(value.ulPropTag == PR_SUBJECT ? value.Value.lpszA : "(none)");
    }
    for (ULONG i = 0; i < rows->cRows; ++i) mapicom::Free(rows->aRow[i].lpProps);
    mapicom::Free(rows);
  }
  table->Release();
  return subjects;
}

std::string TestInbox::Subject(IMessage* message) {
  SizedSPropTagArray<1> tags = {1, {PR_SUBJECT}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  std::string subject = "(none)";
  if (SUCCEEDED(message->GetProps(tags.get(), &count, &values)) && values[0].ulPropTag == PR_SUBJECT)
    subject = values[0].Value.lpszA;
  mapicom::Free(values);
  return subject;
}

std::string TestInbox::EntryId(IMAPIProp* object) {
  SizedSPropTagArray<1> tags = {1, {PR_ENTRYID}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  std::string id;
  if (SUCCEEDED(object->GetProps(tags.get(), &count, &values)) && values[0].ulPropTag == PR_ENTRYID)
    id.assign(reinterpret_cast<char*>(values[0].Value.bin.lpb), values[0].Value.bin.cb);
  mapicom::Free(values);
  return id;
}
