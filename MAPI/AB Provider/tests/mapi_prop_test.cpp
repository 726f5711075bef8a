// Property objects over the MAPI allocator: lookup by identifier, problems, deletion, and the blocks freed.
#include <gtest/gtest.h>

#include <cstring>

#include "mapi_prop.h"
#include "prop_accessor.h"
#include "test_support.h"

namespace {

using namespace book;
using booktest::TestSupport;

class MapiProp : public ::testing::Test {
 protected:
  void SetUp() override {
    roots = booktest::LiveRoots();
    object = new CMAPIProp<IMAPIProp>(&support);
    object->AddRef();
  }
  void TearDown() override {
    if (object != nullptr) {
      EXPECT_EQ(object->Release(), 0u);
    }
    EXPECT_EQ(booktest::LiveRoots(), roots) << "MAPI memory left";
    EXPECT_EQ(support.references, 1u);
  }
  SCODE Set(ULONG tag, const char* text, LPSPropProblemArray* problems = nullptr) {
    SPropValue value = {};
    value.ulPropTag = tag;
    value.Value.lpszA = const_cast<char*>(text);
    return object->SetProps(1, &value, problems);
  }
  SCODE SetLong(ULONG tag, LONG number) {
    SPropValue value = {};
    value.ulPropTag = tag;
    value.Value.l = number;
    return object->SetProps(1, &value, nullptr);
  }
  std::vector<ULONG> TagsOf(ULONG count, LPSPropValue values) {
    std::vector<ULONG> tags;
    for (ULONG i = 0; i < count; ++i) tags.push_back(values[i].ulPropTag);
    return tags;
  }

  TestSupport support;
  size_t roots = 0;
  CMAPIProp<IMAPIProp>* object = nullptr;
};

TEST_F(MapiProp, AllPropertiesComeInTheirOrderWithoutDeletedOnes) {
  ASSERT_EQ(Set(PR_DISPLAY_NAME, "Ann"), S_OK);
  ASSERT_EQ(Set(PR_EMAIL_ADDRESS, "ann@x"), S_OK);
  ASSERT_EQ(SetLong(PR_OBJECT_TYPE, 6), S_OK);
  SizedSPropTagArray<1> gone = {1, {PR_EMAIL_ADDRESS}};
  LPSPropProblemArray problems = nullptr;
  ASSERT_EQ(object->DeleteProps(gone.get(), &problems), S_OK);
  EXPECT_EQ(problems, nullptr);
  ULONG count = 0;
  LPSPropValue values = nullptr;
  ASSERT_EQ(object->GetProps(nullptr, &count, &values), S_OK);
  EXPECT_EQ(TagsOf(count, values), (std::vector<ULONG>{PR_DISPLAY_NAME, PR_OBJECT_TYPE}));
  MemoryOf(&support).free(values);
}

TEST_F(MapiProp, AskedTagsFindThePropertyWhateverTheType) {
  ASSERT_EQ(Set(PR_DISPLAY_NAME, "Ann"), S_OK);
  SizedSPropTagArray<2> tags = {2, {CHANGE_PROP_TYPE(PR_DISPLAY_NAME, PT_LONG), PR_COMMENT}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  ASSERT_EQ(object->GetProps(tags.get(), &count, &values), MAPI_W_ERRORS_RETURNED);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(values[0].ulPropTag, PR_DISPLAY_NAME);
  EXPECT_STREQ(values[0].Value.lpszA, "Ann");
  EXPECT_EQ(values[1].ulPropTag, CHANGE_PROP_TYPE(PR_COMMENT, PT_ERROR));
  EXPECT_EQ(values[1].Value.err, MAPI_E_NOT_FOUND);
  MemoryOf(&support).free(values);
}

TEST_F(MapiProp, ValuesThatCannotBeStoredAreProblemsAndChangeNothing) {
  ASSERT_EQ(Set(PR_DISPLAY_NAME, "Ann"), S_OK);
  SPropValue values[2] = {};
  values[0].ulPropTag = CHANGE_PROP_TYPE(PR_DISPLAY_NAME, PT_ERROR);
  values[1].ulPropTag = PROP_TAG(PT_I2, 0x6600);
  LPSPropProblemArray problems = nullptr;
  ASSERT_EQ(object->SetProps(2, values, &problems), S_OK);
  ASSERT_NE(problems, nullptr);
  ASSERT_EQ(problems->cProblem, 2u);
  EXPECT_EQ(problems->aProblem[0].ulIndex, 0u);
  EXPECT_EQ(problems->aProblem[0].scode, MAPI_E_UNEXPECTED_TYPE);
  EXPECT_EQ(problems->aProblem[1].ulIndex, 1u);
  EXPECT_EQ(problems->aProblem[1].scode, MAPI_E_UNEXPECTED_TYPE);
  MemoryOf(&support).free(problems);
  ULONG count = 0;
  LPSPropValue all = nullptr;
  ASSERT_EQ(object->GetProps(nullptr, &count, &all), S_OK);
  ASSERT_EQ(count, 1u);
  EXPECT_STREQ(all[0].Value.lpszA, "Ann");
  MemoryOf(&support).free(all);

  SPropValue one = {};
  EXPECT_EQ(object->SetProps(0, &one, nullptr), MAPI_E_INVALID_PARAMETER);
  EXPECT_EQ(object->SetProps(1, nullptr, nullptr), MAPI_E_INVALID_PARAMETER);
  EXPECT_EQ(object->SetProps(0, nullptr, nullptr), S_OK);
}

TEST_F(MapiProp, DeletingAMissingPropertyIsAProblem) {
  SizedSPropTagArray<1> tags = {1, {PR_COMMENT}};
  LPSPropProblemArray problems = nullptr;
  ASSERT_EQ(object->DeleteProps(tags.get(), &problems), S_OK);
  ASSERT_NE(problems, nullptr);
  ASSERT_EQ(problems->cProblem, 1u);
  EXPECT_EQ(problems->aProblem[0].ulPropTag, PR_COMMENT);
  EXPECT_EQ(problems->aProblem[0].scode, MAPI_E_NOT_FOUND);
  MemoryOf(&support).free(problems);
  EXPECT_EQ(object->DeleteProps(nullptr, &problems), MAPI_E_INVALID_PARAMETER);
}

TEST_F(MapiProp, OnlyIUnknownIsAnswered) {
  void* out = nullptr;
  const IID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  EXPECT_EQ(object->QueryInterface(other, &out), MAPI_E_INTERFACE_NOT_SUPPORTED);
  EXPECT_EQ(out, nullptr);
  ASSERT_EQ(object->QueryInterface(IID_IUnknown, &out), S_OK);
  EXPECT_EQ(out, object);
  EXPECT_EQ(object->Release(), 1u);
}

TEST_F(MapiProp, ElevenPropertiesTakeTwoBlocksThatGoWithTheObject) {
  for (ULONG i = 0; i < 11; ++i) ASSERT_EQ(SetLong(PROP_TAG(PT_LONG, 0x6600 + i), static_cast<LONG>(i)), S_OK);
  ULONG count = 0;
  LPSPropValue values = nullptr;
  ASSERT_EQ(object->GetProps(nullptr, &count, &values), S_OK);
  EXPECT_EQ(count, 11u);
  EXPECT_EQ(values[10].Value.l, 10);
  EXPECT_EQ(booktest::ChainedOf(values), 0u) << "one contiguous array";
  MemoryOf(&support).free(values);
  EXPECT_EQ(booktest::LiveRoots(), roots + 1);  // the object's list: one root with its second block chained
  EXPECT_EQ(object->Release(), 0u);
  object = nullptr;
}

TEST_F(MapiProp, AnAccessorReadsAndWritesOneProperty) {
  {
    CPropAccessor name(object, PROP_ID(PR_DISPLAY_NAME), PT_STRING8, MemoryOf(&support));
    EXPECT_EQ(name.String(), "");
    EXPECT_FALSE(name.valid());
    ASSERT_EQ(name.SetString("Ann"), S_OK);
    EXPECT_EQ(name.String(), "Ann");
    CPropAccessor id(object, PROP_ID(PR_ENTRYID), PT_BINARY, MemoryOf(&support));
    ASSERT_EQ(id.SetBinary("\0\1\2", 3), S_OK);
    EXPECT_EQ(id.Binary(), std::string("\0\1\2", 3));
  }
  ULONG count = 0;
  LPSPropValue values = nullptr;
  ASSERT_EQ(object->GetProps(nullptr, &count, &values), S_OK);
  EXPECT_EQ(count, 0u) << "destroying an accessor deletes its property";
  MemoryOf(&support).free(values);
}

}  // namespace
