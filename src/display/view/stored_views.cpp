/*
 * Copies a view's planar scales, offsets and matrix into floats and back, so a stored and reloaded
 * view agrees only to about seven digits.
 */
#include "display/view/stored_views.h"

namespace display {

StoredView StoredView::Of(const View& view) {
  StoredView s;
  s.scaleX = static_cast<float>(view.scaleX);
  s.scaleY = static_cast<float>(view.scaleY);
  s.offX = static_cast<float>(view.offX);
  s.offY = static_cast<float>(view.offY);
  s.SetMatrix(view.matrix);
  return s;
}

void StoredView::SetMatrix(const Matrix3& m) {
  for (std::size_t i = 0; i < 3; ++i)
    matrix[i] = {static_cast<float>(m[i].x), static_cast<float>(m[i].y),
                 static_cast<float>(m[i].z)};
}

Matrix3 StoredView::Matrix() const {
  Matrix3 m;
  for (std::size_t i = 0; i < 3; ++i) m[i] = {matrix[i][0], matrix[i][1], matrix[i][2]};
  return m;
}

// The window and its centre stay those of the target, so a view loaded into a window of another
// size keeps its scales and is not refitted.
void StoredView::LoadInto(View& view) const {
  view.scaleX = scaleX;
  view.scaleY = scaleY;
  view.offX = offX;
  view.offY = offY;
  view.matrix = Matrix();
}

}  // namespace display
