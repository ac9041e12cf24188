#pragma once
// The File menu's model operations: the model file written and read for the frame model.

#include <functional>

#include "exchange/file_menu.h"
#include "frame/app/saved_model_text.h"
#include "frame/model/frame_model.h"

namespace frame {

// The menu's title must be the model's. Every read and write is remembered in `saved`, which
// also tells the menu whether the model has unsaved changes. after_read: what follows a model
// read whole (the display made ready for it).
void InstallModelFileHooks(exchange::FileMenu& menu, FrameModel& model, SavedModelText& saved,
                           std::function<void()> afterRead);

}  // namespace frame
