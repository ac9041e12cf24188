#pragma once
// The node that moves most: for the summary of a calculation on the screen and in the batch.

#include <span>

#include "frame/model/frame_model.h"

namespace solver {

struct LargestDisplacement {
  int node = 0;  // 0 when the model has no nodes
  double value = 0;
};

// The node whose translation is largest in length, from the displacements by equation - 1.
LargestDisplacement LargestTranslation(const frame::FrameModel& model, std::span<const double> displacement);

}  // namespace solver
