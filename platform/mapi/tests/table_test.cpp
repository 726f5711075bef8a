// The table engine over a live store: columns, order, restriction, cursor, bookmarks and change records.
#include <gtest/gtest.h>

#include "store_fixture.h"
#include "store_tables.h"

using namespace mapistore;

namespace {

class TableTest : public StoreDirTest {
 protected:
  void SetUp() override {
    StoreDirTest::SetUp();
    store_ = OpenStore();
  }
  void TearDown() override {
    store_.reset();
    StoreDirTest::TearDown();
  }
  uint64_t Add(const std::string& subject, int64_t when, int32_t priority = 0, uint64_t folder = kInTray) {
    MessageContent m = SimpleMessage(subject);
    m.props.Set(Prop::Number(PR_MESSAGE_DELIVERY_TIME, when));
    m.props.Set(Prop::Number(PR_PRIORITY, priority));
    uint64_t id = store_->NewMessageNumber();
    EXPECT_EQ(store_->SaveMessage(id, folder, m, false), S_OK);
    return id;
  }
  static std::vector<std::string> Subjects(Table& t) {
    std::vector<uint32_t> cols{PR_SUBJECT};
    t.SetColumns(&cols);
    t.SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
    std::vector<std::vector<Prop>> rows;
    t.QueryRows(1000, false, rows);
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r[0].bytes);
    return out;
  }
  std::unique_ptr<Store> store_;
};

TEST_F(TableTest, ContentsTableDefaultColumnsStartWithTheEntryIdentifier) {
  uint64_t id = Add("a", 1);
  LiveTable live(*store_, LiveTable::Kind::Contents, kInTray);
  Table& t = live.table();
  ASSERT_EQ(t.columns().front(), static_cast<uint32_t>(PR_ENTRYID));
  std::vector<std::vector<Prop>> rows;
  t.QueryRows(10, false, rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].bytes, store_->EntryIdOf(ObjectKind::Message, id));
  // A column the row lacks comes back as PT_ERROR with the not-found code.
  EXPECT_EQ(rows[0][3].tag, CHANGE_PROP_TYPE(PR_SENDER_NAME, PT_ERROR));
  EXPECT_EQ(static_cast<SCODE>(rows[0][3].num), MAPI_E_NOT_FOUND);
}

TEST_F(TableTest, FolderSortOrderSeekAndQuery) {
  Add("late", 30);
  Add("early", 10);
  Add("middle", 20);
  ASSERT_EQ(store_->SaveContentsSort(kRootFolder, {{PR_MESSAGE_DELIVERY_TIME, TABLE_SORT_ASCEND}}, true), S_OK);
  LiveTable live(*store_, LiveTable::Kind::Contents, kInTray);
  Table& t = live.table();
  EXPECT_EQ(Subjects(t), (std::vector<std::string>{"early", "middle", "late"}));
  ASSERT_EQ(t.SortTable({{PR_SUBJECT, TABLE_SORT_DESCEND}}), S_OK);
  EXPECT_EQ(Subjects(t), (std::vector<std::string>{"middle", "late", "early"}));

  int32_t moved = 0;
  EXPECT_EQ(t.SeekRow(BOOKMARK_END, -1, &moved), S_OK);
  EXPECT_EQ(t.cursor(), 2u);
  EXPECT_EQ(t.SeekRow(BOOKMARK_BEGINNING, 7, &moved), S_OK);
  EXPECT_EQ(moved, 3);
  EXPECT_EQ(t.SeekRow(BOOKMARK_CURRENT, -2, &moved), S_OK);
  EXPECT_EQ(t.cursor(), 1u);
  std::vector<std::vector<Prop>> rows;
  t.QueryRows(1, true, rows);  // no advance
  EXPECT_EQ(t.cursor(), 1u);
  t.QueryRows(5, false, rows);
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(t.cursor(), 3u);
  t.QueryRows(5, false, rows);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(t.SeekRowApprox(1, 3), S_OK);
  EXPECT_EQ(t.cursor(), 1u);
}

TEST_F(TableTest, RestrictionKinds) {
  Add("Budget meeting", 1, 1);
  Add("lunch", 2, 0);
  Add("budget review", 3, -1);
  LiveTable live(*store_, LiveTable::Kind::Contents, kInTray);
  Table& t = live.table();
  auto property = [](uint32_t relation, Prop value) {
    Restriction r;
    r.kind = RES_PROPERTY;
    r.relation = relation;
    r.tag = value.tag;
    r.value = value;
    return r;
  };
  auto content = [](uint32_t fuzzy, const std::string& text) {
    Restriction r;
    r.kind = RES_CONTENT;
    r.relation = fuzzy;
    r.tag = PR_SUBJECT;
    r.value = Prop::Text(PR_SUBJECT, text);
    return r;
  };
  Restriction exist;
  exist.kind = RES_EXIST;
  exist.tag = PR_SENDER_NAME;
  Restriction not_lunch;
  not_lunch.kind = RES_NOT;
  not_lunch.operands = {content(FL_FULLSTRING, "lunch")};
  Restriction high_or_low;
  high_or_low.kind = RES_OR;
  high_or_low.operands = {property(RELOP_GT, Prop::Number(PR_PRIORITY, 0)),
                          property(RELOP_LT, Prop::Number(PR_PRIORITY, 0))};
  Restriction both;
  both.kind = RES_AND;
  both.operands = {content(FL_SUBSTRING | FL_IGNORECASE, "BUDGET"), property(RELOP_GE, Prop::Number(PR_PRIORITY, 0))};

  struct Case {
    const char* name;
    Restriction r;
    size_t rows;
  } cases[] = {
      {"substring ignoring case", content(FL_SUBSTRING | FL_IGNORECASE, "budget"), 2},
      {"substring with case", content(FL_SUBSTRING, "budget"), 1},
      {"prefix", content(FL_PREFIX, "lun"), 1},
      {"property equal", property(RELOP_EQ, Prop::Number(PR_PRIORITY, 0)), 1},
      {"property on another type", property(RELOP_EQ, Prop::Text(CHANGE_PROP_TYPE(PR_PRIORITY, PT_STRING8), "0")), 0},
      {"exist of a missing property", exist, 0},
      {"not", not_lunch, 2},
      {"or", high_or_low, 2},
      {"and", both, 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(t.Restrict(&c.r), S_OK) << c.name;
    EXPECT_EQ(t.RowCount(), c.rows) << c.name;
  }
  ASSERT_EQ(t.Restrict(nullptr), S_OK);
  EXPECT_EQ(t.RowCount(), 3u);
  Restriction unknown;
  unknown.kind = 42;
  EXPECT_EQ(t.Restrict(&unknown), MAPI_E_TOO_COMPLEX);
}

TEST_F(TableTest, FindRowAndBookmarks) {
  Add("one", 1);
  uint64_t two = Add("two", 2);
  Add("three", 3);
  ASSERT_EQ(store_->SaveContentsSort(kInTray, {{PR_MESSAGE_DELIVERY_TIME, 0}}, false), S_OK);
  LiveTable live(*store_, LiveTable::Kind::Contents, kInTray);
  Table& t = live.table();
  Restriction r;
  r.kind = RES_CONTENT;
  r.tag = PR_SUBJECT;
  r.value = Prop::Text(PR_SUBJECT, "three");
  EXPECT_EQ(t.FindRow(r, BOOKMARK_BEGINNING, false), S_OK);
  EXPECT_EQ(t.cursor(), 2u);
  EXPECT_EQ(t.FindRow(r, BOOKMARK_END, true), S_OK);
  EXPECT_EQ(t.cursor(), 2u);
  r.value = Prop::Text(PR_SUBJECT, "none");
  EXPECT_EQ(t.FindRow(r, BOOKMARK_BEGINNING, false), MAPI_E_NOT_FOUND);

  t.SeekRow(BOOKMARK_BEGINNING, 1, nullptr);
  uint32_t mark;
  ASSERT_EQ(t.CreateBookmark(mark), S_OK);
  t.SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  EXPECT_EQ(t.SeekRow(mark, 0, nullptr), S_OK);
  EXPECT_EQ(t.cursor(), 1u);
  uint32_t done;
  ASSERT_EQ(store_->DeleteMessages(kInTray, {two}, done), S_OK);
  EXPECT_EQ(t.SeekRow(mark, 0, nullptr), MAPI_W_POSITION_CHANGED);  // its row is gone
  EXPECT_EQ(t.cursor(), 1u);
  EXPECT_EQ(t.FreeBookmark(mark), S_OK);
  EXPECT_EQ(t.SeekRow(mark, 0, nullptr), MAPI_E_INVALID_BOOKMARK);
}

TEST_F(TableTest, ChangesArriveAsRecordsBeforeTheCallReturns) {
  uint64_t a = Add("a", 10);
  uint64_t b = Add("b", 20);
  ASSERT_EQ(store_->SaveContentsSort(kInTray, {{PR_MESSAGE_DELIVERY_TIME, 0}}, false), S_OK);
  LiveTable live(*store_, LiveTable::Kind::Contents, kInTray);
  std::vector<TableEvent> seen;
  live.set_sink([&](const std::vector<TableEvent>& events) { seen.insert(seen.end(), events.begin(), events.end()); });
  auto entry = [&](uint64_t id) { return store_->EntryIdOf(ObjectKind::Message, id); };

  uint64_t c = Add("c", 15);  // lands between a and b
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].event, static_cast<uint32_t>(TABLE_ROW_ADDED));
  EXPECT_EQ(seen[0].index.bytes, entry(c));
  EXPECT_EQ(seen[0].prior.bytes, entry(a));
  EXPECT_EQ(seen[0].row.size(), live.table().columns().size());

  seen.clear();
  MessageContent m;
  ASSERT_EQ(store_->LoadContent(c, m), S_OK);
  m.props.Set(Prop::Text(PR_SUBJECT, "c2"));
  ASSERT_EQ(store_->SaveMessage(c, kInTray, m, false), S_OK);  // same place: modified
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].event, static_cast<uint32_t>(TABLE_ROW_MODIFIED));

  seen.clear();
  m.props.Set(Prop::Number(PR_MESSAGE_DELIVERY_TIME, 5));  // moves first: deleted, then added first
  ASSERT_EQ(store_->SaveMessage(c, kInTray, m, false), S_OK);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].event, static_cast<uint32_t>(TABLE_ROW_DELETED));
  EXPECT_EQ(seen[1].event, static_cast<uint32_t>(TABLE_ROW_ADDED));
  EXPECT_EQ(seen[1].prior.tag, 0u);

  seen.clear();
  uint32_t done;
  ASSERT_EQ(store_->CopyMessages(kInTray, {b}, kRootFolder, true, done), S_OK);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].event, static_cast<uint32_t>(TABLE_ROW_DELETED));
  EXPECT_EQ(seen[0].index.bytes, entry(b));
}

TEST_F(TableTest, HierarchySortsSiblingsUnderTheirParent) {
  uint64_t zed, alpha, inner;
  ASSERT_EQ(store_->CreateFolder(kRootFolder, "Zed", "", zed), S_OK);
  ASSERT_EQ(store_->CreateFolder(kRootFolder, "alpha", "", alpha), S_OK);
  ASSERT_EQ(store_->CreateFolder(zed, "Inner", "", inner), S_OK);
  LiveTable live(*store_, LiveTable::Kind::DeepHierarchy, kRootFolder);
  Table& t = live.table();
  ASSERT_EQ(t.SortTable({{PR_DISPLAY_NAME, TABLE_SORT_ASCEND}}), S_OK);
  std::vector<uint32_t> cols{PR_DISPLAY_NAME, PR_DEPTH};
  t.SetColumns(&cols);
  std::vector<std::vector<Prop>> rows;
  t.QueryRows(100, false, rows);
  std::vector<std::string> got;
  for (auto& r : rows) got.push_back(std::to_string(r[1].num) + r[0].bytes);
  EXPECT_EQ(got, (std::vector<std::string>{"0", "1alpha", "1IN-TRAY", "1OUT-TRAY", "1SENT", "1Zed", "2Inner"}));

  std::vector<TableEvent> seen;
  live.set_sink([&](const std::vector<TableEvent>& events) { seen.insert(seen.end(), events.begin(), events.end()); });
  ASSERT_EQ(store_->CopyFolder(zed, alpha, "", true), S_OK);  // the subtree moves under alpha
  EXPECT_FALSE(seen.empty());
  t.SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  t.QueryRows(100, false, rows);
  got.clear();
  for (auto& r : rows) got.push_back(std::to_string(r[1].num) + r[0].bytes);
  EXPECT_EQ(got, (std::vector<std::string>{"0", "1alpha", "2Zed", "3Inner", "1IN-TRAY", "1OUT-TRAY", "1SENT"}));

  LiveTable shallow(*store_, LiveTable::Kind::Hierarchy, kRootFolder);
  EXPECT_EQ(shallow.table().RowCount(), 4u);  // the children only
}

}  // namespace
