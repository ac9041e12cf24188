/*
 * A ring buffer: first_ is the oldest code, and new ones go count_ places after it, wrapping
 * round.
 */
#include "display/device/key_queue.h"

namespace display {

void KeyQueue::Queue(std::uint8_t code) {
  if (count_ == kCapacity) {
    // Drops the oldest code, which frees the slot written below.
    first_ = (first_ + 1) % kCapacity;
    --count_;
  }
  codes_[static_cast<std::size_t>((first_ + count_) % kCapacity)] = code;
  ++count_;
}

std::uint8_t KeyQueue::Take() {
  const std::uint8_t code = codes_[static_cast<std::size_t>(first_)];
  first_ = (first_ + 1) % kCapacity;
  --count_;
  return code;
}

}  // namespace display
