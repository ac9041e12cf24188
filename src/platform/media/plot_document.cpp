#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/media/pdf_stream.h"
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

class CairoDocument : public PlotDocument {
 public:
  explicit CairoDocument(const PageGeometry& page);
  ~CairoDocument() override;
  CairoDocument(const CairoDocument&) = delete;
  CairoDocument& operator=(const CairoDocument&) = delete;

  void MoveTo(double xDot, double yDot) override;
  void LineTo(double xDot, double yDot) override;
  bool EndPage(std::string& why) override;
  std::optional<std::string> Finish(std::string& why) override;

 private:
  void Stroke() {
    cairo_stroke(cr_);
    cairo_move_to(cr_, x_, y_);
    segments_ = 0;
  }

  std::string bytes_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int segments_ = 0;
  double x_ = 0, y_ = 0;  // the current position, as a printer's pen has one from the start
};

CairoDocument::CairoDocument(const PageGeometry& page) {
  surface_ = cairo_pdf_surface_create_for_stream(AppendToString, &bytes_, Points(page.mediaWidth), Points(page.mediaLength));
  cr_ = cairo_create(surface_);
  cairo_translate(cr_, Points(page.left), Points(page.top));
  cairo_scale(cr_, kPointsPerInch / page.dpiX, kPointsPerInch / page.dpiY);
  cairo_rectangle(cr_, 0, 0, static_cast<double>(page.clipWidth), static_cast<double>(page.clipLength));
  cairo_clip(cr_);
  // One dot, as a printer's own thinnest pen; thick lines are made of passes a dot apart.
  cairo_set_line_width(cr_, 1);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_move_to(cr_, 0, 0);
}

CairoDocument::~CairoDocument() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

void CairoDocument::MoveTo(double xDot, double yDot) {
  x_ = Centre(xDot);
  y_ = Centre(yDot);
  cairo_move_to(cr_, x_, y_);
}

void CairoDocument::LineTo(double xDot, double yDot) {
  x_ = Centre(xDot);
  y_ = Centre(yDot);
  cairo_line_to(cr_, x_, y_);
  if (++segments_ >= kStrokeEvery) Stroke();
}

bool CairoDocument::EndPage(std::string& why) {
  Stroke();
  cairo_show_page(cr_);
  x_ = y_ = 0;
  cairo_move_to(cr_, 0, 0);
  const cairo_status_t status = cairo_status(cr_);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  why = CairoStatusText(status);
  return false;
}

std::optional<std::string> CairoDocument::Finish(std::string& why) {
  return FinishPdf(cr_, surface_, bytes_, why);
}

}  // namespace

std::unique_ptr<PlotDocument> MakePdfDocument(const PageGeometry& page) {
  return std::make_unique<CairoDocument>(page);
}

}  // namespace platform
