/*
 * Keeps the cursor's steps, grid settings and pointer conversions, and draws the cursor and its
 * coordinate box. Plane coordinates go through the working plane to world coordinates, and from
 * there through the current view to pixels. The standard cursor is drawn through hook_, which a
 * pick can replace for a while. Because drawing is by XOR, the plane, the view and the coordinates
 * must be the same when the cursor is hidden as when it was shown.
 */
#include "display/view/cursor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/fixed_width.h"
#include "display/view/views.h"
#include "display/view/xor_pen.h"

namespace display {
namespace {

// The drawing interior starts this far into its window (TextScreen::SelectDrawingInterior).
constexpr int kInteriorInset = 2;
// Two characters for a label such as "X=" and the 10 passed to FormatReal.
constexpr int kCoordinateCharacters = 12;
constexpr int kCoordinateBoxMargin = 12;

}  // namespace

// hook_ captures this, so a copied cursor would draw through the object it was copied from;
// copying is deleted for the class.
Cursor::Cursor(Views& views, ui::TextScreen& screen, ui::Prompts& prompts)
    : views_(views),
      screen_(screen),
      prompts_(prompts),
      device_(screen.Device()),
      hook_([this](const Vec3& abc) { DrawStandardCursor(abc); }) {}

void Cursor::Initialise() {
  plane_ = WorkingPlane{};
  position_ = {};
  viewPosition_ = {};
  steps_ = CursorSteps{};
  gridStep_ = 10;
  gridOn_ = true;
  frameOn_ = false;
  followsView_ = false;
}

void Cursor::SetCursorSteps(double s) {
  if (s > 0) steps_ = {s, s, s, s};
}

void Cursor::SetGridStep(double g) {
  gridStep_ = g;
  SetCursorSteps(g);
}

// The offered step scales too, so the step prompt shows 40 after one enlargement from 10.
void Cursor::ScaleSteps(double factor) {
  steps_ = {steps_.a * factor, steps_.b * factor, steps_.c * factor, steps_.offered * factor};
}

void Cursor::SnapToSteps(Vec3& abc) const {
  // A step worn down to nothing by "-" leaves its coordinate as it is.
  const auto snap = [](double v, double step) {
    // Rounds to the nearest multiple counted from the plane's origin: 13 with step 10 gives
    // round(1.3) * 10 = 10.
    return step > 0 ? std::round(v / step) * step : v;
  };
  abc = {snap(abc.x, steps_.a), snap(abc.y, steps_.b), snap(abc.z, steps_.c)};
}

void Cursor::FollowView() {
  if (followsView_) plane_.axes = views_.Current().matrix;
}

std::int16_t Cursor::CaptureBottom() const {
  const ui::DrawingWindow& w = views_.Current().window;
  return ToDeviceCoordinate(w.top + w.height);
}

void Cursor::ConfinePointer() {
  // CaptureMouse also hides the pointer once more; showing it keeps the count as it was.
  device_.CaptureMouse(CaptureBottom());
  device_.ShowPointer();
}

// Adds the window corner and the inset; WindowPixelOf subtracts the same amounts, so a change to
// one must be made in both.
Pixel Cursor::ClientOf(const Pixel& p) const {
  const ui::DrawingWindow& w = views_.Current().window;
  return {p.x + w.left + kInteriorInset, p.y + w.top + kInteriorInset};
}

Pixel Cursor::WindowPixelOf(const MouseState& pointer) const {
  const ui::DrawingWindow& w = views_.Current().window;
  return {pointer.x - w.left - kInteriorInset, pointer.y - w.top - kInteriorInset};
}

void Cursor::ShowCoordinates(const Vec3& abc) {
  const ui::ScreenMetrics& m = screen_.Metrics();
  const int width = kCoordinateCharacters * m.charWidth + kCoordinateBoxMargin;
  device_.SetViewport(ToDeviceCoordinate(m.clientWidth - width), m.textAreaTop, m.clientWidth,
                      m.clientHeight);
  device_.ClearViewport();
  screen_.FillRect(0, 0, width, m.textAreaHeight);
  const Vec3 world = plane_.PlaneToWorld(abc);
  const std::array<std::pair<const char*, double>, 3> rows = {
      {{"X=", world.x}, {"Y=", world.y}, {"Z=", world.z}}};
  for (std::size_t row = 0; row < rows.size(); ++row)
    screen_.DrawText(rows[row].first + text::FormatReal(rows[row].second, 10, 4), 1,
                     m.RowBaseline(static_cast<int>(row)), m.charHeight, m.charWidth);
  // The box had its own viewport; without this the next cursor drawing would land in the text
  // area.
  screen_.SelectDrawingInterior();
}

void Cursor::DrawStandardCursor(const Vec3& abc) {
  const View& view = views_.Current();
  const auto pixel = [&](double a, double b, double c) {
    return view.Project(plane_.PlaneToWorld({a, b, c}));
  };
  const XorPen pen(device_, true);
  const auto [a, b, c] = abc;
  // The leg is left out when both ends fall on one pixel, as with c = 0 or when looking along the
  // normal.
  if (pixel(a, b, 0) != pixel(a, b, c)) DrawLine(device_, pixel(a, b, 0), pixel(a, b, c));
  const double l = view.WindowWorldWidth();
  DrawLine(device_, pixel(a - l, b, c), pixel(a + l, b, c));
  DrawLine(device_, pixel(a, b - l, c), pixel(a, b + l, c));
}

}  // namespace display
