#pragma once
// The codes typed and clicked but not yet read: at most 64, the newest kept when it overflows.

#include <array>
#include <cstdint>

namespace display {

class KeyQueue {
 public:
  static constexpr int kCapacity = 64;

  // When full, the oldest code makes room.
  void Queue(std::uint8_t code);
  bool empty() const { return count_ == 0; }
  int size() const { return count_; }
  // The oldest code; the queue must not be empty.
  std::uint8_t Take();

 private:
  std::array<std::uint8_t, kCapacity> codes_{};
  int first_ = 0;
  int count_ = 0;
};

}  // namespace display
