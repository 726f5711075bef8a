/*
 * Exercises the list, array and map classes on small contents whose order shows in the joined
 * text. Walks share one pattern: a POSITION starts at one end, the getter returns an element and
 * moves the POSITION on, and null ends the loop.
 */
#include <gtest/gtest.h>

#include "framework.h"

namespace {

CString Join(const CStringList& list) {
  CString text;
  for (POSITION pos = list.GetHeadPosition(); pos;) text += list.GetNext(pos) + ";";
  return text;
}

TEST(Collections, ListKeepsPositionsThroughInsertsAndRemovals) {
  CStringList list;
  POSITION b = list.AddTail("b");
  list.AddHead("a");
  list.AddTail("d");
  // b still names its element although the head and the tail have changed since.
  list.InsertAfter(b, "c");
  EXPECT_STREQ(Join(list), "a;b;c;d;");
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.Find("c"), list.FindIndex(2));
  list.RemoveAt(b);
  EXPECT_STREQ(Join(list), "a;c;d;");
  EXPECT_STREQ(list.RemoveHead(), "a");
  EXPECT_STREQ(list.RemoveTail(), "d");
  EXPECT_STREQ(list.GetHead(), "c");
  EXPECT_EQ(list.FindIndex(5), nullptr);
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST(Collections, ListWalksBackward) {
  CPtrList list;
  int values[3] = {1, 2, 3};
  for (int& v : values) list.AddTail(&v);
  int sum = 0, order = 0;
  // The sum runs 3, 32, 321, so it proves the order as well as the values.
  for (POSITION pos = list.GetTailPosition(); pos;) sum = sum * 10 + *static_cast<int*>(list.GetPrev(pos)), ++order;
  EXPECT_EQ(sum, 321);
  EXPECT_EQ(order, 3);
}

TEST(Collections, ArraysGrowInsertAndRemove) {
  CStringArray array;
  array.Add("one");
  // Growing to index 3 fills 1 and 2 with empty strings.
  array.SetAtGrow(3, "four");
  EXPECT_EQ(array.GetSize(), 4);
  EXPECT_TRUE(array[1].IsEmpty());
  array.InsertAt(1, "x", 2);
  EXPECT_EQ(array.GetUpperBound(), 5);
  // Of one, x, x, two empty texts and four, this leaves x, two empty texts and four at index 3.
  array.RemoveAt(0, 2);
  EXPECT_STREQ(array[0], "x");
  EXPECT_STREQ(array.GetAt(3), "four");
  CWordArray words;
  words.SetSize(2);
  words[1] = 7;
  EXPECT_EQ(words.GetAt(1), 7);
  EXPECT_EQ(words.GetAt(0), 0);
}

TEST(Collections, MapLooksUpReplacesAndWalksEveryKeyOnce) {
  CMapStringToPtr map;
  int a = 1, b = 2;
  map.SetAt("alpha", &a);
  map["beta"] = &b;
  map.SetAt("alpha", &b);
  void* found = nullptr;
  EXPECT_TRUE(map.Lookup("alpha", found));
  EXPECT_EQ(found, &b);
  EXPECT_FALSE(map.Lookup("ALPHA", found));
  EXPECT_EQ(map.GetCount(), 2);
  CString keys;
  CString key;
  void* value;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    // The key is copied out and pos moved on before the entry goes, so both stay usable.
    map.GetNextAssoc(pos, key, value);
    map.RemoveKey(key);  // removing the key just returned is allowed while walking
    keys += key + ";";
  }
  EXPECT_STREQ(keys, "alpha;beta;");
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_FALSE(map.RemoveKey("alpha"));
}

}  // namespace
