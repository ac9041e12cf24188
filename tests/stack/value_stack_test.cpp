/*
 * Checks a bounded last-in first-out stack of float values through its public calls. Plain tests
 * fix the order in which Push3, Pop3 and PopReal give values back and fill the stack to kCapacity.
 * The faults share one parameterised test: a row sets the starting depth, runs one operation that
 * must throw StackError, and the test then compares pointer and top value with the state before
 * it.
 */
#include "stack/value_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using stack::StackError;
using stack::Triple;
using stack::ValueStack;

// Position i receives the value i, so the top value equals the pointer afterwards. The fault test
// relies on this to recognise an untouched top.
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

// The name becomes the suffix of the generated test name, so it must be unique and hold only
// letters, digits or underscores.
struct Fault {
  const char* name;
  int depth;  // values on the stack before the operation
  std::function<void(ValueStack&)> operation;
  const char* message;  // the start of the error's text
};

constexpr const char* kOverflow = "переполнение стека значений: ";
constexpr const char* kUnderflow = "стек значений исчерпан: ";

class UnbalancedUse : public ::testing::TestWithParam<Fault> {};

// A push past the top or a pop below position 1 is an error and leaves the stack untouched.
TEST_P(UnbalancedUse, ThrowsAndLeavesTheStackAsItWas) {
  const Fault& f = GetParam();
  ValueStack s;
  PushMany(s, f.depth);
  try {
    f.operation(s);
    // Records a failure without leaving the test, so the state checks below still run.
    ADD_FAILURE() << "no error";
  } catch (const StackError& e) {
    // Only as many bytes as f.message has are compared, so a row may give the common prefix or,
    // like the last one, the text with its numbers.
    EXPECT_EQ(std::string(e.what()).substr(0, std::string(f.message).size()), f.message) << e.what();
  }
  ASSERT_EQ(s.Pointer(), f.depth);
  if (f.depth > 0) {
    EXPECT_EQ(s.PopReal(), static_cast<float>(f.depth));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnbalancedUse,
    ::testing::Values(
        Fault{"PushRealOnAFullStack", ValueStack::kCapacity, [](ValueStack& s) { s.PushReal(0); }, kOverflow},
        Fault{"Push3WithRoomForTwo", ValueStack::kCapacity - 2, [](ValueStack& s) { s.Push3(0, 0, 0); }, kOverflow},
        Fault{"PopRealOnAnEmptyStack", 0, [](ValueStack& s) { s.PopReal(); }, kUnderflow},
        Fault{"Pop3WithTwoValues", 2, [](ValueStack& s) { s.Pop3(); }, kUnderflow},
        Fault{"RoomForMoreThanTheCapacity", 0,
              [](ValueStack& s) { s.RequireRoom(ValueStack::kCapacity + 1); }, kOverflow},
        Fault{"DepthBeyondThePointer", 5, [](ValueStack& s) { s.RequireDepth(6); },
              "стек значений исчерпан: запрошено 6 знач., в стеке 5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
