#include "display/view/stored_views.h"

namespace display {

StoredView StoredView::Of(const View& view) {
  StoredView s;
  s.scale_x = static_cast<float>(view.scale_x);
  s.scale_y = static_cast<float>(view.scale_y);
  s.off_x = static_cast<float>(view.off_x);
  s.off_y = static_cast<float>(view.off_y);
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

void StoredView::LoadInto(View& view) const {
  view.scale_x = scale_x;
  view.scale_y = scale_y;
  view.off_x = off_x;
  view.off_y = off_y;
  view.matrix = Matrix();
}

}  // namespace display
