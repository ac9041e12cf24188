/*
 * Lays out a report of headings, text lines and pictures from top to bottom on A4 sheets and
 * returns it as PDF bytes. CairoReport passes its calls to a Cairo struct that keeps the drawing
 * handles, the height reached and the sheet number. Whatever is added first asks for room, which
 * may number and close the current sheet and start another. Finish numbers the last sheet and ends
 * the document, so it must be the last call.
 */
#include "platform/report_document.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/media/pdf_stream.h"

namespace platform {
namespace {

// A4 in points, with 15 mm margins; 8-point monospaced lines hold 106 columns across.
constexpr double kSheetWidth = 595.28, kSheetLength = 841.89;
constexpr double kMargin = 42.52;
constexpr double kLineHeight = 10;
constexpr double kTextSize = 8, kHeadingSize = 11, kFootSize = 7;
// 841.89 - 42.52 = 799.37: text and pictures stay above this, and the sheet number goes below it.
constexpr double kBottom = kSheetLength - kMargin;
// A heading with fewer lines than this under it goes to the next sheet.
constexpr double kHeadingKeep = 6 * kLineHeight;

// The screen's ground and pen colours exchanged, every other colour kept.
std::uint32_t Printed(Rgb colour) {
  constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF;
  if (colour == kBlack) return kWhite;
  if (colour == kWhite) return kBlack;
  return colour;
}

struct Cairo {
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  double y = kMargin;  // the top of the next line
  int sheet = 1;
  // Set once something is placed on the sheet. It keeps an item too tall for the space from
  // leaving an empty sheet behind.
  bool sheetUsed = false;

  // FinishPdf sets both handles to null, so this releases them just for a report that was never
  // finished.
  ~Cairo() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }
  void Font(double size, cairo_font_weight_t weight) {
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, size);
  }
  // Centred in the lower margin, at 841.89 - 21.26 = 820.63. It leaves its own small font
  // selected, which is why Text sets the font for every line.
  void Foot() {
    Font(kFootSize, CAIRO_FONT_WEIGHT_NORMAL);
    const std::string number = "- " + std::to_string(sheet) + " -";
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, number.c_str(), &extents);
    cairo_move_to(cr, (kSheetWidth - extents.x_advance) / 2, kSheetLength - kMargin / 2);
    cairo_show_text(cr, number.c_str());
  }
  void NextSheet() {
    // The number must be drawn before cairo_show_page, which ends the sheet.
    Foot();
    cairo_show_page(cr);
    ++sheet;
    y = kMargin;
    sheetUsed = false;
  }
  // Room for `height` points on this sheet, or a new one.
  void Room(double height) {
    // From the top at 42.52 a sheet takes 75 plain lines: the next would start at 792.52 and end
    // at 802.52, past 799.37.
    if (sheetUsed && y + height > kBottom) NextSheet();
    sheetUsed = true;
  }
  void Text(std::string_view text, double size, cairo_font_weight_t weight) {
    Room(kLineHeight);
    Font(size, weight);
    // The copy supplies the terminating zero that cairo needs and a string_view may lack.
    const std::string line(text);
    // Cairo places text by its baseline, so the font size is added to the line's top.
    cairo_move_to(cr, kMargin, y + size);
    cairo_show_text(cr, line.c_str());
    y += kLineHeight;
  }
};

class CairoReport : public ReportDocument {
 public:
  CairoReport() {
    // The surface keeps the address of c_.bytes, so the report must stay where it was built.
    c_.surface = cairo_pdf_surface_create_for_stream(AppendToString, &c_.bytes, kSheetWidth, kSheetLength);
    c_.cr = cairo_create(c_.surface);
    cairo_set_source_rgb(c_.cr, 0, 0, 0);
  }
  void Heading(std::string_view text) override;
  void Line(std::string_view text) override { c_.Text(text, kTextSize, CAIRO_FONT_WEIGHT_NORMAL); }
  void Picture(const Framebuffer& pixels, std::string_view caption) override;
  std::optional<std::string> Finish(std::string& why) override;

 private:
  Cairo c_;
};

void CairoReport::Heading(std::string_view text) {
  Cairo& c = c_;
  if (c.sheetUsed) {
    // Below 739.37 the heading would have less than 60 points left and moves on; at the top of a
    // fresh sheet no gap is added.
    if (c.y + kHeadingKeep > kBottom) c.NextSheet();
    else c.y += kLineHeight / 2;
  }
  c.Text(text, kHeadingSize, CAIRO_FONT_WEIGHT_BOLD);
  c.y += kLineHeight / 2;
}

void CairoReport::Picture(const Framebuffer& pixels, std::string_view caption) {
  Cairo& c = c_;
  if (pixels.width() <= 0 || pixels.height() <= 0) return;
  const double width = kSheetWidth - 2 * kMargin;
  // Fits both ways with the proportions kept. At 640 by 480 the width decides: 510.24 / 640 =
  // 0.797, giving a height of about 383 points.
  const double scale = std::min(width / pixels.width(), (kBottom - kMargin - 2 * kLineHeight) / pixels.height());
  const double height = scale * pixels.height();
  // Counts the caption and the gap after it too, so that the caption stays on the picture's sheet.
  c.Room(height + 2 * kLineHeight);
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.width(), pixels.height());
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  if (data != nullptr) {
    for (int row = 0; row < pixels.height(); ++row) {
      // The stride is in bytes and may exceed the row's pixels, so each row is found from it.
      auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
      for (int x = 0; x < pixels.width(); ++x) out[x] = Printed(pixels.At(x, row));
    }
  }
  // Tells cairo that the pixels were changed behind its back; the flush above is the other half of
  // that rule.
  cairo_surface_mark_dirty(image);
  cairo_save(c.cr);
  cairo_translate(c.cr, kMargin, c.y);
  cairo_scale(c.cr, scale, scale);
  cairo_set_source_surface(c.cr, image, 0, 0);
  cairo_paint(c.cr);
  // Brings back the black source and the unscaled coordinates, which the caption and later text
  // rely on.
  cairo_restore(c.cr);
  cairo_surface_destroy(image);
  c.y += height;
  c.Text(caption, kTextSize, CAIRO_FONT_WEIGHT_NORMAL);
  c.y += kLineHeight;
}

std::optional<std::string> CairoReport::Finish(std::string& why) {
  Cairo& c = c_;
  // No cairo_show_page follows: finishing the surface puts out the last sheet.
  c.Foot();
  return FinishPdf(c.cr, c.surface, c.bytes, why);
}

}  // namespace

std::unique_ptr<ReportDocument> MakeCairoReport() { return std::make_unique<CairoReport>(); }

}  // namespace platform
