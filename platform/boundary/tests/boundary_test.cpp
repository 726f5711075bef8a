// The handler's status for what may be thrown, and the thrown objects it deletes.
#include "boundary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Thrown final : public boundary::ThrownObject {
 public:
  Thrown(bool outOfMemory, int* discarded) : outOfMemory_(outOfMemory), discarded_(discarded) {}
  bool OutOfMemory() const override { return outOfMemory_; }
  void Discard() override {
    ++*discarded_;
    delete this;
  }

 private:
  bool outOfMemory_;
  int* discarded_;
};

template <typename Throw>
SCODE StatusOf(Throw raise) try {
  raise();
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

TEST(Boundary, GivesTheStatusOfWhatWasThrown) {
  EXPECT_EQ(StatusOf([] { throw std::bad_alloc(); }), MAPI_E_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(StatusOf([] { throw std::runtime_error("x"); }), MAPI_E_CALL_FAILED);
  EXPECT_EQ(StatusOf([] { throw 3; }), MAPI_E_CALL_FAILED);
}

TEST(Boundary, DeletesAnObjectThrownByPointer) {
  int discarded = 0;
  EXPECT_EQ(StatusOf([&] { throw new Thrown(true, &discarded); }), MAPI_E_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(StatusOf([&] { throw new Thrown(false, &discarded); }), MAPI_E_CALL_FAILED);
  EXPECT_EQ(discarded, 2);
}

}  // namespace
