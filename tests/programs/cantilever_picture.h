#pragma once
// A frame whose diagrams a start scale would hide, and the measure of how far they are drawn
// from it in a picture.

#include <filesystem>

#include "platform/framebuffer.h"

namespace programs::testing {

// A steel cantilever in kN and cm, 600 long along X, fixed at the origin, pulled along by
// 10 kN and down by 20 kN at its tip: at the start scales its diagrams would lie within a few
// pixels of the bar. Written as a plane frame model file.
void WriteCantilever(const std::filesystem::path& file);

// How far in pixels the colour reaches from the bar in the middle fifth of the drawing's width,
// where only the cantilever, its diagrams and its deformed shape are drawn; the bar is the row
// with the most pixels of the scheme's colour there.
int ReachFromTheBar(const platform::Framebuffer& picture, int colour);

}  // namespace programs::testing
