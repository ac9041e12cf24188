#include "objects/run_pen.h"

namespace objects {

RunPen::RunPen(display::GraphicsDevice& device, ShapeRenderer& renderer) : device_(device), renderer_(renderer) {
  renderer_.keep_line_style = true;
}

RunPen::~RunPen() {
  renderer_.keep_line_style = false;
  if (style_ == Style::kDashed) device_.SetLineStyle(false, 0, 1);
  device_.SetColour(15);
  device_.Shading().ramp = 0;
}

void RunPen::Set(const Attributes& a) {
  device_.Shading().ramp = ShadingRamp(a.colour);
  if (device_.CurrentColour() != a.colour) device_.SetColour(a.colour);
  const bool dashed = a.colour < kFirstSolidColour;
  if (dashed && style_ != Style::kDashed) {
    device_.SetLineStyle(true, 0, 1);
    style_ = Style::kDashed;
  } else if (!dashed && style_ == Style::kDashed) {
    device_.SetLineStyle(false, 0, 1);
    style_ = Style::kSolid;
  }
}

void RunPen::Drawn(bool labels) {
  // Only the screen's drawing resets the style; the extent draws nothing.
  if (renderer_.Mode() == OutputMode::kExtent) return;
  if (labels) {
    style_ = Style::kSolid;
  } else if (style_ == Style::kAsFound) {
    device_.SetLineStyle(false, 0, 1);
    style_ = Style::kSolid;
  }
}

}  // namespace objects
