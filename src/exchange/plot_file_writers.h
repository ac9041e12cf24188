#pragma once
// The two text files of the whole picture: the pen-plot file (".UGF": view x, y and a pen per
// point) and the coordinate file (".GEO": world x, y, z and a pen per point). Every shape of the
// picture goes through the renderer's output modes while the picture is redrawn.

#include <functional>
#include <ostream>
#include <string>

#include "display/view/view.h"
#include "objects/shape_renderer.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace exchange {

// A shape of colour 0 (the background) starts its paths with this pen, so that it reads back
// as a path of its own: pen 0 in the files means "draw on".
inline constexpr int kBackgroundFilePen = 15;

// The headers the files get unless the user types others.
inline constexpr const char* kUgfHeader = "     X     Y  PenNo";
inline constexpr const char* kGeoHeader = "     X     Y    Z  PenNo";

class PlotFileWriters {
 public:
  // redraw: the whole picture (WID_RIS). Installs the coordinate-file part of the renderer.
  PlotFileWriters(objects::ShapeRenderer& renderer, ui::TextScreen& screen, const display::View& view,
                  std::function<void()> redraw);
  PlotFileWriters(const PlotFileWriters&) = delete;
  PlotFileWriters& operator=(const PlotFileWriters&) = delete;

  // The picture under the header line, then the closing line, with the pen settings as they
  // are. A failing stream throws base::IoError.
  void WriteUgf(std::ostream& out, const std::string& header);
  void WriteGeo(std::ostream& out, const std::string& header);
  // The output items of the File menu: pen setup (for the pen plot) and the header asked for
  // first; true when written.
  bool AskAndWriteUgf(std::ostream& out);
  bool AskAndWriteGeo(std::ostream& out);

  // The current shape into the coordinate file, echoed on the screen: a pieces section as
  // separate lines (an odd last point left out), any other as one path.
  void WriteShape3D();

 private:
  std::string AskHeader(const char* initial);
  void WritePoint(const display::Vec3& p, int pen);

  objects::ShapeRenderer& renderer_;
  ui::TextScreen& screen_;
  const display::View& view_;
  std::function<void()> redraw_;
  std::ostream* geo_ = nullptr;
};

}  // namespace exchange
