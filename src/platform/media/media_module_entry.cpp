// The one symbol the module shows to the program that loads it.
#include "platform/media/media_table.h"

extern "C" __attribute__((visibility("default"))) const platform::MediaModule* frame_media_module() {
  return &platform::MediaTable();
}
