#pragma once
// The internal forces of a bar as computed, before they are rounded into the model's table.

#include "frame/model/frame_model.h"

namespace solver {

struct BarForceValues {
  long double n = 0, qy = 0, qz = 0, my = 0, mz = 0, mk = 0;

  frame::BarResult Rounded() const {
    return {static_cast<float>(n),  static_cast<float>(qy), static_cast<float>(qz),
            static_cast<float>(my), static_cast<float>(mz), static_cast<float>(mk)};
  }
};

}  // namespace solver
