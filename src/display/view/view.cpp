#include "display/view/view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace display {
namespace {

// Far beyond any window, yet safe to add and subtract in int.
constexpr double kPixelLimit = 1e9;
constexpr double kZoom = 1.5;
constexpr double kSmallestScale = 1e-5;
// The room FitRectangle leaves around the rectangle, in pixels.
constexpr int kFitAllowance = 7;

}  // namespace

int NearestInt(double value) {
  if (!(value > -kPixelLimit)) return static_cast<int>(-kPixelLimit);  // NaN too
  if (!(value < kPixelLimit)) return static_cast<int>(kPixelLimit);
  return static_cast<int>(std::lround(value));
}

void DrawLine(GraphicsDevice& device, const Pixel& from, const Pixel& to) {
  device.Line(ToDeviceCoordinate(from.x), ToDeviceCoordinate(from.y), ToDeviceCoordinate(to.x),
              ToDeviceCoordinate(to.y));
}

void DrawClosedOutline(GraphicsDevice& device, std::span<const Pixel> corners) {
  if (corners.empty()) return;
  const auto x = [](const Pixel& p) { return ToDeviceCoordinate(p.x); };
  const auto y = [](const Pixel& p) { return ToDeviceCoordinate(p.y); };
  device.MoveTo(x(corners.front()), y(corners.front()));
  for (const Pixel& c : corners.subspan(1)) device.LineTo(x(c), y(c));
  // The closing side is a body only: its end points are drawn already.
  DrawLine(device, corners.back(), corners.front());
}

double PixelAspect(int clientWidth, int clientHeight) {
  return (172.0 / std::max(clientWidth, 1)) / (130.0 / std::max(clientHeight, 1));
}

Pixel View::ProjectPlanar(double u, double v) const {
  return {NearestInt((u - offX) / scaleX) + centreX,
          centreY - NearestInt((v - offY) / scaleY)};
}

PlanarPoint View::UnprojectPlanar(int sx, int sy) const {
  return {(sx - centreX) * scaleX + offX, offY - (sy - centreY) * scaleY};
}

Pixel View::Project(const Vec3& world) const {
  const Vec3 p = ViewCoordinates(world);
  return ProjectPlanar(p.x, p.y);
}

Pixel3 View::Project3(const Vec3& world) const {
  const Vec3 p = ViewCoordinates(world);
  const Pixel s = ProjectPlanar(p.x, p.y);
  return {s.x, s.y, NearestInt((p.z - offZ) / scaleZ) + centreZ};
}

bool View::InWindow(const Pixel& p) const {
  return p.x >= 0 && p.x <= window.width && p.y >= 0 && p.y <= window.height;
}

ViewExtent WithMargin(const ViewExtent& e) {
  const double margin = std::max(e.umax - e.umin, e.vmax - e.vmin) / 40;
  if (!(margin > 0)) return e;
  return {e.umin - margin, e.vmin - margin, e.umax + margin, e.vmax + margin};
}

void View::FitRectangle(const ViewExtent& e) {
  const double a = (e.umax - e.umin) / (window.width - kFitAllowance);
  const double b = (e.vmax - e.vmin) / (window.height - kFitAllowance);
  scaleY = b;
  if (aspect * b < a) scaleY = a / aspect;
  // Also a window no larger than the allowance, or a reversed rectangle: never a scale that
  // turns or collapses the picture.
  if (!(scaleY > 0) || !std::isfinite(scaleY)) scaleY = 1;
  scaleX = scaleY * aspect;
  scaleZ = scaleX;
  offX = (e.umin + e.umax) / 2;
  offY = (e.vmin + e.vmax) / 2;
}

void View::Rotate(int axis, double s, double c) {
  if (axis < 1 || axis > 3) return;
  // R differs from the identity only on the two other axes j < k: R(j, j) = R(k, k) = c,
  // R(j, k) = -s, R(k, j) = s; so only rows j and k of R M change.
  const std::size_t j = axis == 1 ? 1 : 0;
  const std::size_t k = axis == 3 ? 1 : 2;
  const Vec3 rowJ = matrix[j];
  const Vec3 rowK = matrix[k];
  matrix[j] = c * rowJ - s * rowK;
  matrix[k] = s * rowJ + c * rowK;
}

void View::ZoomOut() {
  scaleX *= kZoom;
  scaleY *= kZoom;
  scaleZ *= kZoom;
}

void View::ZoomIn() {
  if (scaleX <= kSmallestScale) return;
  scaleX /= kZoom;
  scaleY /= kZoom;
  scaleZ /= kZoom;
}

void View::Pan(int stepsX, int stepsY) {
  offX += stepsX * stepX * scaleX;
  offY += stepsY * stepY * scaleY;
}

void View::SetWindow(const ui::DrawingWindow& w) {
  window = w;
  centreX = w.width / 2 - 1;
  centreY = w.height / 2 - 1;
  centreZ = 0;
}

void View::DrawMoveTo3(GraphicsDevice& device, const Vec3& world) const {
  const Pixel3 p = Project3(world);
  device.MoveTo3(ToDeviceCoordinate(p.x), ToDeviceCoordinate(p.y), p.depth);
}

void View::DrawLineTo3(GraphicsDevice& device, const Vec3& world) const {
  const Pixel3 p = Project3(world);
  device.LineTo3(ToDeviceCoordinate(p.x), ToDeviceCoordinate(p.y), p.depth);
}

void View::DrawMarker(GraphicsDevice& device, int kind, const Vec3& world) const {
  const Pixel p = Project(world);
  const auto x = [&p](int dx) { return ToDeviceCoordinate(p.x + dx); };
  const auto y = [&p](int dy) { return ToDeviceCoordinate(p.y + dy); };
  if (kind == kCrossMarker) {
    device.MoveTo(x(-2), y(-2));
    device.LineTo(x(2), y(2));
    device.MoveTo(x(2), y(-2));
    device.LineTo(x(-2), y(2));
  } else {
    constexpr std::array<Pixel, 4> kSquare = {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}};
    constexpr std::array<Pixel, 4> kDiamond = {{{0, -2}, {2, 0}, {0, 2}, {-2, 0}}};
    std::array<Pixel, 4> corners = kind == kSquareMarker ? kSquare : kDiamond;
    for (Pixel& c : corners) c = {p.x + c.x, p.y + c.y};
    DrawClosedOutline(device, corners);
  }
  device.MoveTo(x(0), y(0));
}

}  // namespace display
