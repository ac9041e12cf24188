/*
 * Measures how much of the view a picture takes up by running its ordinary redraw with the output
 * switched to measuring. PictureExtent sets the mode, DrawShape then hands each shape to
 * AddShapeToExtent, and the extent grows over all points and label corners.
 */
#include "display/geometry/extent.h"
#include "objects/shape_renderer.h"

namespace objects {
namespace {

// The three placement points of a label and the fourth corner of its box.
std::array<display::Vec3, 4> Corners(const storage::Label& label) {
  const auto& v = label.values;
  const display::Vec3 p1{v[0], v[1], v[2]}, p2{v[3], v[4], v[5]}, p3{v[6], v[7], v[8]};
  return {p1, p2, p3, p2 + p3 - p1};
}

}  // namespace

void ShapeRenderer::AddShapeToExtent() {
  // The extent must start from a real point, not from zero, which might lie outside the picture.
  // An empty shape leaves the start to the next one.
  if (firstPoint_) {
    if (buffer_.PointCount() > 0)
      extent_ = display::ExtentStart(view_, Point(1));
    else if (const auto label = buffer_.GetLabel(1))
      extent_ = display::ExtentStart(view_, Corners(*label)[0]);
    else
      return;
    firstPoint_ = false;
  }
  for (int k = 1; k <= buffer_.PointCount(); ++k) display::ExtentAdd(view_, Point(k), extent_);
  for (int k = 1; k <= buffer_.LabelCount(); ++k)
    if (const auto label = buffer_.GetLabel(k))
      for (const display::Vec3& corner : Corners(*label)) display::ExtentAdd(view_, corner, extent_);
}

display::ViewExtent ShapeRenderer::PictureExtent(const std::function<void()>& redraw) {
  firstPoint_ = true;
  extent_ = {};
  mode_ = OutputMode::kExtent;
  try {
    redraw();
  } catch (...) {
    // An exception must not leave later drawing in measuring mode.
    mode_ = OutputMode::kScreen;
    throw;
  }
  mode_ = OutputMode::kScreen;
  return extent_;
}

}  // namespace objects
