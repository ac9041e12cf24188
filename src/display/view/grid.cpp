// The aids drawn over the picture on the working plane: the grid points and the plane frame.

#include <algorithm>
#include <array>
#include <cmath>

#include "display/view/cursor.h"
#include "display/view/views.h"
#include "display/view/xor_pen.h"

namespace display {
namespace {

// Grid points closer than this many pixels are not drawn.
constexpr double kDensestGrid = 4;
constexpr double kGridMargin = 1.2;
constexpr int kMostColumns = 80;
constexpr double kFrameRatio = 0.707;

}  // namespace

void Cursor::DrawGrid(int colour) {
  const View& view = views_.Current();
  const double g = gridStep_;
  if (!gridOn_ || !(kDensestGrid * view.scaleX < g)) return;
  const int width = view.window.width;
  const int height = view.window.height;
  const int nx = NearestInt(width * view.scaleX / g * kGridMargin);
  const int ny = NearestInt(height * view.scaleY / g * kGridMargin);
  // As many rows as a window of this shape has columns, at most; more only comes of a pixel
  // aspect far from square, and would take ages to draw.
  const int mostRows = kMostColumns * std::max(1, (height + width - 1) / std::max(width, 1));
  if (nx > kMostColumns || ny > mostRows) return;

  const Vec3 centre = plane_.ScreenToPlane(view, width / 2, height / 2, 0);
  const double x0 = (std::round(centre.x / g) - nx / 2) * g;
  const double y0 = (std::round(centre.y / g) - ny / 2) * g;
  device_.SetXorMode(colour != 0);
  for (int i = 1; i <= nx; ++i) {
    for (int j = 1; j <= ny; ++j) {
      const Pixel p = view.Project(plane_.PlaneToWorld({x0 + i * g, y0 + j * g, 0}));
      device_.PlotPixel(ToDeviceCoordinate(p.x), ToDeviceCoordinate(p.y), colour);
    }
    if (device_.KeyWaiting()) break;
  }
  device_.SetXorMode(false);
}

void Cursor::DrawPlaneFrame() {
  if (!frameOn_) return;
  const double x = views_.Current().WindowWorldWidth() / 8;
  const double y = kFrameRatio * x;
  const std::array<Pixel, 4> corners = {PlanePixel({x, y, 0}), PlanePixel({x, -y, 0}),
                                        PlanePixel({-x, -y, 0}), PlanePixel({-x, y, 0})};
  const XorPen pen(device_, false);
  DrawClosedOutline(device_, corners);
}

}  // namespace display
