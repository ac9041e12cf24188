/*
 * Sends the shape in the buffer to a pen plotter. PlotShape flattens sections and labels to the
 * view plane and passes them to a PenPlot, which is given the plotPoint callback for its output.
 * Unless replaced, that callback is DefaultPlotPoint, which writes a line to the plot file and
 * repeats the movement on the screen. DrawShape must set pens.currentPen beforehand.
 */
#include "base/code_page.h"
#include "base/io_error.h"
#include "display/view/device_coordinate.h"
#include "display/geometry/point_line.h"
#include "objects/pen_plot.h"
#include "objects/shape_renderer.h"
#include "ui/prompts.h"

namespace objects {
namespace {

// Pen 0 in a plot file means "draw", so a shape of colour 0 cannot be plotted.
bool Plottable(int pen) { return pen >= 1 && pen < kPenCount; }

// The runtime library's number for a file that is not open.
constexpr int kFileNotOpen = 103;

}  // namespace

display::PlanePoint ShapeRenderer::Planar(const display::Vec3& world) const {
  const display::Vec3 p = view_.ViewCoordinates(world);
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

void ShapeRenderer::PlotShape() {
  const int pen = pens.currentPen;
  if (!Plottable(pen)) return;
  // The pen may be the one standing in for colour 0, so the device is set to it for the movements
  // repeated on the screen.
  device_.SetColour(pen);
  const PenPlot plot(plotPoint, pens, pen);
  std::vector<display::PlanePoint> work;
  for (int i = 1; i <= buffer_.SegmentCount(); ++i) {
    const auto s = ReadSection(i);
    // Empty sections are skipped, which also ensures that `work` has a front point below.
    if (!s || s->Count() <= 0) continue;
    work.clear();
    for (int k = s->first; k <= s->last; ++k) work.push_back(Planar(Point(k)));
    if (work.size() < 2)
      plot.Diamond(work.front());
    else
      plot.Polyline(work, s->pieces);
  }
  for (int k = 1; k <= buffer_.LabelCount(); ++k) {
    const auto label = buffer_.GetLabel(k);
    if (!label) continue;
    const auto& v = label->values;
    plot.Label(font_, label->number, label->text, Planar({v[0], v[1], v[2]}), Planar({v[3], v[4], v[5]}),
               Planar({v[6], v[7], v[8]}));
  }
}

// The pen number carries the movement: zero or less draws to the point, a positive one moves there
// with the pen up.
void ShapeRenderer::DefaultPlotPoint(double u, double v, int pen) {
  // Checked first, so that nothing appears on the screen for a point that was not written.
  if (!plotFile_) throw base::IoError("PlotPoint", kFileNotOpen, "PlotPoint: файл графопостроителя не открыт");
  display::WritePointLine(*plotFile_, static_cast<float>(u), static_cast<float>(v), pen);
  const display::Pixel p = view_.ProjectPlanar(u, v);
  const auto x = display::ToDeviceCoordinate(p.x), y = display::ToDeviceCoordinate(p.y);
  if (pen <= 0)
    device_.LineTo(x, y);
  else
    device_.MoveTo(x, y);
}

// Asks for the line thicknesses and the pass offset; marker size and current pen are reset to
// fixed values without asking.
void ShapeRenderer::PenSetup() {
  ui::Prompts prompts(screen_);
  int selection = 15;
  prompts.ChooseColour("Толщина"_cp, true, selection, pens.thickness);
  prompts.PromptNumber("Смещение на один проход для толстых линий"_cp, pens.passOffset);
  pens.markerSize = 1;
  pens.currentPen = 15;
}

}  // namespace objects
