#pragma once
// What keeps a standalone calculation from writing results that are not results: a support
// that the calculation had to ignore, and a value that is not a finite number.

#include <optional>
#include <string>

#include "frame/model/frame_model.h"

namespace programs {

// Whether some support names an equation outside the model's; the calculation reports each
// one and goes on without it.
bool HasIgnoredSupport(const frame::FrameModel& model);

// The first displacement, reaction or bar force in the model's tables that is not a finite
// number, named in UTF-8 ("перемещение UY узла 3"); empty when every one is finite.
std::optional<std::string> FirstNonFiniteResult(const frame::FrameModel& model);

}  // namespace programs
