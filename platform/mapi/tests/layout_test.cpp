// The early layout's structures keep their field order with the platform's own pointer size.
#include <gtest/gtest.h>

#include <cstring>

#include "mapi_early.h"

namespace {

TEST(MapiLayout, PropertyValueHoldsTagThenEightByteAlignedValue) {
  EXPECT_EQ(offsetof(SPropValue, ulPropTag), 0u);
  EXPECT_EQ(offsetof(SPropValue, Value), 8u);
  // SBinary sets the size of the value: a count padded to pointer size and a pointer, so 8 + 8 =
  // 16 bytes in all with four-byte pointers and 8 + 16 = 24 with eight-byte ones.
  EXPECT_EQ(sizeof(SPropValue), 8 + sizeof(SBinary));
  EXPECT_EQ(offsetof(SBinary, lpb), sizeof(void*));
}

TEST(MapiLayout, RowAndAddressEntryHaveNoLeadingPad) {
  EXPECT_EQ(offsetof(SRow, cValues), 0u);
  EXPECT_EQ(offsetof(SRow, lpProps), sizeof(void*));
  // The count lies at 4 here but at 0 in SRow, so neither structure can be read through a pointer
  // to the other.
  EXPECT_EQ(offsetof(ADRENTRY, cValues), 4u);
  EXPECT_EQ(offsetof(ADRENTRY, rgPropVals), 8u);
  EXPECT_EQ(offsetof(ADRLISTCOMP, aEntries), 8u);
  EXPECT_EQ(sizeof(SSortOrder), 8u);
  EXPECT_EQ(offsetof(SSortOrderSet, aSort), 4u);
  EXPECT_EQ(sizeof(SPropProblem), 12u);
}

TEST(MapiLayout, TableNotificationFollowsTheEventType) {
  NOTIFICATION n{};
  auto at = [&](const void* field) {
    return static_cast<size_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(&n));
  };
  // The union is aligned for the pointers in it. With eight-byte pointers the four-byte event type
  // is followed by four bytes of padding, which puts propIndex at 16, propPrior at 40 and row at
  // 64.
  const size_t union_at = alignof(void*) > 4 ? 8 : 4;
  EXPECT_EQ(at(&n.info.tab.ulTableEvent), union_at);
  EXPECT_EQ(at(&n.info.tab.hResult), union_at + 4);
  EXPECT_EQ(at(&n.info.tab.propIndex), union_at + 8);
  EXPECT_EQ(at(&n.info.tab.propPrior), union_at + 8 + sizeof(SPropValue));
  EXPECT_EQ(at(&n.info.tab.row), union_at + 8 + 2 * sizeof(SPropValue));
}

TEST(MapiLayout, TagMacrosSplitIdentifierAndType) {
  EXPECT_EQ(PROP_ID(PR_ENTRYID), 0x0FFFu);
  EXPECT_EQ(PROP_TYPE(PR_REPLY_RECIPIENT_ENTRIES), static_cast<ULONG>(PT_MV_BINARY));
  // The identifier is the upper 16 bits and the type the lower 16, so only the lower half of the
  // subject's tag changes.
  EXPECT_EQ(CHANGE_PROP_TYPE(PR_SUBJECT, PT_ERROR), 0x0037000Au);
  EXPECT_EQ(PROP_TAG(PT_LONG, 0x3706), static_cast<ULONG>(PR_ATTACH_NUM));
}

TEST(MapiLayout, StatusSeverity) {
  EXPECT_TRUE(MapiFailed(MAPI_E_NOT_FOUND));
  // A warning counts as success here; a caller that cares about partial results has to compare the
  // code itself.
  EXPECT_FALSE(MapiFailed(MAPI_W_ERRORS_RETURNED));
  EXPECT_FALSE(MapiFailed(S_OK));
  EXPECT_EQ(GetScode(ResultFromScode(MAPI_E_COLLISION)), MAPI_E_COLLISION);
}

}  // namespace

namespace {

// Under the Itanium C++ ABI (g++ and clang, also for mingw) a pointer to a virtual member function holds
// 1 + the byte offset of its slot in the virtual table.
template <typename Method>
size_t SlotOf(Method method) {
  struct Raw {
    ptrdiff_t ptr;
    ptrdiff_t adj;
  } raw;
  static_assert(sizeof(method) == sizeof(raw), "pointer to member of two words");
  // The bytes are copied because a pointer to member cannot be cast to an integer.
  memcpy(&raw, &method, sizeof(raw));
  // Slot 5 with eight-byte pointers is stored as 41, and (41 - 1) / 8 gives 5. For a method that
  // is not virtual the word is a code address and the result means nothing.
  return static_cast<size_t>(raw.ptr - 1) / sizeof(void*);
}

// Slots count from 0 and include the three of IUnknown and those of base interfaces, so the
// folder's own methods start at 19, after Slot18. Callers built separately call by position:
// inserting or reordering a virtual method shifts the later ones and makes them call the wrong
// method.
TEST(MapiLayout, InterfaceSlotsStandWhereCallersExpectThem) {
  struct Case {
    size_t slot;
    size_t expected;
  } cases[] = {
      {SlotOf(&IMAPIProp::GetProps), 5},
      {SlotOf(&IMAPIProp::DeleteProps), 9},
      {SlotOf(&IMAPIProp::Slot18), 18},
      {SlotOf(&IMAPIFolder::GetContentsTable), 19},
      {SlotOf(&IMAPIFolder::OpenEntry), 21},
      {SlotOf(&IMAPIFolder::DeleteFolder), 27},
      {SlotOf(&IMAPIFolder::SaveContentsSort), 32},
      {SlotOf(&IABContainer::DeleteEntries), 23},
      {SlotOf(&IMessage::SubmitMessage), 25},
      {SlotOf(&IMessage::SetReadFlag), 27},
      {SlotOf(&IMsgStore::CompareEntryIDs), 20},
      {SlotOf(&IMsgStore::GetReceiveFolder), 23},
      {SlotOf(&IMsgStore::GetOutgoingQueue), 24},
      {SlotOf(&IAddrBook::ResolveName), 23},
      {SlotOf(&IAddrBook::Address), 24},
      {SlotOf(&IMAPITable::RegisterNotification), 4},
      {SlotOf(&IMAPITable::QueryRows), 18},
      {SlotOf(&IMAPITable::Abort), 19},
      {SlotOf(&IMAPISession::OpenProfileSection), 7},
      {SlotOf(&IMAPISession::Logoff), 16},
      {SlotOf(&IXPSupport::OpenProfileSection), 8},
      {SlotOf(&IXPSupport::GetFinalRoutine), 10},
      {SlotOf(&IXPSupport::SpoolerYield), 23},
      {SlotOf(&IXPSupport::OpenAddressBook), 43},
      {SlotOf(&IABSupport::Subscribe), 4},
      {SlotOf(&IABSupport::MakeInvalid), 12},
      {SlotOf(&IABSupport::SetProviderUID), 26},
  };
  // A failure gives the position in the list, counted from 0: case 3 is
  // IMAPIFolder::GetContentsTable.
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    EXPECT_EQ(cases[i].slot, cases[i].expected) << "case " << i;
}

}  // namespace
