#pragma once
// The modulus of an element's material.

#include <cstddef>

#include "frame/model/frame_model.h"

namespace solver {

// E / G, the same for every material.
inline constexpr long double kShearRatio = 2.6L;

// Material 0 counts as material 1, as the calculation stores it; a number beyond the table has
// no modulus.
inline long double ModulusOf(const frame::FrameModel& model, int material) {
  if (material == 0) material = 1;
  if (material < 1 || static_cast<std::size_t>(material) > model.moduli.size()) return 0;
  return model.modulus(material);
}

}  // namespace solver
