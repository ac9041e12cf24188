/*
 * Draws pixels, lines and filled polygons into a framebuffer, clipped to a viewport. The drawing
 * calls take coordinates relative to the viewport and add its corner; Plot, Body and
 * HorizontalBody then work in framebuffer coordinates. Colour, pen, XOR and dash settings persist
 * between calls: Mode::Current obeys XOR and dashes, Mode::Plain ignores both. Lines go through
 * Body, which leaves the end points to its callers.
 */
#include "display/device/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace display {
namespace {

constexpr platform::Rgb kBlack = 0;
constexpr int kPlainDashPeriod = 7;  // six pixels drawn, the seventh left out

// Keeps the clipping divisions defined when both points agree on an axis.
long long NonZero(long long d) { return d == 0 ? 1 : d; }

}  // namespace

Rasteriser::Rasteriser(platform::Framebuffer& pixels, const Palette& palette)
    : pixels_(pixels),
      palette_(palette),
      viewport_{0, 0, pixels.width(), pixels.height()},
      rgb_(palette[colour_]) {}

void Rasteriser::SetColour(int index) {
  colour_ = index;
  rgb_ = palette_[index];
}

ClientRect Rasteriser::Visible() const {
  // The viewport may reach past the framebuffer; if they do not overlap, the result is empty, with
  // right <= left or bottom <= top.
  return {std::max(viewport_.left, 0), std::max(viewport_.top, 0),
          std::min(viewport_.right, pixels_.width()), std::min(viewport_.bottom, pixels_.height())};
}

void Rasteriser::Plot(long long x, long long y, platform::Rgb colour, Mode mode) {
  // The viewport test stands first, so that the coordinates are known to be small before they are
  // narrowed to int.
  if (x < viewport_.left || x >= viewport_.right || y < viewport_.top || y >= viewport_.bottom ||
      !pixels_.Contains(static_cast<int>(x), static_cast<int>(y)))
    return;
  const int px = static_cast<int>(x);
  const int py = static_cast<int>(y);
  // Under XOR, plotting the same colour twice brings the old pixel back.
  pixels_.Set(px, py, mode == Mode::Current && xor_ ? colour ^ pixels_.At(px, py) : colour);
}

void Rasteriser::MoveTo(int x, int y) {
  pen_ = {x, y};
  Plot(viewport_.left + pen_.x, viewport_.top + pen_.y, rgb_, Mode::Current);
}

void Rasteriser::LineTo(int x, int y) {
  // Must run before MoveTo, which overwrites the pen the body starts from.
  Line(static_cast<int>(pen_.x), static_cast<int>(pen_.y), x, y);
  MoveTo(x, y);
}

void Rasteriser::Line(int x1, int y1, int x2, int y2) {
  Body({viewport_.left + x1, viewport_.top + y1}, {viewport_.left + x2, viewport_.top + y2}, rgb_,
       Mode::Current);
}

void Rasteriser::PlotPixel(int x, int y, int index) {
  Plot(viewport_.left + x, viewport_.top + y, palette_[index], Mode::Current);
}

void Rasteriser::Body(Point a, Point b, platform::Rgb colour, Mode mode) {
  const long long left = viewport_.left, right = viewport_.right;
  const long long top = viewport_.top, bottom = viewport_.bottom;
  // Rejects only lines wholly beyond one edge; one that passes outside a corner goes on and is
  // stopped by the pixel tests.
  if ((a.x < left && b.x < left) || (a.x > right && b.x > right) || (a.y < top && b.y < top) ||
      (a.y > bottom && b.y > bottom))
    return;

  // Each end point outside an edge slides along the line onto it, in integers, truncating.
  const auto clipX = [&](Point& p, const Point& q) {
    // std::clamp needs left <= right, so the viewport must not be reversed. With left = 0, a line
    // from (-10, 0) to (10, 20) has its first point moved to (0, 10).
    const long long edge = std::clamp(p.x, left, right);
    if (edge == p.x) return;
    p.y += (edge - p.x) * (q.y - p.y) / NonZero(q.x - p.x);
    p.x = edge;
  };
  const auto clipY = [&](Point& p, const Point& q) {
    const long long edge = std::clamp(p.y, top, bottom);
    if (edge == p.y) return;
    p.x += (edge - p.y) * (q.x - p.x) / NonZero(q.y - p.y);
    p.y = edge;
  };
  clipX(a, b);
  clipX(b, a);
  clipY(a, b);
  clipY(b, a);

  // A single point is drawn, unlike the ends of a longer body. Returning here also keeps dMajor
  // above zero for the divisions below.
  if (a.x == b.x && a.y == b.y) {
    Plot(a.x, a.y, colour, mode);
    return;
  }

  const bool dashed = dashed_ && mode == Mode::Current;
  if (a.y == b.y && !dashed) {
    HorizontalBody(std::min(a.x, b.x) + 1, std::max(a.x, b.x) - 1, a.y, colour, mode);
    return;
  }

  // Stepping along the longer axis gives one pixel per step, so steep lines have no holes.
  const bool yMajor = std::abs(b.y - a.y) > std::abs(b.x - a.x) || a.x == b.x;
  const auto major = [yMajor](const Point& p) { return yMajor ? p.y : p.x; };
  const auto minor = [yMajor](const Point& p) { return yMajor ? p.x : p.y; };
  // After the swap, an unclipped line has the same dashes whichever end it was drawn from.
  if (major(a) > major(b)) std::swap(a, b);
  const long long start = major(a), dMajor = major(b) - major(a);
  const long long dMinor = minor(b) - minor(a);

  // Only the stretch inside the viewport can show; the dash count still runs from the first
  // pixel of the whole body.
  const long long low = yMajor ? top : left, high = (yMajor ? bottom : right) - 1;
  const long long first = std::max(start + 1, low), last = std::min(major(b) - 1, high);
  // minor(a) + (m - start) * d_minor / d_major, truncated towards zero, kept as a running
  // quotient and remainder of the magnitude instead of a division per pixel.
  const long long sign = dMinor < 0 ? -1 : 1, step = std::abs(dMinor);
  // For dMajor = 10 and step = 4 the pairs run 0 r 4, 0 r 8, 1 r 2: the third pixel is the first
  // to shift sideways.
  long long quotient = (first - start) * step / dMajor;
  long long remainder = (first - start) * step % dMajor;
  // Plot's tests, with the rectangle and the pixel rule taken once for the whole body.
  const ClientRect visible = Visible();
  const bool useXor = mode == Mode::Current && xor_;
  const auto put = [&](long long x, long long y) {
    if (x < visible.left || x >= visible.right || y < visible.top || y >= visible.bottom) return;
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    pixels_.Set(px, py, useXor ? colour ^ pixels_.At(px, py) : colour);
  };
  for (long long m = first; m <= last; ++m) {
    const long long k = m - start - 1;
    // Under XOR every second pixel is drawn, starting with the second of the body (k = 1, 3, 5).
    const bool gap = dashed && (xor_ ? k % 2 == 0 : k % kPlainDashPeriod == kPlainDashPeriod - 1);
    if (!gap) {
      const long long n = minor(a) + sign * quotient;
      if (yMajor)
        put(n, m);
      else
        put(m, n);
    }
    // Runs for gaps too, or the line would bend after each one. As step <= dMajor, one subtraction
    // is enough.
    remainder += step;
    if (remainder >= dMajor) {
      remainder -= dMajor;
      ++quotient;
    }
  }
}

void Rasteriser::HorizontalBody(long long from, long long to, long long y, platform::Rgb colour, Mode mode) {
  const ClientRect visible = Visible();
  if (y < visible.top || y >= visible.bottom) return;
  const int x0 = static_cast<int>(std::max<long long>(from, visible.left));
  // to is the last pixel drawn, while x1 is one past it. Neighbouring end points give from = to +
  // 1, an empty run.
  const int x1 = static_cast<int>(std::min<long long>(to + 1, visible.right));
  const int row = static_cast<int>(y);
  if (mode == Mode::Current && xor_) {
    for (int x = x0; x < x1; ++x) pixels_.Set(x, row, colour ^ pixels_.At(x, row));
  } else {
    pixels_.FillRow(row, x0, x1, colour);
  }
}

void Rasteriser::FillSpans(std::span<const DevicePoint> points, platform::Rgb fill) {
  const std::size_t n = points.size();
  std::vector<double> crossings;
  const ClientRect visible = Visible();
  for (int y = visible.top; y < visible.bottom; ++y) {
    // Pixel centres on the scan line, inside by the even-odd rule.
    const double cy = y - viewport_.top + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const DevicePoint& p = points[i];
      const DevicePoint& q = points[(i + 1) % n];
      // Keeps edges that cross the scan line. Vertices are whole numbers and cy ends in .5, so
      // none lies on the line; horizontal edges drop out, and the division below never meets zero.
      if ((p.y <= cy) == (q.y <= cy)) continue;
      crossings.push_back(p.x + (cy - p.y) * (q.x - p.x) / (q.y - p.y));
    }
    // A closed outline crosses the line an even number of times, so sorted neighbours pair up as
    // entry and exit.
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Crossings far outside are clamped before they become integers.
      const double left = visible.left - viewport_.left, right = visible.right - viewport_.left;
      // Gives the first pixel whose centre is not left of the crossing: crossings at 0 and 10 fill
      // pixels 0 to 9.
      const double from = std::clamp(std::ceil(crossings[i] - 0.5), left, right);
      const double to = std::clamp(std::ceil(crossings[i + 1] - 0.5), left, right);
      pixels_.FillRow(y, viewport_.left + static_cast<int>(from), viewport_.left + static_cast<int>(to), fill);
    }
  }
}

void Rasteriser::SolidPolygon(std::span<const DevicePoint> points, platform::Rgb fill) {
  // The fill comes first so that the outline stays on top; one or two points get the outline
  // alone.
  if (points.size() >= 3) FillSpans(points, fill);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const DevicePoint& p = points[i];
    const DevicePoint& q = points[(i + 1) % points.size()];
    const Point a{viewport_.left + p.x, viewport_.top + p.y};
    // Plain mode keeps the outline solid black whatever the XOR and dash settings. The corner is
    // plotted separately because Body omits it.
    Body(a, {viewport_.left + q.x, viewport_.top + q.y}, kBlack, Mode::Plain);
    Plot(a.x, a.y, kBlack, Mode::Plain);
  }
}

void Rasteriser::FillViewport(platform::Rgb fill) {
  const ClientRect visible = Visible();
  // With no width, the border writes below would fall outside the visible part.
  if (visible.right <= visible.left) return;
  for (int y = visible.top; y < visible.bottom; ++y) {
    const bool borderRow = y == viewport_.top || y == viewport_.bottom - 1;
    pixels_.FillRow(y, visible.left, visible.right, borderRow ? kBlack : fill);
    // A side whose true edge lies outside the framebuffer gets no border: with viewport_.left =
    // -5, visible.left is 0 and the test fails.
    if (visible.left == viewport_.left) pixels_.Set(visible.left, y, kBlack);
    if (visible.right == viewport_.right) pixels_.Set(visible.right - 1, y, kBlack);
  }
}

}  // namespace display
