#include "display/device/null_graphics_device.h"

#include "platform/program_end.h"

namespace display {

void NullGraphicsDevice::Terminate() {
  throw platform::ProgramEnd(platform::kExitNormal, "the program was closed");
}

}  // namespace display
