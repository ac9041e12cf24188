/*
 * Draws the shape held in the paged buffer and directs it to the output chosen by the mode.
 * DrawShape is the entry: it draws on the screen, measures the extent, or draws and then also
 * plots or writes the shape. The outputs share ReadSection, which turns the buffer's segment table
 * into point ranges, and Point, which fetches one point by its number from 1. The device's current
 * colour is both the drawing colour and the source of the pen number, so drawing has to leave it
 * as it was.
 */
#include "objects/shape_renderer.h"

#include <cstdlib>

#include "base/message_host.h"
#include "display/geometry/shading.h"

namespace objects {
namespace {

constexpr int kDiamondMarker = 0;
// Kinds up to this one are drawn as a single joined line.
constexpr int kPolylineKind = 1;
constexpr int kPiecesKind = 2;
constexpr int kTriangleKind = 3;
constexpr int kQuadKind = 4;

}  // namespace

ShapeRenderer::ShapeRenderer(ui::TextScreen& screen, const display::View& view, storage::PagedBuffer& buffer,
                             const ui::StrokeFont& font)
    : screen_(screen), device_(screen.Device()), view_(view), buffer_(buffer), font_(font) {
  // Both default callbacks capture this renderer's address, so they work only while it lives at
  // the same place.
  plotPoint = [this](double u, double v, int pen) { DefaultPlotPoint(u, v, pen); };
  writeShape3d = [this] { base::ReportMissing(screen_, "WriteShape3D"); };
}

void ShapeRenderer::DrawShape() {
  switch (mode_) {
    case OutputMode::kScreen:
      DrawShapeOnScreen();
      break;
    case OutputMode::kExtent:
      AddShapeToExtent();
      break;
    case OutputMode::kPenPlot:
      DrawShapeOnScreen();
      // The pen is taken from the device's colour, which DrawSection puts back after shading. It
      // must be set before PlotShape, which reads it.
      pens.currentPen = CurrentPen();
      PlotShape();
      break;
    case OutputMode::kCoordinateFile:
      DrawShapeOnScreen();
      pens.currentPen = CurrentPen();
      writeShape3d();
      break;
  }
}

// A section ends where the next one starts, so entry i + 1 is needed even for the last section,
// where it is the end marker. Starts of 1 and -5 with a marker of 9 give points 1 to 4 and 5 to 8.
std::optional<ShapeRenderer::Section> ShapeRenderer::ReadSection(int i) {
  storage::Segment here, next;
  if (!buffer_.GetSegment(static_cast<std::int16_t>(i), here) ||
      !buffer_.GetSegment(static_cast<std::int16_t>(i + 1), next))
    return std::nullopt;
  Section s;
  s.first = std::abs(static_cast<int>(here.first));
  // A damaged end marker must not send the drawing past the points.
  s.last = std::min(std::abs(static_cast<int>(next.first)) - 1, static_cast<int>(buffer_.PointCount()));
  s.kind = here.kind;
  // A negative start marks separate pieces, as does the kind; hence the absolute values above.
  s.pieces = here.first < 0 || here.kind == kPiecesKind;
  return s;
}

int ShapeRenderer::CurrentPen() const {
  const int colour = device_.CurrentColour();
  // Colour 0 cannot serve as a pen, so a substitute is used.
  return colour == 0 ? pens.backgroundPen : colour;
}

void ShapeRenderer::ForEachSection(
    const std::function<void(const std::vector<display::Vec3>& points, bool pieces)>& visit) {
  for (int i = 1; i <= buffer_.SegmentCount(); ++i)
    if (const auto s = ReadSection(i); s && s->Count() > 0) visit(Points(*s), s->pieces);
}

display::Vec3 ShapeRenderer::Point(int k) {
  stack::Triple p;
  buffer_.GetPoint(static_cast<std::int16_t>(k), p);
  return {p.x, p.y, p.z};
}

std::vector<display::Vec3> ShapeRenderer::Points(const Section& s) {
  std::vector<display::Vec3> points;
  LoadPoints(s, points);
  return points;
}

// Clearing keeps the vector's memory, so DrawSection can reuse section_ for one section after
// another. An inverted range reserves nothing and yields no points.
void ShapeRenderer::LoadPoints(const Section& s, std::vector<display::Vec3>& points) {
  points.clear();
  points.reserve(static_cast<std::size_t>(std::max(s.Count(), 0)));
  for (int k = s.first; k <= s.last; ++k) points.push_back(Point(k));
}

// Unlike ForEachSection, this keeps an empty section as an empty list.
std::vector<std::vector<display::Vec3>> ShapeRenderer::Sections() {
  std::vector<std::vector<display::Vec3>> sections;
  for (int i = 1; i <= buffer_.SegmentCount(); ++i)
    if (const auto s = ReadSection(i)) sections.push_back(Points(*s));
  return sections;
}

void ShapeRenderer::DrawShapeOnScreen() {
  const int colour = device_.CurrentColour();
  for (int i = 1; i <= buffer_.SegmentCount(); ++i) {
    // A waiting key stops the drawing but is not read here, so it is still there for the caller.
    // The line style is restored all the same.
    if (device_.KeyWaiting()) break;
    if (const auto s = ReadSection(i)) DrawSection(*s, colour);
  }
  // ShowObject draws the dark colours dashed; labels are drawn solid.
  if (!keepLineStyle || buffer_.LabelCount() > 0) device_.SetLineStyle(false, 0, 1);
  DrawLabels();
}

void ShapeRenderer::DrawSection(const Section& s, int colour) {
  if (s.Count() <= 0) return;
  LoadPoints(s, section_);
  const std::vector<display::Vec3>& p = section_;
  if (p.size() == 1) {
    view_.DrawMarker(device_, kDiamondMarker, p[0]);
  } else if (s.pieces) {
    // Points are taken in pairs: five points give two pieces, and the fifth is not drawn.
    for (std::size_t j = 0; j + 1 < p.size(); j += 2) {
      view_.DrawMoveTo3(device_, p[j]);
      view_.DrawLineTo3(device_, p[j + 1]);
    }
  } else if (s.kind <= kPolylineKind) {
    view_.DrawMoveTo3(device_, p[0]);
    for (std::size_t j = 1; j < p.size(); ++j) view_.DrawLineTo3(device_, p[j]);
  } else if (s.kind == kTriangleKind && p.size() >= 3) {
    display::ShadedTriangle(device_, view_, p[0], p[1], p[2]);
    // Shading may change the device's colour, and the next section and CurrentPen rely on the
    // original.
    device_.SetColour(colour);
  } else if (s.kind == kQuadKind && p.size() >= 4) {
    display::ShadedQuad(device_, view_, p[0], p[1], p[2], p[3]);
    device_.SetColour(colour);
  }
}

// Each label is placed by three projected points: the start and end of its baseline and the top of
// its start. An unreadable label is skipped and the rest still drawn.
void ShapeRenderer::DrawLabels() {
  for (int k = 1; k <= buffer_.LabelCount(); ++k) {
    if (device_.KeyWaiting()) return;
    const auto label = buffer_.GetLabel(k);
    if (!label) continue;
    const auto& v = label->values;
    const display::Pixel p1 = view_.Project({v[0], v[1], v[2]});
    const display::Pixel p2 = view_.Project({v[3], v[4], v[5]});
    const display::Pixel p3 = view_.Project({v[6], v[7], v[8]});
    screen_.DrawTextAlong(label->text, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, label->number);
  }
}

}  // namespace objects
