#include "stack/value_stack.h"

namespace stack {

void ValueStack::RequireRoom(std::int32_t n) const {
  if (n > kCapacity - pointer_)
    throw StackError("value stack overflow: " + std::to_string(n) + " values do not fit above position " +
                     std::to_string(pointer_) + " of " + std::to_string(kCapacity));
}

void ValueStack::RequireDepth(std::int32_t n) const {
  if (n > pointer_)
    throw StackError("value stack underflow: " + std::to_string(n) + " values asked for, " +
                     std::to_string(pointer_) + " on the stack");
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
