#pragma once
// The shared stack of single-precision reals through which importers, object kinds and the
// paged array hand record values to each other. Values a caller leaves stay for the next one.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace stack {

struct Triple {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Triple&, const Triple&) = default;
};

// An unbalanced push or pop: a fault of the caller, reported up to the menu loop instead of
// touching memory outside the stack. The stack is left as it was before the failing operation.
class StackError : public std::runtime_error {
 public:
  explicit StackError(const std::string& what) : std::runtime_error(what) {}
};

class ValueStack {
 public:
  // Room for the largest record pushed at once: a polyline of 911 nodes is 2734 values.
  static constexpr std::int16_t kCapacity = 4096;

  void PushReal(float x);
  float PopReal();
  void Push3(float x, float y, float z);
  Triple Pop3();  // pops z, then y, then x: the triple of the matching Push3

  // Position of the top value; 0 when empty.
  std::int16_t Pointer() const { return pointer_; }

  // Throw StackError unless n more values fit / at least n values are on the stack, so that a
  // multi-value operation fails before it changes anything.
  void RequireRoom(std::int32_t n) const;
  void RequireDepth(std::int32_t n) const;

 private:
  std::array<float, kCapacity> values_{};  // position p is values_[p - 1]
  std::int16_t pointer_ = 0;
};

}  // namespace stack
