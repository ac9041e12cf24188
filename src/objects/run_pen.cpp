#include "objects/run_pen.h"

namespace objects {

RunPen::RunPen(display::GraphicsDevice& device, ShapeRenderer& renderer)
    : device_(device), renderer_(renderer), kept_(renderer.keepLineStyle) {
  renderer_.keepLineStyle = true;
}

RunPen::~RunPen() {
  renderer_.keepLineStyle = kept_;
  if (!first_ && device_.LineDashed()) device_.SetLineStyle(false, 0, 1);
  device_.SetColour(15);
  device_.Shading().ramp = 0;
}

void RunPen::Set(const Attributes& a) {
  device_.Shading().ramp = ShadingRamp(a.colour);
  if (device_.CurrentColour() != a.colour) device_.SetColour(a.colour);
  // Dashes left by the object before are taken off; those found before the first are kept
  // for it, as each object drawn alone leaves solid lines behind it.
  const bool dashed = a.colour < kFirstSolidColour;
  if (dashed != device_.LineDashed() && (dashed || !first_)) device_.SetLineStyle(dashed, 0, 1);
  first_ = false;
}

}  // namespace objects
