#pragma once
// The printer output over a shape renderer on the headless screen, printing a picture of
// rectangles drawn in plan view (view coordinates are world coordinates), with a spooler that
// is either a stand-in or the machine's CUPS.

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "exchange/printer_output.h"
#include "shape_fixture.h"
#include "text_area.h"

namespace exchange::testing {

// A printer that takes or refuses jobs as told, and keeps what it took.
class StandInSpooler : public platform::PrintSpooler {
 public:
  std::optional<platform::PrinterInfo> DefaultPrinter(std::string& why) override {
    if (!printer) why = "no default destination";
    return printer;
  }
  std::optional<int> Send(const platform::PrinterInfo&, std::string_view title, const std::string& pdf,
                          std::string& why) override {
    titles.emplace_back(title);
    if (!refusal.empty()) {
      why = refusal;
      return std::nullopt;
    }
    jobs.push_back(pdf);
    return static_cast<int>(jobs.size());
  }

  std::optional<platform::PrinterInfo> printer;  // nothing: no printer is set up
  std::string refusal;                           // not empty: every job is refused so
  std::vector<std::string> jobs;
  std::vector<std::string> titles;
};

struct Rectangle {
  float u0, v0, u1, v1;
};

struct PrintScene {
  PrintScene(std::string_view script, platform::PrintSpooler& spooler, std::vector<Rectangle> picture)
      : shapes(script), rectangles(std::move(picture)),
        printer(shapes.s.screen, shapes.renderer, spooler, {[this] { Redraw(); }, [this] { return Extent(); }},
                shapes.scratch.path / "PRINT.PDF") {
    shapes.PlanView();
  }

  void Redraw() {
    ++redraws;
    for (const Rectangle& r : rectangles) {
      shapes.s.device.SetColour(15);
      shapes.buffer.BeginShape();
      shapes.Polyline({{r.u0, r.v0, 0}, {r.u1, r.v0, 0}, {r.u1, r.v1, 0}, {r.u0, r.v1, 0}, {r.u0, r.v0, 0}});
      shapes.buffer.EndShape();
      shapes.renderer.DrawShape();
    }
  }
  display::ViewExtent Extent() const {
    display::ViewExtent e{rectangles.at(0).u0, rectangles.at(0).v0, rectangles.at(0).u1, rectangles.at(0).v1};
    for (const Rectangle& r : rectangles) {
      e.umin = std::min<double>(e.umin, r.u0);
      e.vmin = std::min<double>(e.vmin, r.v0);
      e.umax = std::max<double>(e.umax, r.u1);
      e.vmax = std::max<double>(e.vmax, r.v1);
    }
    return e;
  }
  std::filesystem::path PdfFile() const { return shapes.scratch.path / "PRINT.PDF"; }
  bool TextAreaShows(std::initializer_list<std::string_view> rows) { return testing::TextAreaShows(shapes.s, rows); }

  objects::testing::ShapeScene shapes;
  std::vector<Rectangle> rectangles;
  int redraws = 0;
  PrinterOutput printer;
};

// The keys that answer the pen set-up with its defaults.
inline constexpr std::string_view kPenDefaults = "key esc\nkey esc\n";

}  // namespace exchange::testing
