/*
 * Checks deep copies of property values, rows built in column order and the reference counting of
 * an interface holder. The MAPI routines are replaced by heap versions that record in g_roots
 * which blocks belong to which root. Each MapiProps test gets a parent buffer that single copies
 * are chained to; the teardown frees it and expects no root to be left, so a row made in a test
 * has to be freed there.
 */
#include "interface_holder.h"
#include "mapi_props.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

// A MAPI allocator whose further blocks are released with their root; it can be told to fail.
std::map<void*, std::vector<void*>> g_roots;
int g_allocationsLeft = -1;  // -1: never fail

SCODE STDMETHODCALLTYPE AllocateBuffer(ULONG size, LPVOID* out) {
  // A budget of 0 refuses and a positive one counts down; -1 meets neither condition and stays.
  if (g_allocationsLeft == 0) return MAPI_E_NOT_ENOUGH_MEMORY;
  if (g_allocationsLeft > 0) --g_allocationsLeft;
  *out = std::calloc(1, size ? size : 1);
  g_roots[*out];
  return 0;
}
SCODE STDMETHODCALLTYPE AllocateMore(ULONG size, LPVOID parent, LPVOID* out) {
  if (g_allocationsLeft == 0) return MAPI_E_NOT_ENOUGH_MEMORY;
  if (g_allocationsLeft > 0) --g_allocationsLeft;
  *out = std::calloc(1, size ? size : 1);
  g_roots.at(parent).push_back(*out);
  return 0;
}
// at() throws for a pointer that is not a live root, so freeing a chained block or freeing twice
// fails the test.
ULONG STDMETHODCALLTYPE FreeBuffer(LPVOID buffer) {
  for (void* block : g_roots.at(buffer)) std::free(block);
  g_roots.erase(buffer);
  std::free(buffer);
  return 0;
}
const MapiAllocators kAllocators = {AllocateBuffer, AllocateMore, FreeBuffer};

class MapiProps : public ::testing::Test {
 protected:
  void SetUp() override {
    g_allocationsLeft = -1;
    AllocateBuffer(8, &parent_);
  }
  void TearDown() override {
    g_allocationsLeft = -1;
    FreeBuffer(parent_);
    EXPECT_TRUE(g_roots.empty());
  }
  // Chains what the copy allocates to parent_, so the tests need not free copied values one by
  // one.
  SCODE Copy(const SPropValue& source, SPropValue* target) {
    PropCopyContext context;
    PropCopyContext::Init(parent_, target, &context, AllocateMore);
    CopyPropValue(&source, &context);
    return context.status;
  }
  LPVOID parent_ = nullptr;
};

TEST_F(MapiProps, BuildPropTagArrayKeepsTheOrder) {
  LPSPropTagArray tags = nullptr;
  ASSERT_EQ(BuildPropTagArray(&tags, 0x0FFF0102, 0x0E090102, 0), tags);
  ASSERT_NE(tags, nullptr);
  EXPECT_EQ(tags->cValues, 2u);
  EXPECT_EQ(tags->aulPropTag[0], 0x0FFF0102u);
  EXPECT_EQ(tags->aulPropTag[1], 0x0E090102u);
  std::free(tags);
}

TEST_F(MapiProps, DeepCopiesByType) {
  char text[] = "subject";
  BYTE bytes[] = {1, 2, 3};
  SPropValue string{PROP_TAG(PT_STRING8, 0x0037), 0, {}};
  string.Value.lpszA = text;
  SPropValue target{PROP_TAG(PT_STRING8, 0x0037), 0, {}};
  ASSERT_EQ(Copy(string, &target), 0);
  EXPECT_STREQ(target.Value.lpszA, "subject");
  EXPECT_NE(target.Value.lpszA, text);

  SPropValue binary{PROP_TAG(PT_BINARY, 0x0FFF), 0, {}};
  binary.Value.bin = {3, bytes};
  // A PT_ERROR target with the same identifier is accepted and takes over the source's tag.
  SPropValue binaryTarget{PROP_TAG(PT_ERROR, 0x0FFF), 0, {}};
  ASSERT_EQ(Copy(binary, &binaryTarget), 0);
  EXPECT_EQ(binaryTarget.ulPropTag, binary.ulPropTag);
  EXPECT_EQ(std::memcmp(binaryTarget.Value.bin.lpb, bytes, 3), 0);

  // A zero length gives a null pointer in the copy although the source pointer is set. The block
  // of the copy before stays chained to the parent.
  SPropValue empty{PROP_TAG(PT_BINARY, 0x0FFF), 0, {}};
  empty.Value.bin = {0, bytes};
  ASSERT_EQ(Copy(empty, &binaryTarget), 0);
  EXPECT_EQ(binaryTarget.Value.bin.cb, 0u);
  EXPECT_EQ(binaryTarget.Value.bin.lpb, nullptr);

  SBinary elements[] = {{3, bytes}, {0, nullptr}};
  SPropValue multi{PROP_TAG(PT_MV_BINARY, 0x004F), 0, {}};
  multi.Value.MVbin = {2, elements};
  SPropValue multiTarget{PROP_TAG(PT_MV_BINARY, 0x004F), 0, {}};
  ASSERT_EQ(Copy(multi, &multiTarget), 0);
  EXPECT_EQ(multiTarget.Value.MVbin.cValues, 2u);
  EXPECT_EQ(multiTarget.Value.MVbin.lpbin[0].lpb[2], 3);
  EXPECT_EQ(multiTarget.Value.MVbin.lpbin[1].lpb, nullptr);

  SPropValue number{PROP_TAG(PT_LONG, 0x0E08), 0, {}};
  number.Value.l = 1234;
  SPropValue numberTarget{PROP_TAG(PT_LONG, 0x0E08), 0, {}};
  ASSERT_EQ(Copy(number, &numberTarget), 0);
  EXPECT_EQ(numberTarget.Value.l, 1234);
}

TEST_F(MapiProps, RefusedCopiesLeaveTheTarget) {
  SPropValue source{PROP_TAG(PT_LONG, 0x0E08), 0, {}};
  SPropValue other{PROP_TAG(PT_LONG, 0x0E07), 0, {}};
  other.Value.l = 7;
  // Another identifier gives MAPI_E_NO_SUPPORT; the same identifier 0x0E07 with another type,
  // below, gives MAPI_E_UNEXPECTED_TYPE.
  EXPECT_EQ(Copy(source, &other), MAPI_E_NO_SUPPORT);
  EXPECT_EQ(other.ulPropTag, PROP_TAG(PT_LONG, 0x0E07));
  EXPECT_EQ(other.Value.l, 7);

  SPropValue shortValue{PROP_TAG(PT_I2, 0x0E07), 0, {}};
  EXPECT_EQ(Copy(shortValue, &other), MAPI_E_UNEXPECTED_TYPE);

  char text[] = "x";
  SPropValue string{PROP_TAG(PT_STRING8, 0x0037), 0, {}};
  string.Value.lpszA = text;
  SPropValue target{PROP_TAG(PT_ERROR, 0x0037), 0, {}};
  // The parent already exists from SetUp, so the refused allocation is one made by the copy.
  g_allocationsLeft = 0;
  EXPECT_EQ(Copy(string, &target), MAPI_E_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(target.ulPropTag, PROP_TAG(PT_ERROR, 0x0037));
}

TEST_F(MapiProps, RowsFollowTheColumnsAndMissingOnesAreErrors) {
  char subject[] = "hello";
  SPropValue source[2] = {{PROP_TAG(PT_STRING8, 0x0037), 0, {}}, {PROP_TAG(PT_LONG, 0x0E08), 0, {}}};
  source[0].Value.lpszA = subject;
  source[1].Value.l = 42;
  LPSPropTagArray columns = nullptr;
  // The columns reverse the source order, and the third, 0x0039, has no source value.
  BuildPropTagArray(&columns, PROP_TAG(PT_LONG, 0x0E08), PROP_TAG(PT_STRING8, 0x0037), PROP_TAG(PT_SYSTIME, 0x0039), 0);
  SRow row{};
  ASSERT_EQ(CopyPropsByTags(columns, 2, source, &row, kAllocators), 0);
  ASSERT_EQ(row.cValues, 3u);
  EXPECT_EQ(row.lpProps[0].Value.l, 42);
  EXPECT_STREQ(row.lpProps[1].Value.lpszA, "hello");
  EXPECT_NE(row.lpProps[1].Value.lpszA, subject);
  EXPECT_EQ(row.lpProps[2].ulPropTag, PROP_TAG(PT_ERROR, 0x0039));
  EXPECT_EQ(row.lpProps[2].Value.err, MAPI_E_NOT_FOUND);
  // The row is a root of its own, not chained to parent_, so TearDown would find it left over.
  FreeBuffer(row.lpProps);
  std::free(columns);
}

// Release only counts and deletes nothing, so the objects can live on the stack and their count
// can be read afterwards.
struct CountedObject : IUnknown {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return -1; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  ULONG references = 1;
};

TEST(InterfaceHolder, OwnsOneReference) {
  CountedObject a, b;
  {
    CInterfacePtr<CountedObject> holder;
    holder.Assign(&a);
    // Assigning the held object again must not add a reference: the count is 2, one for the test
    // and one for the holder.
    holder.Assign(&a);
    EXPECT_EQ(a.references, 2u);
    CInterfacePtr<CountedObject> copy(holder);
    EXPECT_EQ(a.references, 3u);
    copy.Assign(&b);
    EXPECT_EQ(a.references, 2u);
    EXPECT_EQ(b.references, 2u);
  }
  // Both holders are gone: a went through 1, 2, 3, 2, 1 and b through 1, 2, 1.
  EXPECT_EQ(a.references, 1u);
  EXPECT_EQ(b.references, 1u);
}

}  // namespace
