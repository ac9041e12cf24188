/*
 * Writes the picture as text by putting the renderer into a file mode and having the whole picture
 * redrawn. The pen plot gives the renderer the stream itself, while the coordinate file is written
 * by the shape hook installed in the constructor, which finds its stream in geo_. That pointer is
 * set just for the redraw inside WriteGeo. The hook captures this object, so the object must
 * outlive any use of the hook.
 */
#include "exchange/plot_file_writers.h"

#include <cerrno>
#include <utility>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "base/io_cause.h"
#include "base/io_error.h"
#include "display/geometry/point_line.h"

namespace exchange {
namespace {

constexpr int kWhitePen = 15;

// The stream is tested after every line, so a write failure ends the redraw by an exception
// instead of going on to the last shape.
void WriteLine(std::ostream& out, const std::string& line) {
  out << line << "\r\n";
  if (!out)
    throw base::IoError("WritePlotFile", errno, "ошибка записи файла графопостроителя: " + base::IoCause(errno));
}

// While the picture is written: the renderer in the file's mode, colour-0 shapes with a pen of
// their own; the screen mode afterwards, also when the writing fails.
class FileMode {
 public:
  FileMode(objects::ShapeRenderer& renderer, objects::OutputMode mode) : renderer_(renderer) {
    renderer_.pens.backgroundPen = kBackgroundFilePen;
    renderer_.SetMode(mode);
  }
  // Sets fixed values, not the ones found on entry, so these scopes must not be nested.
  ~FileMode() {
    renderer_.SetMode(objects::OutputMode::kScreen);
    renderer_.pens.backgroundPen = 0;
    renderer_.SetPlotFile(nullptr);
  }
  FileMode(const FileMode&) = delete;
  FileMode& operator=(const FileMode&) = delete;

 private:
  objects::ShapeRenderer& renderer_;
};

}  // namespace

PlotFileWriters::PlotFileWriters(objects::ShapeRenderer& renderer, ui::TextScreen& screen,
                                 const display::View& view, std::function<void()> redraw)
    : renderer_(renderer), screen_(screen), view_(view), redraw_(std::move(redraw)) {
  renderer_.writeShape3d = [this] { WriteShape3D(); };
}

std::string PlotFileWriters::AskHeader(const char* initial) {
  std::string header = initial;
  screen_.SetKeyboard(ui::KeyboardMode::kCyrillic);
  ui::Prompts(screen_).PromptText("Заголовок файла "_cp, header);
  return header;
}

bool PlotFileWriters::AskAndWriteUgf(std::ostream& out) {
  renderer_.PenSetup();
  WriteUgf(out, AskHeader(kUgfHeader));
  return true;
}

bool PlotFileWriters::AskAndWriteGeo(std::ostream& out) {
  WriteGeo(out, AskHeader(kGeoHeader));
  return true;
}

void PlotFileWriters::WriteUgf(std::ostream& out, const std::string& header) {
  WriteLine(out, header);
  {
    const FileMode mode(renderer_, objects::OutputMode::kPenPlot);
    renderer_.SetPlotFile(&out);
    redraw_();
  }
  // Pen -1 ends the data for the reader. It is written after the block, when the renderer is
  // already back in screen mode.
  display::WritePointLine(out, 0, 0, -1);
}

void PlotFileWriters::WriteGeo(std::ostream& out, const std::string& header) {
  WriteLine(out, header);
  {
    const FileMode mode(renderer_, objects::OutputMode::kCoordinateFile);
    // Clears geo_ however the redraw ends, so the hook never keeps a pointer to a finished stream.
    // Being declared after the mode, it is destroyed first.
    struct Target {
      std::ostream*& file;
      ~Target() { file = nullptr; }
    } target{geo_ = &out};
    redraw_();
  }
  screen_.Device().SetColour(kWhitePen);
  renderer_.pens.currentPen = kWhitePen;
  WriteLine(out, " 0 0 0 -1");
}

void PlotFileWriters::WritePoint(const display::Vec3& p, int pen) {
  WriteLine(*geo_, text::FormatReal(p.x, 5, 3) + ' ' + text::FormatReal(p.y, 5, 3) + ' ' +
                       text::FormatReal(p.z, 5, 3) + ' ' + std::to_string(pen));
}

void PlotFileWriters::WriteShape3D() {
  // The pen is read once here and starts every path of the shape.
  const int pen = renderer_.pens.currentPen;
  // Pens outside 1..15 would not read back as the start of a path.
  if (!geo_ || pen < 1 || pen > kWhitePen) return;
  display::GraphicsDevice& device = screen_.Device();
  device.SetColour(pen);
  // The first point of a path carries the pen and the others 0: three points with pen 4 are
  // written with pens 4, 0, 0.
  renderer_.ForEachSection([&](const std::vector<display::Vec3>& points, bool pieces) {
    const auto move = [&](const display::Vec3& p) {
      WritePoint(p, pen);
      view_.DrawMoveTo3(device, p);
    };
    const auto draw = [&](const display::Vec3& p) {
      WritePoint(p, 0);
      view_.DrawLineTo3(device, p);
    };
    if (pieces) {
      // Points are taken in pairs: five points with pen 4 give pens 4, 0, 4, 0, and the fifth is
      // dropped.
      for (std::size_t j = 0; j + 1 < points.size(); j += 2) {
        move(points[j]);
        draw(points[j + 1]);
      }
      return;
    }
    // The section must hold at least one point here.
    move(points.front());
    for (std::size_t j = 1; j < points.size(); ++j) draw(points[j]);
  });
  device.SetColour(kWhitePen);
}

}  // namespace exchange
