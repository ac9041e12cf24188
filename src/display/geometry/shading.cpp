#include "display/geometry/shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/view/device_coordinate.h"
#include "display/geometry/vector_ops.h"

namespace display {
namespace {

// The weights of the viewing depth and of the two screen axes in the brightness.
constexpr double kDepthLight = 0.9;
constexpr double kSideLight = 0.3;

// A point of a row in whole pixels, with its depth.
struct RowPoint {
  long long x, depth;
};

// The point at row y on the edge from a to b, truncating; an edge without height is taken as
// one row high.
RowPoint OnEdge(const Pixel3& a, const Pixel3& b, long long y) {
  const long long height = b.y != a.y ? static_cast<long long>(b.y) - a.y : 1;
  const long long down = y - a.y;
  return {a.x + down * (static_cast<long long>(b.x) - a.x) / height,
          a.depth + down * (static_cast<long long>(b.depth) - a.depth) / height};
}

// The row from lo to hi, widened to the vertices that lie on it: the interpolation alone would
// leave out a horizontal edge but for its first pixel.
class Row {
 public:
  Row(RowPoint a, RowPoint b) : lo_(a.x <= b.x ? a : b), hi_(a.x <= b.x ? b : a) {}

  void Cover(const Pixel3& vertex, long long y) {
    if (vertex.y != y) return;
    if (vertex.x < lo_.x) lo_ = {vertex.x, vertex.depth};
    if (vertex.x > hi_.x) hi_ = {vertex.x, vertex.depth};
  }

  void Draw(GraphicsDevice& device, int colour, long long y) const {
    if (hi_.x < 0) return;
    // A line entering from the left loses its pixel on the viewport's edge; start on it.
    const RowPoint lo = lo_.x < 0 ? RowPoint{0, lo_.depth} : lo_;
    const std::int16_t row = ToDeviceCoordinate(y), x1 = ToDeviceCoordinate(lo.x), x2 = ToDeviceCoordinate(hi_.x);
    const int d1 = static_cast<int>(lo.depth), d2 = static_cast<int>(hi_.depth);
    device.Line3(x1, row, d1, x2, row, d2);
    device.PlotPixel3(x1, row, d1, colour);
    device.PlotPixel3(x2, row, d2, colour);
  }

 private:
  RowPoint lo_, hi_;
};

double Length2(const Vec3& v) { return Dot(v, v); }

}  // namespace

int ShadeColour(const View& view, const ShadingParameters& shading, const Vec3& normal) {
  const Vec3 n = view.ViewCoordinates(normal);
  const double f = kDepthLight * n.z + kSideLight * n.x + kSideLight * n.y;
  const long shade = std::labs(std::lround(shading.shadeRange * std::fabs(f)));
  return static_cast<int>(shade) + shading.rampOffset + shading.rampLength * shading.ramp + 1;
}

void ShadedTriangle(GraphicsDevice& device, const View& view, const Vec3& p1, const Vec3& p2,
                    const Vec3& p3) {
  const int colour = ShadeColour(view, device.Shading(), UnitCross(p2 - p1, p3 - p1).direction);
  device.SetColour(colour);
  std::array<Pixel3, 3> v = {view.Project3(p1), view.Project3(p2), view.Project3(p3)};
  std::stable_sort(v.begin(), v.end(), [](const Pixel3& a, const Pixel3& b) { return a.y < b.y; });
  const Pixel3 &top = v[0], &middle = v[1], &bottom = v[2];
  // Rows outside the client area cannot show; the edges are still followed from their ends.
  const long long first = std::max<long long>(top.y, 0);
  const long long last = std::min<long long>(bottom.y, device.ClientHeight() - 1LL);
  for (long long y = first; y <= std::min<long long>(middle.y, last); ++y) {
    Row row(OnEdge(top, middle, y), OnEdge(top, bottom, y));
    row.Cover(middle, y);
    row.Cover(bottom, y);
    row.Draw(device, colour, y);
  }
  for (long long y = std::max<long long>(middle.y + 1LL, first); y <= last; ++y)
    Row(OnEdge(middle, bottom, y), OnEdge(top, bottom, y)).Draw(device, colour, y);
}

std::array<Triangle, 2> SplitQuad(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  if (Length2(p4 - p2) > Length2(p3 - p1)) return {{{p1, p2, p3}, {p1, p3, p4}}};
  return {{{p1, p2, p4}, {p2, p3, p4}}};
}

void ShadedQuad(GraphicsDevice& device, const View& view, const Vec3& p1, const Vec3& p2,
                const Vec3& p3, const Vec3& p4) {
  for (const Triangle& t : SplitQuad(p1, p2, p3, p4)) ShadedTriangle(device, view, t[0], t[1], t[2]);
}

}  // namespace display
