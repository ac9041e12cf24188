#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/pdf_stream.h"
#include "platform/print_sheets.h"

namespace platform {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMmPerInch = 25.4;
// A long path is stroked on the way, so that memory stays flat for any drawing.
constexpr int kStrokeEvery = 4096;

double Points(double mm) { return mm / kMmPerInch * kPointsPerInch; }

// Dot n covers n to n + 1: its centre is half a dot in, so that a line on the sheet's first or
// last dot is inked whole and not cut in half by the sheet's edge.
double Centre(double dot) { return dot + 0.5; }

}  // namespace

struct PlotDocument::Cairo {
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int segments = 0;
  double x = 0, y = 0;  // the current position, as a printer's pen has one from the start

  ~Cairo() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }
  void Stroke() {
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    segments = 0;
  }
};

PlotDocument::PlotDocument(const PageGeometry& page) : cairo_(std::make_unique<Cairo>()) {
  Cairo& c = *cairo_;
  c.surface = cairo_pdf_surface_create_for_stream(AppendToString, &c.bytes, Points(page.media_width), Points(page.media_length));
  c.cr = cairo_create(c.surface);
  cairo_translate(c.cr, Points(page.left), Points(page.top));
  cairo_scale(c.cr, kPointsPerInch / page.dpi_x, kPointsPerInch / page.dpi_y);
  cairo_rectangle(c.cr, 0, 0, static_cast<double>(page.clip_width), static_cast<double>(page.clip_length));
  cairo_clip(c.cr);
  // One dot, as a printer's own thinnest pen; thick lines are made of passes a dot apart.
  cairo_set_line_width(c.cr, 1);
  cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(c.cr, 0, 0, 0);
  cairo_move_to(c.cr, 0, 0);
}

PlotDocument::~PlotDocument() = default;

void PlotDocument::MoveTo(double x_dot, double y_dot) {
  Cairo& c = *cairo_;
  c.x = Centre(x_dot);
  c.y = Centre(y_dot);
  cairo_move_to(c.cr, c.x, c.y);
}

void PlotDocument::LineTo(double x_dot, double y_dot) {
  Cairo& c = *cairo_;
  c.x = Centre(x_dot);
  c.y = Centre(y_dot);
  cairo_line_to(c.cr, c.x, c.y);
  if (++c.segments >= kStrokeEvery) c.Stroke();
}

bool PlotDocument::EndPage(std::string& why) {
  Cairo& c = *cairo_;
  c.Stroke();
  cairo_show_page(c.cr);
  c.x = c.y = 0;
  cairo_move_to(c.cr, 0, 0);
  const cairo_status_t status = cairo_status(c.cr);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  why = CairoStatusText(status);
  return false;
}

std::optional<std::string> PlotDocument::Finish(std::string& why) {
  Cairo& c = *cairo_;
  return FinishPdf(c.cr, c.surface, c.bytes, why);
}

}  // namespace platform
