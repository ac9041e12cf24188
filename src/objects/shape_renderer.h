#pragma once
// The one consumer of the shape in the shape buffer: draws it on the screen, widens the
// picture's extent with it, plots it, or hands it to the coordinate-file writer, as the output
// mode says.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "display/device/graphics_device.h"
#include "display/geometry/plane_lines.h"
#include "display/view/view.h"
#include "objects/pen_settings.h"
#include "storage/paged_buffer.h"
#include "ui/stroke_font/stroke_font.h"
#include "ui/text_screen.h"

namespace objects {

enum class OutputMode : std::int16_t { kScreen = 0, kExtent = 1, kPenPlot = 2, kCoordinateFile = 3 };

class ShapeRenderer {
 public:
  // The device is the screen's; the view is the live current view.
  ShapeRenderer(ui::TextScreen& screen, const display::View& view, storage::PagedBuffer& buffer,
                const ui::StrokeFont& font);
  ShapeRenderer(const ShapeRenderer&) = delete;
  ShapeRenderer& operator=(const ShapeRenderer&) = delete;

  PenSettings pens;
  // Set for a run of objects whose line style the caller keeps: shapes without labels leave it
  // as they found it; otherwise each shape leaves solid lines behind it.
  bool keepLineStyle = false;
  // The default writes the point to the plot file and echoes it on the screen; the printer
  // puts its own in place while it prints.
  PlotPointHook plotPoint;
  // The coordinate-file writer for mode 3; at first it reports itself as missing.
  std::function<void()> writeShape3d;

  OutputMode Mode() const { return mode_; }
  // Callers set a mode around a whole redraw and set the screen back afterwards.
  void SetMode(OutputMode mode) { mode_ = mode; }
  // Where the default plot hook writes; nullptr when no plot file is open.
  void SetPlotFile(std::ostream* file) { plotFile_ = file; }

  // The current shape, in the current drawing colour, by the output mode.
  void DrawShape();
  // The points of every section of the current shape, in order.
  std::vector<std::vector<display::Vec3>> Sections();
  // Sections and labels on the screen; a waiting key ends the drawing early. Solid lines (see
  // keep_line_style) and the colour the drawing began with are in effect afterwards.
  void DrawShapeOnScreen();
  void AddShapeToExtent();
  // The extent of everything `redraw` draws, in view coordinates; an empty picture gives the
  // point at the origin of the view coordinates.
  display::ViewExtent PictureExtent(const std::function<void()>& redraw);
  // Asks for the thickness of every colour and the offset between passes.
  void PenSetup();
  // The shape as pen-plot points with the current pen (1..15; other pens plot nothing).
  void PlotShape();
  // Every section of the current shape as its world points, and whether it is separate pieces.
  void ForEachSection(const std::function<void(const std::vector<display::Vec3>& points, bool pieces)>& visit);

 private:
  struct Section {
    int first = 0;  // point numbers, first..last
    int last = -1;
    int kind = 0;
    bool pieces = false;
    int Count() const { return last - first + 1; }
  };

  std::optional<Section> ReadSection(int i);
  int CurrentPen() const;
  display::Vec3 Point(int k);
  std::vector<display::Vec3> Points(const Section& s);
  void LoadPoints(const Section& s, std::vector<display::Vec3>& points);
  display::PlanePoint Planar(const display::Vec3& world) const;
  void DrawSection(const Section& s, int colour);
  void DrawLabels();
  void DefaultPlotPoint(double u, double v, int pen);

  ui::TextScreen& screen_;
  display::GraphicsDevice& device_;
  const display::View& view_;
  storage::PagedBuffer& buffer_;
  const ui::StrokeFont& font_;
  OutputMode mode_ = OutputMode::kScreen;
  std::ostream* plotFile_ = nullptr;
  display::ViewExtent extent_;
  bool firstPoint_ = true;
  std::vector<display::Vec3> section_;  // the section being drawn; kept, so that drawing allocates nothing
};

}  // namespace objects
