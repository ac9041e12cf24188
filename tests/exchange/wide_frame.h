#pragma once
// A plane frame 300 units across and 100 up: at scale 1 its picture needs two sheets across.

#include "frame/model/frame_model.h"

namespace exchange::testing {

frame::FrameModel WideFrame();

}  // namespace exchange::testing
