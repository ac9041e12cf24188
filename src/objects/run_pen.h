#pragma once
// The pen objects are drawn in: a shading ramp and a colour from the object's colour, dashed
// lines for the dark colours. A redraw sets it on the device only where the next object needs
// another pen, so a run of objects in one colour sets it once. What is in effect is read from
// the device each time, so that a redraw run inside a key poll (a paint) leaves nothing stale.

#include "display/device/graphics_device.h"
#include "objects/object_record.h"
#include "objects/shape_renderer.h"

namespace objects {

inline constexpr int kFirstSolidColour = 8;
inline int ShadingRamp(int colour) { return (colour + 6) % 7; }

class RunPen {
 public:
  // While the pen lives the renderer keeps the line style across shapes without labels.
  RunPen(display::GraphicsDevice& device, ShapeRenderer& renderer);
  // Solid lines once anything was drawn, colour 15 and ramp 0, as after an object drawn alone.
  ~RunPen();
  RunPen(const RunPen&) = delete;
  RunPen& operator=(const RunPen&) = delete;

  // Before an object is generated, which takes the colour for its shape.
  void Set(const Attributes& a);

 private:
  display::GraphicsDevice& device_;
  ShapeRenderer& renderer_;
  bool kept_;          // the renderer's setting before
  bool first_ = true;  // the first object takes the line style as it finds it
};

}  // namespace objects
