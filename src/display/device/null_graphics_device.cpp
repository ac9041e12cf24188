/*
 * Ends the run by throwing ProgramEnd with the status for success, instead of returning.
 */
#include "display/device/null_graphics_device.h"

#include "base/exit_status.h"
#include "platform/program_end.h"

namespace display {

void NullGraphicsDevice::Terminate() {
  throw platform::ProgramEnd(base::exit_status::kDone, "the program was closed");
}

}  // namespace display
