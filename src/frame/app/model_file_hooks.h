#pragma once
// The File menu's model operations: the model file written and read for the frame model.

#include "exchange/file_menu.h"
#include "frame/model/frame_model.h"

namespace frame {

// The menu's title must be the model's.
void InstallModelFileHooks(exchange::FileMenu& menu, FrameModel& model);

}  // namespace frame
