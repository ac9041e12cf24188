#pragma once
// Scales that make a model readable at once. With D the largest side of the box around the
// nodes: the largest load or reaction arrow and the largest moment symbol (across) are D/10,
// the largest deformation D/10, the largest ordinate of each diagram D/15, a support post D/40.
// Every value is rounded to 1, 2 or 5 times a power of ten, the nearest in ratio.

#include "frame/app/display_settings.h"
#include "frame/model/frame_model.h"

namespace frame {

// The value of 1, 2 or 5 times a power of ten nearest to `value` (> 0) in ratio.
float NiceScale(double value);

// Sizes every scale the user has not typed to the model, its loads and the results of the
// set shown (both of a set drawn with a second one). A scale with nothing to measure (no loads, no results, no extent) keeps
// its value. Returns whether any scale changed.
bool FitScales(const FrameModel& model, DisplaySettings& settings);

}  // namespace frame
