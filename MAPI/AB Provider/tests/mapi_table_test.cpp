// The in-memory table: seeking, searching both ways, restricting, sorting and reading rows, and the
// contents table's search by name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "book_tables.h"
#include "row_values.h"
#include "test_support.h"

namespace {

using namespace book;
using booktest::TestSupport;

HRESULT SameBytes(LPABLOGON, ULONG size1, LPENTRYID id1, ULONG size2, LPENTRYID id2, ULONG, ULONG* result) {
  *result = size1 == size2 && std::memcmp(id1, id2, size1) == 0;
  return S_OK;
}
const BookProviderTable kProvider = {nullptr, nullptr, nullptr, nullptr, SameBytes, nullptr, nullptr, nullptr};

// Rows of a name and a number.
class NumberTable : public CMAPITable {
 public:
  explicit NumberTable(IABSupport* support)
      : CMAPITable(support, nullptr, &kProvider, {PR_DISPLAY_NAME, PR_ROWID, PR_ENTRYID}, 20) {}
  void Add(const std::string& name, LONG number) {
    LPSPropValue values = nullptr;
    ASSERT_EQ(BuildRow(memory(),
                       {RowValue::Text(PR_DISPLAY_NAME, name), RowValue::Long(PR_ROWID, number),
                        RowValue::Text(PR_ENTRYID, "id" + std::to_string(number))},
                       &values),
              S_OK);
    ASSERT_EQ(InsertRow(3, values), S_OK);
  }
};

SPropValue LongValue(ULONG tag, LONG number) {
  SPropValue value = {};
  value.ulPropTag = tag;
  value.Value.l = number;
  return value;
}

SRestriction PropertyNode(ULONG relation, SPropValue* value) {
  SRestriction node = {};
  node.rt = RES_PROPERTY;
  node.res.resProperty = {relation, value->ulPropTag, value};
  return node;
}

class MapiTable : public ::testing::Test {
 protected:
  void SetUp() override {
    roots = booktest::LiveRoots();
    table = new NumberTable(&support);
    table->AddRef();
  }
  void TearDown() override {
    EXPECT_EQ(table->Release(), 0u);
    EXPECT_EQ(booktest::LiveRoots(), roots) << "MAPI memory left";
  }
  void Fill(int rows) {
    for (int i = 0; i < rows; ++i) table->Add("row" + std::to_string(i), i);
  }
  // The numbers of the rows QueryRows gives, freed again.
  std::vector<LONG> Query(LONG count, SCODE* status = nullptr, ULONG flags = 0) {
    LPSRowSet rows = nullptr;
    SCODE sc = table->QueryRows(count, flags, &rows);
    if (status != nullptr) *status = sc;
    std::vector<LONG> numbers;
    if (rows == nullptr) return numbers;
    for (ULONG i = 0; i < rows->cRows; ++i) {
      for (ULONG v = 0; v < rows->aRow[i].cValues; ++v)
        if (rows->aRow[i].lpProps[v].ulPropTag == PR_ROWID) numbers.push_back(rows->aRow[i].lpProps[v].Value.l);
      MemoryOf(&support).free(rows->aRow[i].lpProps);
    }
    MemoryOf(&support).free(rows);
    return numbers;
  }
  ULONG Cursor() {
    ULONG row = 0;
    table->QueryPosition(&row, nullptr, nullptr);
    return row;
  }

  TestSupport support;
  size_t roots = 0;
  NumberTable* table = nullptr;
};

TEST_F(MapiTable, SeekRowClampsToTheTableAndTellsTheRowsMoved) {
  LONG moved = -1;
  EXPECT_EQ(table->SeekRow(BOOKMARK_BEGINNING, 0, &moved), MAPI_E_TABLE_EMPTY);
  EXPECT_EQ(moved, 0);
  Fill(5);
  struct Case {
    BOOKMARK origin;
    LONG rows;
    SCODE status;
    ULONG cursor;
  } cases[] = {
      {BOOKMARK_END, 1, S_OK, 4},
      {BOOKMARK_BEGINNING, 7, MAPI_W_POSITION_CHANGED, 5},
      {BOOKMARK_CURRENT, -9, MAPI_W_POSITION_CHANGED, 0},
      {BOOKMARK_CURRENT, 2, S_OK, 2},
      {0x00010000, 1, S_OK, 2},
      {BOOKMARK_BEGINNING, 5, MAPI_W_POSITION_CHANGED, 5},
  };
  ULONG before = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(table->SeekRow(c.origin, c.rows, &moved), c.status) << c.origin << " " << c.rows;
    EXPECT_EQ(Cursor(), c.cursor) << c.origin << " " << c.rows;
    EXPECT_EQ(moved, static_cast<LONG>(c.cursor) - static_cast<LONG>(before));
    before = c.cursor;
  }
}

TEST_F(MapiTable, QueryRowsOnARestrictedTableReadsOnUntilEnoughRowsPass) {
  Fill(30);
  SPropValue text = {};
  text.ulPropTag = PR_DISPLAY_NAME;
  text.Value.lpszA = const_cast<char*>("ROW2");
  SRestriction holdsRow2 = {};
  holdsRow2.rt = RES_CONTENT;
  holdsRow2.res.resContent = {0x0002, PR_DISPLAY_NAME, &text};  // lowered: "row2" anywhere
  SizedSPropTagArray<1> columns = {1, {PR_ROWID}};
  ASSERT_EQ(table->SetColumns(columns.get(), 0), S_OK);
  ASSERT_EQ(table->Restrict(&holdsRow2, 0), S_OK);
  SCODE status = 0;
  EXPECT_EQ(Query(5, &status), (std::vector<LONG>{2, 20, 21, 22, 23}));
  EXPECT_EQ(status, S_OK);
  EXPECT_EQ(Cursor(), 24u);
  EXPECT_EQ(Query(10, &status), (std::vector<LONG>{24, 25, 26, 27, 28, 29}));
  EXPECT_EQ(status, MAPI_W_POSITION_CHANGED);
  Query(1, &status);
  EXPECT_EQ(status, MAPI_E_END_OF_TABLE);
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  EXPECT_EQ(Query(2, &status, TBL_NOADVANCE), (std::vector<LONG>{2, 20}));
  EXPECT_EQ(Cursor(), 0u);
  text.Value.lpszA = const_cast<char*>("ROW2");
  holdsRow2.res.resContent.ulFuzzyLevel = 0;
  ASSERT_EQ(table->Restrict(&holdsRow2, 0), S_OK);
  EXPECT_TRUE(Query(30, &status).empty()) << "without the lowering bit case counts";
}

TEST_F(MapiTable, FindRowSearchesBothWaysFromItsOrigin) {
  Fill(6);
  SPropValue three = LongValue(PR_ROWID, 3);
  SRestriction isThree = PropertyNode(RELOP_EQ, &three);
  ASSERT_EQ(table->FindRow(&isThree, BOOKMARK_BEGINNING, 0), S_OK);
  EXPECT_EQ(Cursor(), 3u);
  ASSERT_EQ(table->FindRow(&isThree, BOOKMARK_CURRENT, 0), S_OK);
  EXPECT_EQ(Cursor(), 3u);

  SPropValue zero = LongValue(PR_ROWID, 0);
  SRestriction isZero = PropertyNode(RELOP_EQ, &zero);
  ASSERT_EQ(table->FindRow(&isZero, BOOKMARK_END, 0), S_OK);
  EXPECT_EQ(Cursor(), 0u);
  SPropValue nine = LongValue(PR_ROWID, 9);
  SRestriction isNine = PropertyNode(RELOP_EQ, &nine);
  EXPECT_EQ(table->FindRow(&isNine, BOOKMARK_BEGINNING, 0), MAPI_E_NOT_FOUND);
  EXPECT_EQ(Cursor(), 6u);
  // Backward from the end of the table: the search starts at the last row.
  ASSERT_EQ(table->FindRow(&isNine, BOOKMARK_END, 0), MAPI_E_NOT_FOUND);
  EXPECT_EQ(Cursor(), 0u);
  table->SeekRow(BOOKMARK_END, 0, nullptr);
  SPropValue five = LongValue(PR_ROWID, 5);
  SRestriction isFive = PropertyNode(RELOP_EQ, &five);
  ASSERT_EQ(table->FindRow(&isFive, BOOKMARK_CURRENT, 0), S_OK);
  EXPECT_EQ(Cursor(), 5u);
}

TEST_F(MapiTable, RestrictKeepsOnlyTextAndBinaryValuesWhileFindRowTakesAny) {
  Fill(8);
  SPropValue five = LongValue(PR_ROWID, 5);
  SRestriction below = PropertyNode(RELOP_LT, &five);  // 5 < the row's number
  EXPECT_EQ(table->Restrict(&below, 0), MAPI_E_NO_SUPPORT);
  EXPECT_EQ(Query(8).size(), 8u) << "a refused restriction is not kept";
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  ASSERT_EQ(table->FindRow(&below, BOOKMARK_BEGINNING, 0), S_OK);
  EXPECT_EQ(Cursor(), 6u);

  SPropValue id = {};
  id.ulPropTag = PR_ENTRYID;
  id.Value.bin.cb = 3;
  id.Value.bin.lpb = reinterpret_cast<LPBYTE>(const_cast<char*>("id4"));
  SPropValue name = {};
  name.ulPropTag = PR_DISPLAY_NAME;
  name.Value.lpszA = const_cast<char*>("row");
  SRestriction nodes[2] = {PropertyNode(RELOP_EQ, &id), {}};
  nodes[1].rt = RES_CONTENT;
  nodes[1].res.resContent = {0, PR_DISPLAY_NAME, &name};
  SRestriction both = {};
  both.rt = RES_AND;
  both.res.resAnd = {2, nodes};
  ASSERT_EQ(table->Restrict(&both, 0), S_OK);
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  EXPECT_EQ(Query(8), (std::vector<LONG>{4}));

  SRestriction negation = {};
  negation.rt = RES_NOT;
  EXPECT_EQ(table->Restrict(&negation, 0), MAPI_E_TOO_COMPLEX);
}

TEST_F(MapiTable, RelationsPutTheNodesValueOnTheLeft) {
  Fill(9);
  SPropValue five = LongValue(PR_ROWID, 5);
  SRestriction below = PropertyNode(RELOP_LT, &five);
  std::vector<LONG> passing;
  for (ULONG i = 0; i < 9; ++i)
    if (table->TestRow(&below, table->RowAt(i)) == S_OK) passing.push_back(static_cast<LONG>(i));
  EXPECT_EQ(passing, (std::vector<LONG>{6, 7, 8}));
  SRestriction pattern = PropertyNode(6, &five);
  EXPECT_EQ(table->TestRow(&pattern, table->RowAt(0)), MAPI_E_TOO_COMPLEX);
  SPropValue wrongType = LongValue(CHANGE_PROP_TYPE(PR_ROWID, PT_BOOLEAN), 1);
  SRestriction mismatch = PropertyNode(RELOP_EQ, &wrongType);
  mismatch.res.resProperty.ulPropTag = PR_ROWID;
  EXPECT_EQ(table->TestRow(&mismatch, table->RowAt(0)), MAPI_E_TOO_COMPLEX);
}

TEST_F(MapiTable, SortingIsByteOrderStableAndReversible) {
  table->Add("bob", 0);
  table->Add("Bob", 1);
  table->Add("ann", 2);
  table->Add("Bob", 3);
  SizedSPropTagArray<1> columns = {1, {PR_ROWID}};
  table->SetColumns(columns.get(), 0);
  struct {
    ULONG cSorts;
    SSortOrder aSort[1];
  } byName = {1, {{PR_DISPLAY_NAME, TABLE_SORT_ASCEND}}};
  ASSERT_EQ(table->SortTable(reinterpret_cast<LPSSortOrderSet>(&byName), 0), S_OK);
  EXPECT_EQ(Query(9), (std::vector<LONG>{1, 3, 2, 0}));
  table->Add("Ann", 4);
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  EXPECT_EQ(Query(9), (std::vector<LONG>{4, 1, 3, 2, 0}));

  byName.aSort[0].ulOrder = TABLE_SORT_DESCEND;
  ASSERT_EQ(table->SortTable(reinterpret_cast<LPSSortOrderSet>(&byName), 0), S_OK);
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  EXPECT_EQ(Query(9), (std::vector<LONG>{0, 2, 1, 3, 4}));
  LPSSortOrderSet order = nullptr;
  ASSERT_EQ(table->QuerySortOrder(&order), S_OK);
  EXPECT_EQ(order->aSort[0].ulOrder, static_cast<ULONG>(TABLE_SORT_DESCEND));
  MemoryOf(&support).free(order);  // a copy of the caller's own

  byName.aSort[0].ulPropTag = PR_EMAIL_ADDRESS;
  EXPECT_EQ(table->SortTable(reinterpret_cast<LPSSortOrderSet>(&byName), 0), MAPI_E_BAD_SORT_COLUMN);
  EXPECT_EQ(table->QuerySortOrder(&order), MAPI_E_NO_SORT_ORDER);
  EXPECT_EQ(table->SortTable(nullptr, 0), MAPI_E_INVALID_PARAMETER);
}

TEST_F(MapiTable, RegistrationSubscribesTheTablesInstanceKey) {
  LPUNKNOWN connection = nullptr;
  ASSERT_EQ(table->RegisterNotification(0, nullptr, fnevTableModified, nullptr, nullptr, &connection), S_OK);
  connection->Release();
  ASSERT_EQ(support.subscribedKeys.size(), 1u);
  const std::vector<BYTE>& key = support.subscribedKeys[0];
  ASSERT_EQ(key.size(), sizeof(TableInstanceKey));
  EXPECT_EQ(std::memcmp(key.data() + 4, kProviderUid.ab, 16), 0);
  const void* self = nullptr;
  std::memcpy(&self, key.data() + offsetof(TableInstanceKey, table), sizeof self);
  EXPECT_EQ(self, static_cast<const void*>(table));
  EXPECT_EQ(support.subscribedFlags[0], static_cast<ULONG>(NOTIFY_TABLE_SUBSCRIPTION));
}

// The contents table finds names by the words they begin with.
class ContentsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    table = new CBookContentsTable(&support, nullptr, &kProvider);
    table->AddRef();
    for (const char* name : {"Smith, Ann", "smiley", "Ann Smith", " Sm  Jones"})
      ASSERT_EQ(table->AddRecordRow(MakeMailUserRecord(name, "x@y")), S_OK);
  }
  void TearDown() override { table->Release(); }
  std::vector<ULONG> Passing(ULONG relation, const char* text) {
    SPropValue probe = {};
    probe.ulPropTag = PR_ANR;
    probe.Value.lpszA = const_cast<char*>(text);
    SRestriction anr = {};
    anr.rt = RES_PROPERTY;
    anr.res.resProperty = {relation, PR_ANR, &probe};
    std::vector<ULONG> rows;
    for (ULONG i = 0; i < table->rowCount(); ++i)
      if (table->TestRow(&anr, table->RowAt(i)) == S_OK) rows.push_back(i);
    return rows;
  }
  TestSupport support;
  CBookContentsTable* table = nullptr;
};

TEST_F(ContentsTable, NamesAreFoundByTheirFirstWordOnly) {
  EXPECT_EQ(Passing(RELOP_LE, "SM"), (std::vector<ULONG>{0, 1, 3}));
  EXPECT_EQ(Passing(RELOP_EQ, "ann  smith "), (std::vector<ULONG>{2}));
  EXPECT_EQ(Passing(RELOP_EQ, "  "), (std::vector<ULONG>{0, 1, 2, 3}));
  EXPECT_TRUE(Passing(RELOP_GT, "sm").empty());
  const SRow* row = table->RowAt(3);
  ASSERT_EQ(row->cValues, 6u);
  EXPECT_STREQ(row->lpProps[1].Value.lpszA, "Sm Jones");
  EXPECT_EQ(row->lpProps[0].Value.bin.cb, 190u);
  EXPECT_EQ(row->lpProps[3].Value.l, 6);
  EXPECT_EQ(row->lpProps[4].ulPropTag, static_cast<ULONG>(PR_DISPLAY_TYPE));
  EXPECT_EQ(row->lpProps[4].Value.l, 0);
  EXPECT_STREQ(row->lpProps[5].Value.lpszA, "SMTP:");
}

}  // namespace
