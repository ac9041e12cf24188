// Writes a one-pixel PNG named on the command line through the module it loads, or prints why
// the module cannot be had.
#include <iostream>

#include "platform/media_module.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  try {
    platform::Media().writePng(platform::Framebuffer(1, 1, platform::MakeRgb(1, 2, 3)), argv[1]);
  } catch (const platform::MediaModuleMissing& missing) {
    std::cout << missing.what() << '\n';
    return 1;
  }
  return 0;
}
