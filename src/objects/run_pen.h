#pragma once
// The pen objects are drawn in: a shading ramp and a colour from the object's colour, dashed
// lines for the dark colours. A redraw sets it on the device only where the next object needs
// another pen, so a run of objects in one colour sets it once.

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
  // Solid lines, colour 15 and ramp 0, as after any object drawn on its own.
  ~RunPen();
  RunPen(const RunPen&) = delete;
  RunPen& operator=(const RunPen&) = delete;

  // Before an object is generated, which takes the colour for its shape.
  void Set(const Attributes& a);
  // After it is drawn; labels leave the lines solid.
  void Drawn(bool labels);

 private:
  // The style before the first object is kept for it, as the renderer leaves it.
  enum class Style { kAsFound, kSolid, kDashed };

  display::GraphicsDevice& device_;
  ShapeRenderer& renderer_;
  Style style_ = Style::kAsFound;
};

}  // namespace objects
