#pragma once
// The program in its main window: start-up, then the main menu until the window is closed.

#include <cstdint>
#include <ostream>
#include <vector>

#include "frame/model/combination.h"
#include "frame/model/variant.h"
#include "platform/clock.h"
#include "platform/program_options.h"

namespace programs {

// options.rest holds the parameters (the model name). The combinations join the model's once it
// is read, each in the place of one of its name. Returns the exit status.
int RunInteractive(const frame::Variant& variant, const platform::ProgramOptions& options,
                   std::int64_t heapBudget, std::ostream& out, std::ostream& err,
                   const std::vector<frame::Combination>& combinations = {});
// The same on the given clock, which every pause of the program waits on.
int RunInteractive(const frame::Variant& variant, const platform::ProgramOptions& options,
                   std::int64_t heapBudget, std::ostream& out, std::ostream& err, platform::Clock& clock,
                   const std::vector<frame::Combination>& combinations = {});

}  // namespace programs
