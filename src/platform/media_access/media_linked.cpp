// The parts linked into the executable itself: every executable but the two programs.
#include "platform/media/media_table.h"

namespace platform {

const MediaModule& Media() { return MediaTable(); }

}  // namespace platform
