#include "stack/value_stack.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using stack::StackError;
using stack::Triple;
using stack::ValueStack;

void PushMany(ValueStack& s, int n) {
  for (int i = 1; i <= n; ++i) s.PushReal(static_cast<float>(i));
}

TEST(ValueStack, PopRealTakesTheValuesOfPush3FromTheTop) {
  ValueStack s;
  s.Push3(1, 2, 3);
  EXPECT_EQ(s.PopReal(), 3);
  EXPECT_EQ(s.PopReal(), 2);
  EXPECT_EQ(s.Pointer(), 1);
}

TEST(ValueStack, Pop3ReturnsItsOwnTripleAboveAValueLeftByAnotherCaller) {
  ValueStack s;
  s.PushReal(9);
  s.Push3(1, 2, 3);
  EXPECT_EQ(s.Pop3(), (Triple{1, 2, 3}));
  EXPECT_EQ(s.Pointer(), 1);
  EXPECT_EQ(s.PopReal(), 9);
}

TEST(ValueStack, HoldsItsWholeCapacity) {
  ValueStack s;
  PushMany(s, ValueStack::kCapacity);
  EXPECT_EQ(s.Pointer(), ValueStack::kCapacity);
  for (int i = ValueStack::kCapacity; i >= 1; --i) ASSERT_EQ(s.PopReal(), static_cast<float>(i));
  EXPECT_EQ(s.Pointer(), 0);
}

struct Fault {
  const char* name;
  int depth;  // values on the stack before the operation
  std::function<void(ValueStack&)> operation;
};

class UnbalancedUse : public ::testing::TestWithParam<Fault> {};

// A push past the top or a pop below position 1 is an error and leaves the stack untouched.
TEST_P(UnbalancedUse, ThrowsAndLeavesTheStackAsItWas) {
  const Fault& f = GetParam();
  ValueStack s;
  PushMany(s, f.depth);
  EXPECT_THROW(f.operation(s), StackError);
  ASSERT_EQ(s.Pointer(), f.depth);
  if (f.depth > 0) {
    EXPECT_EQ(s.PopReal(), static_cast<float>(f.depth));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnbalancedUse,
    ::testing::Values(
        Fault{"PushRealOnAFullStack", ValueStack::kCapacity, [](ValueStack& s) { s.PushReal(0); }},
        Fault{"Push3WithRoomForTwo", ValueStack::kCapacity - 2, [](ValueStack& s) { s.Push3(0, 0, 0); }},
        Fault{"PopRealOnAnEmptyStack", 0, [](ValueStack& s) { s.PopReal(); }},
        Fault{"Pop3WithTwoValues", 2, [](ValueStack& s) { s.Pop3(); }},
        Fault{"RoomForMoreThanTheCapacity", 0,
              [](ValueStack& s) { s.RequireRoom(ValueStack::kCapacity + 1); }},
        Fault{"DepthBeyondThePointer", 5, [](ValueStack& s) { s.RequireDepth(6); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
