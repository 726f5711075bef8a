// The store's interface objects driven the way the suite's callers drive them.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "mapi_memory.h"
#include "store_fixture.h"
#include "store_objects.h"

using namespace mapicom;

namespace {

class ComTest : public StoreDirTest {
 protected:
  void SetUp() override {
    StoreDirTest::SetUp();
    std::shared_ptr<mapicom::OpenStore> open;
    ASSERT_EQ(mapicom::OpenStore::Get(dir_, "Local Store", "store-id", true, open), S_OK);
    store_ = new MsgStoreObject(open);
    ULONG type = 0;
    LPUNKNOWN root;
    ASSERT_EQ(store_->OpenEntry(0, nullptr, nullptr, MAPI_MODIFY, &type, &root), S_OK);
    EXPECT_EQ(type, static_cast<ULONG>(MAPI_FOLDER));
    root_ = reinterpret_cast<IMAPIFolder*>(root);
    ULONG cb;
    LPENTRYID id;
    ASSERT_EQ(store_->GetReceiveFolder(nullptr, 0, &cb, &id), S_OK);
    LPUNKNOWN in;
    ASSERT_EQ(store_->OpenEntry(cb, id, nullptr, 0, &type, &in), S_OK);
    intray_ = reinterpret_cast<IMAPIFolder*>(in);
    Free(id);
  }
  void TearDown() override {
    intray_->Release();
    root_->Release();
    store_->Release();
    StoreDirTest::TearDown();
  }

  // A saved message in the folder with a subject and one To recipient.
  LPMESSAGE NewMessage(IMAPIFolder* folder, const char* subject, const char* to = "Ann") {
    LPMESSAGE m = nullptr;
    EXPECT_EQ(folder->CreateMessage(nullptr, 0, &m), S_OK);
    SPropValue v[2] = {};
    v[0].ulPropTag = PR_SUBJECT;
    v[0].Value.lpszA = const_cast<char*>(subject);
    v[1].ulPropTag = PR_RECIPIENT_TYPE;
    v[1].Value.l = MAPI_TO;
    EXPECT_EQ(m->SetProps(1, v, nullptr), S_OK);
    SPropValue rv[2] = {};
    rv[0].ulPropTag = PR_DISPLAY_NAME;
    rv[0].Value.lpszA = const_cast<char*>(to);
    rv[1] = v[1];
    struct {
      ULONG cComponents;
      LPADRLISTCOMP aComponents[1];
    } list;
    struct {
      ULONG type, count;
      ADRENTRY entry;
    } group = {MAPI_TO, 1, {1, 2, rv}};
    list.cComponents = 1;
    list.aComponents[0] = reinterpret_cast<LPADRLISTCOMP>(&group);
    EXPECT_EQ(m->ModifyRecipients(MODRECIP_ADD, reinterpret_cast<LPADRLIST>(&list)), S_OK);
    EXPECT_EQ(m->SaveChanges(0), S_OK);
    return m;
  }

  // A new attachment of the message by reference to resolve, naming the file; not saved yet.
  static LPATTACH AttachByReference(LPMESSAGE m, const std::string& path, ULONG* number) {
    LPATTACH a = nullptr;
    EXPECT_EQ(m->CreateAttach(nullptr, 0, number, &a), S_OK);
    SPropValue v[2] = {};
    v[0].ulPropTag = PR_ATTACH_METHOD;
    v[0].Value.l = ATTACH_BY_REF_RESOLVE;
    v[1].ulPropTag = PR_ATTACH_PATHNAME;
    v[1].Value.lpszA = const_cast<char*>(path.c_str());
    EXPECT_EQ(a->SetProps(2, v, nullptr), S_OK);
    return a;
  }

  static std::string EntryId(IMAPIProp* object) {
    SizedSPropTagArray<1> tags = {1, {PR_ENTRYID}};
    ULONG count;
    LPSPropValue v;
    EXPECT_EQ(object->GetProps(tags.get(), &count, &v), S_OK);
    std::string id(reinterpret_cast<char*>(v[0].Value.bin.lpb), v[0].Value.bin.cb);
    Free(v);
    return id;
  }

  MsgStoreObject* store_ = nullptr;
  IMAPIFolder* root_ = nullptr;
  IMAPIFolder* intray_ = nullptr;
};

TEST_F(ComTest, GetPropsGivesMissingPropertiesAsErrorsWithAWarning) {
  LPMESSAGE m = NewMessage(root_, "hello");
  SizedSPropTagArray<4> tags = {4, {PR_SUBJECT, PR_BODY, PR_DISPLAY_TO, PR_MESSAGE_FLAGS}};
  ULONG count;
  LPSPropValue v;
  ASSERT_EQ(m->GetProps(tags.get(), &count, &v), MAPI_W_ERRORS_RETURNED);
  ASSERT_EQ(count, 4u);
  EXPECT_STREQ(v[0].Value.lpszA, "hello");
  EXPECT_EQ(v[1].ulPropTag, CHANGE_PROP_TYPE(PR_BODY, PT_ERROR));
  EXPECT_EQ(v[1].Value.err, MAPI_E_NOT_FOUND);
  EXPECT_STREQ(v[2].Value.lpszA, "Ann");
  EXPECT_EQ(v[3].Value.l, MSGFLAG_UNSENT | MSGFLAG_FROMME);
  Free(v);
  ASSERT_EQ(m->GetProps(nullptr, &count, &v), S_OK);  // all of them
  EXPECT_GT(count, 4u);
  Free(v);
  m->Release();
}

TEST_F(ComTest, SetPropsSkipsErrorsAndReportsProblems) {
  LPMESSAGE m;
  ASSERT_EQ(root_->CreateMessage(nullptr, 0, &m), S_OK);
  SPropValue v[3] = {};
  v[0].ulPropTag = PR_SUBJECT;
  v[0].Value.lpszA = const_cast<char*>("s");
  v[1].ulPropTag = CHANGE_PROP_TYPE(PR_BODY, PT_ERROR);
  v[2].ulPropTag = PROP_TAG(PT_R4 + 0x100, 0x6000);  // a type the store does not keep
  LPSPropProblemArray problems = nullptr;
  ASSERT_EQ(m->SetProps(3, v, &problems), S_OK);
  ASSERT_NE(problems, nullptr);
  ASSERT_EQ(problems->cProblem, 1u);
  EXPECT_EQ(problems->aProblem[0].ulIndex, 2u);
  EXPECT_EQ(problems->aProblem[0].scode, MAPI_E_UNEXPECTED_TYPE);
  Free(problems);
  m->Release();
}

TEST_F(ComTest, ContentsTableNotifiesBeforeTheChangingCallReturns) {
  LPMAPITABLE table;
  ASSERT_EQ(intray_->GetContentsTable(0, &table), S_OK);
  struct Seen {
    std::vector<ULONG> events;
    std::string index, prior_tag;
    ULONG row_values = 0;
  } seen;
  auto callback = [](LPVOID context, ULONG count, LPNOTIFICATION n) -> LONG {
    auto* s = static_cast<Seen*>(context);
    for (ULONG i = 0; i < count; ++i) {
      s->events.push_back(n[i].info.tab.ulTableEvent);
      const SBinary& b = n[i].info.tab.propIndex.Value.bin;
      s->index.assign(reinterpret_cast<char*>(b.lpb), b.cb);
      s->row_values = n[i].info.tab.row.cValues;
    }
    return 0;
  };
  LPUNKNOWN connection;
  ASSERT_EQ(table->RegisterNotification(0, nullptr, fnevTableModified, callback, &seen, &connection), S_OK);
  LPMESSAGE m = NewMessage(intray_, "new");
  ASSERT_EQ(seen.events, std::vector<ULONG>{TABLE_ROW_ADDED});
  EXPECT_EQ(seen.index, EntryId(m));
  EXPECT_EQ(seen.row_values, 9u);  // the default columns
  ASSERT_EQ(m->SetReadFlag(0), S_OK);
  EXPECT_EQ(seen.events.back(), static_cast<ULONG>(TABLE_ROW_MODIFIED));
  connection->Release();  // ends the registration
  size_t before = seen.events.size();
  m->Release();
  m = NewMessage(intray_, "unseen");
  EXPECT_EQ(seen.events.size(), before);
  m->Release();
  table->Release();
}

TEST_F(ComTest, QueryRowsGivesEachRowItsOwnBufferAndAdvances) {
  for (const char* s : {"one", "two", "three"}) NewMessage(intray_, s)->Release();
  LPMAPITABLE table;
  ASSERT_EQ(intray_->GetContentsTable(0, &table), S_OK);
  ULONG count;
  ASSERT_EQ(table->GetRowCount(0, &count), S_OK);
  EXPECT_EQ(count, 3u);
  ASSERT_EQ(table->SetColumns(nullptr, 0), S_OK);
  LPSRowSet rows;
  ASSERT_EQ(table->QueryRows(2, 0, &rows), S_OK);
  ASSERT_EQ(rows->cRows, 2u);
  EXPECT_EQ(rows->aRow[0].lpProps[0].ulPropTag, static_cast<ULONG>(PR_ENTRYID));
  LPSPropValue kept = rows->aRow[1].lpProps;
  Free(rows->aRow[0].lpProps);
  Free(rows);  // the row set alone; the second row stays
  LPSRowSet rest;
  ASSERT_EQ(table->QueryRows(10, 0, &rest), S_OK);
  EXPECT_EQ(rest->cRows, 1u);
  EXPECT_EQ(kept[0].ulPropTag, static_cast<ULONG>(PR_ENTRYID));
  Free(kept);
  Free(rest->aRow[0].lpProps);
  Free(rest);
  table->Release();
}

TEST_F(ComTest, MoveKeepsTheEntryIdentifierAndCompareSeesIt) {
  LPMESSAGE m = NewMessage(intray_, "filed");
  std::string before = EntryId(m);
  LPMAPIFOLDER work;
  ASSERT_EQ(root_->CreateFolder(FOLDER_GENERIC, const_cast<char*>("Work"), nullptr, nullptr, 0, &work), S_OK);
  LPMAPIFOLDER again;
  EXPECT_EQ(root_->CreateFolder(FOLDER_GENERIC, const_cast<char*>("Work"), nullptr, nullptr, 0, &again),
            MAPI_E_COLLISION);
  SBinary bin = {static_cast<ULONG>(before.size()), reinterpret_cast<LPBYTE>(&before[0])};
  ENTRYLIST list = {1, &bin};
  ASSERT_EQ(intray_->CopyMessages(&list, work, 0, nullptr, MESSAGE_MOVE, nullptr), S_OK);
  EXPECT_EQ(intray_->CopyMessages(&list, work, 0, nullptr, MESSAGE_MOVE, nullptr), MAPI_W_ERRORS_RETURNED);
  ULONG type;
  LPUNKNOWN moved;
  ASSERT_EQ(store_->OpenEntry(bin.cb, reinterpret_cast<LPENTRYID>(bin.lpb), nullptr, 0, &type, &moved), S_OK);
  EXPECT_EQ(type, static_cast<ULONG>(MAPI_MESSAGE));
  std::string after = EntryId(reinterpret_cast<IMessage*>(moved));
  ULONG same = 0;
  ASSERT_EQ(store_->CompareEntryIDs(static_cast<ULONG>(before.size()), reinterpret_cast<LPENTRYID>(&before[0]),
                                    static_cast<ULONG>(after.size()), reinterpret_cast<LPENTRYID>(&after[0]), 0, &same),
            S_OK);
  EXPECT_TRUE(same);
  BYTE junk[5] = {1, 2, 3, 4, 5};
  EXPECT_EQ(
      store_->CompareEntryIDs(5, reinterpret_cast<LPENTRYID>(junk), 5, reinterpret_cast<LPENTRYID>(junk), 0, &same),
      MAPI_E_INVALID_ENTRYID);
  EXPECT_FALSE(same);
  LPUNKNOWN none;
  EXPECT_EQ(store_->OpenEntry(5, reinterpret_cast<LPENTRYID>(junk), nullptr, 0, &type, &none), MAPI_E_INVALID_ENTRYID);
  reinterpret_cast<IMessage*>(moved)->Release();
  ASSERT_EQ(root_->DeleteFolder(static_cast<ULONG>(EntryId(work).size()),
                                reinterpret_cast<LPENTRYID>(&EntryId(work)[0]), 0, nullptr, 0),
            MAPI_E_NO_ACCESS);  // not empty
  work->Release();
  m->Release();
}

TEST_F(ComTest, SavingAMessageDeletedMeanwhileFails) {
  LPMESSAGE m = NewMessage(root_, "short-lived");
  std::string id = EntryId(m);
  SBinary bin = {static_cast<ULONG>(id.size()), reinterpret_cast<LPBYTE>(&id[0])};
  ENTRYLIST list = {1, &bin};
  ASSERT_EQ(root_->DeleteMessages(&list, 0, nullptr, 0, nullptr), S_OK);
  EXPECT_EQ(m->SaveChanges(0), MAPI_E_OBJECT_DELETED);
  m->Release();
}

TEST_F(ComTest, NewMailFiresForADeliveryIntoTheReceiveFolder) {
  int calls = 0;
  auto callback = [](LPVOID context, ULONG count, LPNOTIFICATION n) -> LONG {
    if (count == 1 && n[0].ulEventType == fnevNewMail) ++*static_cast<int*>(context);
    return 0;
  };
  LPUNKNOWN connection;
  ASSERT_EQ(store_->RegisterNotification(0, nullptr, fnevNewMail, callback, &calls, &connection), S_OK);
  LPMESSAGE m = NewMessage(intray_, "delivered");
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(m->SaveChanges(0), S_OK);  // saving it again is no new mail
  EXPECT_EQ(calls, 1);
  m->Release();
  NewMessage(root_, "draft")->Release();
  EXPECT_EQ(calls, 1);
  connection->Release();
}

// The spooler's inbound message: what the transport saves stays out of the folder until it is delivered.
TEST_F(ComTest, AnInboundMessageAppearsAndIsNewMailOnlyWhenDelivered) {
  int calls = 0;
  auto callback = [](LPVOID context, ULONG, LPNOTIFICATION) -> LONG {
    ++*static_cast<int*>(context);
    return 0;
  };
  LPUNKNOWN connection;
  ASSERT_EQ(store_->RegisterNotification(0, nullptr, fnevNewMail, callback, &calls, &connection), S_OK);
  LPMAPITABLE table;
  ASSERT_EQ(intray_->GetContentsTable(0, &table), S_OK);
  ULONG rows = 99;
  LPMESSAGE m;
  ASSERT_EQ(intray_->CreateMessage(nullptr, MAPI_SPOOLER_INBOUND, &m), S_OK);
  SPropValue subject[2] = {};
  subject[0].ulPropTag = PR_SUBJECT;
  subject[0].Value.lpszA = const_cast<LPSTR>("arriving");
  subject[1].ulPropTag = PR_RECEIPT;
  subject[1].Value.lpszA = const_cast<LPSTR>("list.txt\tid-1");
  ASSERT_EQ(m->SetProps(2, subject, nullptr), S_OK);
  ASSERT_EQ(m->SaveChanges(KEEP_OPEN_READWRITE), S_OK);  // the transport's own save
  ASSERT_EQ(table->GetRowCount(0, &rows), S_OK);
  EXPECT_EQ(rows, 0u);
  EXPECT_EQ(calls, 0);
  ASSERT_EQ(m->SaveChanges(KEEP_OPEN_READWRITE | MAPI_SPOOLER_DELIVER), S_OK);
  ASSERT_EQ(table->GetRowCount(0, &rows), S_OK);
  EXPECT_EQ(rows, 1u);
  EXPECT_EQ(calls, 1);
  SizedSPropTagArray<1> receipt = {1, {PR_RECEIPT}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  EXPECT_EQ(m->GetProps(receipt.get(), &count, &values), MAPI_W_ERRORS_RETURNED);  // delivered: the receipt is gone
  Free(values);
  m->Release();

  ASSERT_EQ(intray_->CreateMessage(nullptr, MAPI_SPOOLER_INBOUND, &m), S_OK);
  ASSERT_EQ(m->SaveChanges(0), S_OK);
  m->Release();  // a reception that failed: never delivered, nothing left
  ASSERT_EQ(table->GetRowCount(0, &rows), S_OK);
  EXPECT_EQ(rows, 1u);
  std::shared_ptr<mapicom::OpenStore> open;
  ASSERT_EQ(mapicom::OpenStore::Get(dir_, "Local Store", "store-id", true, open), S_OK);
  EXPECT_TRUE(open->store().MessagesIn(mapistore::kHeldMessages).empty());
  table->Release();
  connection->Release();
}

TEST_F(ComTest, AttachmentsByValueByReferenceToResolveAndEmbedded) {
  std::string path = dir_ + "/attached.txt";
  { std::ofstream(path, std::ios::binary) << "file data"; }
  LPMESSAGE m = NewMessage(root_, "with parts");
  ULONG number;
  LPATTACH a = AttachByReference(m, path, &number);
  ASSERT_EQ(a->SaveChanges(0), S_OK);
  a->Release();
  SPropValue v[1] = {};
  v[0].ulPropTag = PR_ATTACH_METHOD;

  LPATTACH e;
  ULONG inner_number;
  ASSERT_EQ(m->CreateAttach(nullptr, 0, &inner_number, &e), S_OK);
  v[0].Value.l = ATTACH_EMBEDDED_MSG;
  ASSERT_EQ(e->SetProps(1, v, nullptr), S_OK);
  LPUNKNOWN inner;
  ASSERT_EQ(e->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, MAPI_CREATE | MAPI_MODIFY, &inner), S_OK);
  SPropValue s = {};
  s.ulPropTag = PR_SUBJECT;
  s.Value.lpszA = const_cast<char*>("inner");
  auto* inner_message = reinterpret_cast<IMessage*>(inner);
  ASSERT_EQ(inner_message->SetProps(1, &s, nullptr), S_OK);
  ASSERT_EQ(inner_message->SaveChanges(0), S_OK);
  inner_message->Release();
  ASSERT_EQ(e->SaveChanges(0), S_OK);
  e->Release();
  ASSERT_EQ(m->SaveChanges(0), S_OK);
  std::remove(path.c_str());  // the store keeps the data of method 3

  std::string id = EntryId(m);
  m->Release();
  ULONG type;
  LPUNKNOWN reopened;
  ASSERT_EQ(store_->OpenEntry(static_cast<ULONG>(id.size()), reinterpret_cast<LPENTRYID>(&id[0]), nullptr, 0, &type,
                              &reopened),
            S_OK);
  m = reinterpret_cast<IMessage*>(reopened);
  LPMAPITABLE table;
  ASSERT_EQ(m->GetAttachmentTable(0, &table), S_OK);
  LPSRowSet rows;
  ASSERT_EQ(table->QueryRows(10, 0, &rows), S_OK);
  ASSERT_EQ(rows->cRows, 2u);
  EXPECT_EQ(rows->aRow[0].lpProps[0].ulPropTag, static_cast<ULONG>(PR_ATTACH_NUM));
  FreeRowSet(rows);
  table->Release();
  ASSERT_EQ(m->OpenAttach(number, nullptr, 0, &a), S_OK);
  SizedSPropTagArray<1> data = {1, {PR_ATTACH_DATA_BIN}};
  ULONG count;
  LPSPropValue got;
  ASSERT_EQ(a->GetProps(data.get(), &count, &got), S_OK);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(got[0].Value.bin.lpb), got[0].Value.bin.cb), "file data");
  Free(got);
  a->Release();
  ASSERT_EQ(m->OpenAttach(inner_number, nullptr, 0, &e), S_OK);
  ASSERT_EQ(e->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, 0, &inner), S_OK);
  SizedSPropTagArray<1> subject = {1, {PR_SUBJECT}};
  ASSERT_EQ(reinterpret_cast<IMessage*>(inner)->GetProps(subject.get(), &count, &got), S_OK);
  EXPECT_STREQ(got[0].Value.lpszA, "inner");
  Free(got);
  reinterpret_cast<IMessage*>(inner)->Release();
  e->Release();
  m->Release();
}

// A chain of embedded messages `levels` deep under a new message of the folder, each with its level as subject.
LPMESSAGE NestedMessage(IMAPIFolder* folder, int levels) {
  LPMESSAGE top = nullptr;
  EXPECT_EQ(folder->CreateMessage(nullptr, 0, &top), S_OK);
  std::vector<LPMESSAGE> messages = {top};
  std::vector<LPATTACH> attachments;
  for (int level = 1; level <= levels; ++level) {
    ULONG number = 0;
    LPATTACH attach = nullptr;
    EXPECT_EQ(messages.back()->CreateAttach(nullptr, 0, &number, &attach), S_OK);
    SPropValue method = {};
    method.ulPropTag = PR_ATTACH_METHOD;
    method.Value.l = ATTACH_EMBEDDED_MSG;
    EXPECT_EQ(attach->SetProps(1, &method, nullptr), S_OK);
    LPUNKNOWN inner = nullptr;
    EXPECT_EQ(attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, MAPI_CREATE | MAPI_MODIFY, &inner), S_OK);
    std::string subject = std::to_string(level);
    SPropValue s = {};
    s.ulPropTag = PR_SUBJECT;
    s.Value.lpszA = &subject[0];
    EXPECT_EQ(reinterpret_cast<IMessage*>(inner)->SetProps(1, &s, nullptr), S_OK);
    attachments.push_back(attach);
    messages.push_back(reinterpret_cast<IMessage*>(inner));
  }
  // Saved from the inside out, each message into its attachment and each attachment into its message.
  for (int level = levels; level >= 1; --level) {
    EXPECT_EQ(messages[level]->SaveChanges(0), S_OK);
    messages[level]->Release();
    EXPECT_EQ(attachments[level - 1]->SaveChanges(0), S_OK);
    attachments[level - 1]->Release();
  }
  return top;
}

TEST_F(ComTest, NothingIsSavedNestedDeeperThanTheStoreReadsBack) {
  for (int levels : {mapistore::kMaxEmbeddedDepth, mapistore::kMaxEmbeddedDepth + 1}) {
    SCOPED_TRACE(levels);
    LPMESSAGE m = NestedMessage(root_, levels);
    bool fits = levels <= mapistore::kMaxEmbeddedDepth;
    EXPECT_EQ(m->SaveChanges(0), fits ? S_OK : MAPI_E_TOO_COMPLEX);
    m->Release();
  }
  // The one that was saved reads back to its innermost message, from a store opened afresh.
  std::unique_ptr<mapistore::Store> reopened = OpenStore(false);
  const std::set<uint64_t>& saved = reopened->MessagesIn(mapistore::kRootFolder);
  ASSERT_EQ(saved.size(), 1u);
  mapistore::MessageContent content;
  ASSERT_EQ(reopened->LoadContent(*saved.begin(), content), S_OK);
  const mapistore::MessageContent* inner = &content;
  for (int level = 1; level <= mapistore::kMaxEmbeddedDepth; ++level) {
    ASSERT_EQ(inner->attachments.size(), 1u);
    ASSERT_EQ(inner->attachments[0].embedded.size(), 1u);
    inner = &inner->attachments[0].embedded[0];
  }
  EXPECT_EQ(inner->props.Text(PR_SUBJECT), std::to_string(mapistore::kMaxEmbeddedDepth));
}

// An attachment by reference to resolve whose file the writer hands to the store (the property 0xB700000B
// opened with MAPI_CREATE): the store removes the file once its data is saved, or once the attachment is
// dropped unsaved; a file not handed over stays.
TEST_F(ComTest, TheStoreRemovesTheFilesHandedToItOnceItsDataIsSaved) {
  auto attach = [&](LPMESSAGE m, const std::string& path, bool handOver) {
    { std::ofstream(path, std::ios::binary) << "data of " << path; }
    ULONG number;
    LPATTACH a = AttachByReference(m, path, &number);
    if (handOver) {
      LPUNKNOWN object = nullptr;
      EXPECT_EQ(a->OpenProperty(0xB700000B, &IID_IUnknown, 0, MAPI_CREATE, &object), S_OK);
      if (object) object->Release();
    }
    EXPECT_EQ(a->SaveChanges(KEEP_OPEN_READWRITE), S_OK);
    a->Release();
  };
  auto exists = [](const std::string& path) { return std::ifstream(path).good(); };
  std::string handed = dir_ + "/handed.tmp", kept = dir_ + "/kept.tmp", inner = dir_ + "/inner.tmp";

  LPMESSAGE m = NestedMessage(root_, 1);
  attach(m, handed, true);
  attach(m, kept, false);
  LPMAPITABLE table = nullptr;
  ASSERT_EQ(m->GetAttachmentTable(0, &table), S_OK);  // the embedded message's attachment comes first
  table->Release();
  LPATTACH e = nullptr;
  ASSERT_EQ(m->OpenAttach(1, nullptr, 0, &e), S_OK);
  LPUNKNOWN object = nullptr;
  ASSERT_EQ(e->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, MAPI_MODIFY, &object), S_OK);
  attach(reinterpret_cast<IMessage*>(object), inner, true);
  EXPECT_EQ(reinterpret_cast<IMessage*>(object)->SaveChanges(0), S_OK);
  object->Release();
  EXPECT_EQ(e->SaveChanges(0), S_OK);
  e->Release();
  EXPECT_TRUE(exists(handed) && exists(inner));  // not before the message is saved
  ASSERT_EQ(m->SaveChanges(0), S_OK);
  EXPECT_FALSE(exists(handed));
  EXPECT_FALSE(exists(inner));
  EXPECT_TRUE(exists(kept));
  m->Release();

  // A message released unsaved takes the files handed to it along.
  LPMESSAGE dropped = NewMessage(root_, "dropped");
  attach(dropped, handed, true);
  EXPECT_TRUE(exists(handed));
  dropped->Release();
  EXPECT_FALSE(exists(handed));
}

TEST_F(ComTest, HierarchyTableListsTheRootFirstAtDepthZero) {
  LPMAPITABLE table;
  ASSERT_EQ(root_->GetHierarchyTable(CONVENIENT_DEPTH, &table), S_OK);
  SSortOrderSet sort = {1, {{PR_DISPLAY_NAME, TABLE_SORT_ASCEND}}};
  ASSERT_EQ(table->SortTable(&sort, 0), S_OK);
  ASSERT_EQ(table->SetColumns(nullptr, 0), S_OK);
  LPSRowSet rows;
  ASSERT_EQ(table->QueryRows(10, 0, &rows), S_OK);
  ASSERT_EQ(rows->cRows, 4u);
  EXPECT_STREQ(rows->aRow[0].lpProps[1].Value.lpszA, "");
  EXPECT_EQ(rows->aRow[0].lpProps[2].Value.l, 0);
  EXPECT_STREQ(rows->aRow[1].lpProps[1].Value.lpszA, "IN-TRAY");
  EXPECT_EQ(rows->aRow[1].lpProps[2].Value.l, 1);
  FreeRowSet(rows);
  table->Release();
}

// The spooler finds submitted messages in the store's queue, with the folder each is in.
TEST_F(ComTest, SubmittedMessagesStandInTheOutgoingQueue) {
  LPMESSAGE m = NewMessage(root_, "to send");
  ASSERT_EQ(m->SubmitMessage(0), S_OK);
  NewMessage(intray_, "not sent")->Release();
  auto queued = [&]() {
    LPMAPITABLE table;
    EXPECT_EQ(store_->GetOutgoingQueue(0, &table), S_OK);
    LPSRowSet rows;
    EXPECT_EQ(table->QueryRows(10, 0, &rows), S_OK);
    std::vector<std::pair<std::string, std::string>> out;
    for (ULONG r = 0; r < rows->cRows; ++r) {
      const SBinary& id = rows->aRow[r].lpProps[0].Value.bin;
      const SBinary& parent = rows->aRow[r].lpProps[1].Value.bin;
      out.emplace_back(std::string(reinterpret_cast<char*>(id.lpb), id.cb),
                       std::string(reinterpret_cast<char*>(parent.lpb), parent.cb));
    }
    FreeRowSet(rows);
    table->Release();
    return out;
  };
  auto rows = queued();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].first, EntryId(m));
  EXPECT_EQ(rows[0].second, EntryId(root_));
  SPropValue sent = {};
  sent.ulPropTag = PR_MESSAGE_FLAGS;
  sent.Value.l = 0;
  ASSERT_EQ(m->SetProps(1, &sent, nullptr), S_OK);
  ASSERT_EQ(m->SaveChanges(0), S_OK);
  EXPECT_TRUE(queued().empty());
  m->Release();
}

// A store whose file was damaged opens with a warning, and the store explains it through GetLastError.
using DamagedStoreTest = StoreDirTest;

TEST_F(DamagedStoreTest, OpensWithAWarningThatGetLastErrorExplains) {
  {
    std::unique_ptr<mapistore::Store> s;
    ASSERT_EQ(mapistore::Store::Open(dir_, true, s), S_OK);
    ASSERT_EQ(s->SaveMessage(s->NewMessageNumber(), mapistore::kInTray, SimpleMessage("a"), false), S_OK);
  }
  std::fstream file(DataFile(), std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(-100, std::ios::end);
  file.put('\x7F');
  file.close();
  std::shared_ptr<mapicom::OpenStore> open;
  ASSERT_EQ(mapicom::OpenStore::Get(dir_, "Local Store", "store-id", true, open), MAPI_W_ERRORS_RETURNED);
  auto* store = new MsgStoreObject(open);
  LPMAPIERROR error = nullptr;
  ASSERT_EQ(store->GetLastError(MAPI_W_ERRORS_RETURNED, 0, &error), S_OK);
  ASSERT_NE(error, nullptr);
  EXPECT_NE(std::string(error->lpszError).find("STORE.BAD"), std::string::npos) << error->lpszError;
  EXPECT_STREQ(error->lpszComponent, "CVSTORE");
  Free(error);
  ASSERT_EQ(store->GetLastError(MAPI_E_NOT_FOUND, 0, &error), S_OK);
  EXPECT_EQ(error, nullptr);
  store->Release();
}

TEST(MapiMemoryTest, LinkedBuffersGoWithTheirRoot) {
  void* root;
  ASSERT_EQ(LocalAllocateBuffer(16, &root), S_OK);
  void* more;
  ASSERT_EQ(LocalAllocateMore(100, root, &more), S_OK);
  void* not_root;
  EXPECT_EQ(LocalAllocateMore(8, more, &not_root), MAPI_E_INVALID_PARAMETER);
  EXPECT_EQ(LocalFreeBuffer(more), static_cast<ULONG>(MAPI_E_INVALID_PARAMETER));
  EXPECT_EQ(LocalFreeBuffer(root), S_OK);  // frees both (the leak checker watches)
  EXPECT_EQ(LocalFreeBuffer(nullptr), S_OK);
}

}  // namespace
