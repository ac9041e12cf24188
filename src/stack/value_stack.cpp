/*
 * A bounded stack where pointer_ is both the count of values held and the index of the next free
 * slot; the checks throw before it moves.
 */
#include "stack/value_stack.h"

namespace stack {

void ValueStack::RequireRoom(std::int32_t n) const {
  // Subtracting avoids overflow for a large n. At pointer_ = 4094, two values fit and three throw.
  if (n > kCapacity - pointer_)
    throw StackError("переполнение стека значений: " + std::to_string(n) + " знач. не помещаются выше позиции " +
                     std::to_string(pointer_) + " из " + std::to_string(kCapacity));
}

void ValueStack::RequireDepth(std::int32_t n) const {
  if (n > pointer_)
    throw StackError("стек значений исчерпан: запрошено " + std::to_string(n) + " знач., в стеке " +
                     std::to_string(pointer_));
}

void ValueStack::PushReal(float x) {
  RequireRoom(1);
  values_[static_cast<std::size_t>(pointer_)] = x;
  ++pointer_;
}

float ValueStack::PopReal() {
  RequireDepth(1);
  --pointer_;
  return values_[static_cast<std::size_t>(pointer_)];
}

void ValueStack::Push3(float x, float y, float z) {
  // Without this check, a nearly full stack would keep one or two of the values.
  RequireRoom(3);
  PushReal(x);
  PushReal(y);
  PushReal(z);
}

Triple ValueStack::Pop3() {
  RequireDepth(3);
  Triple t;
  t.z = PopReal();
  t.y = PopReal();
  t.x = PopReal();
  return t;
}

}  // namespace stack
