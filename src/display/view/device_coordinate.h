#pragma once
// Pixel coordinates held in the 16-bit range of the device operations: a point far outside the
// window stays far outside instead of wrapping round into it.

#include <algorithm>
#include <cstdint>

namespace display {

constexpr std::int16_t ToDeviceCoordinate(long long v) {
  return static_cast<std::int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}

}  // namespace display
