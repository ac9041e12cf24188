#pragma once
// The main window a program gets from its command line, and the end of its run.

#include <memory>
#include <ostream>

#include "platform/program_end.h"
#include "platform/program_options.h"
#include "platform/window.h"

namespace platform {

// --headless gives the headless window, otherwise the SDL window; --keys feeds either from a
// key script. Throws base::FileError for a bad script, MediaModuleMissing when the window's
// module cannot be loaded and std::runtime_error when no display can be opened. messages
// receives failed screenshots of the script.
std::unique_ptr<Window> OpenProgramWindow(const ProgramOptions& options, std::ostream& messages);

// Writes the --screenshot picture, reports why a run that did not end normally ended, and
// gives the exit status.
int FinishRun(const ProgramEnd& end, Window& window, const ProgramOptions& options,
              std::ostream& errors);

}  // namespace platform
