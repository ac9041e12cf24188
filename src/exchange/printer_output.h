#pragma once
// The printer: the set-up menu of scale, offsets, axis and sheet size, then the whole picture
// redrawn once per sheet through the pen plot, whose points go to the sheet in printer dots.
// All sheets make one job on the default printer; without a printer they go to a PDF file
// whose pages are the sheets, so that it prints true to scale at 100 %.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "display/view/view.h"
#include "exchange/sheet_layout.h"
#include "objects/shape_renderer.h"
#include "platform/print_sheets.h"
#include "ui/text_screen.h"

namespace exchange {

// Where sheets go when there is no printer, in the current directory, and the largest page of
// that file (A0 either way).
inline constexpr const char* kPrinterFallbackFile = "PRINT.PDF";
inline constexpr float kPdfPageWidth = 841, kPdfPageLength = 1189;

struct PrinterHooks {
  std::function<void()> redraw;                 // the whole picture through the views
  std::function<display::ViewExtent()> extent;  // the picture's extent in view coordinates
};

class PrinterOutput {
 public:
  // `pdf_file` is where the sheets go when there is no printer to take them.
  PrinterOutput(ui::TextScreen& screen, objects::ShapeRenderer& renderer, platform::PrintSpooler& spooler,
                PrinterHooks hooks, std::filesystem::path pdfFile);

  // The File menu's printer hook.
  void Print();
  // The set-up menu until "9" prints or another key leaves; scale and offsets in and out.
  void SheetSetUp(const display::ViewExtent& extent, float& scale, float& offsetX, float& offsetY);
  // Without questions: the sheets of the picture at the scale, as a PDF file at the sheet size,
  // counted in `sheets`. False, with the reason, when they could not be written.
  bool WritePdf(const std::filesystem::path& file, float scale, long& sheets, std::string& why);

  SheetSize& Sheet() { return sheet_; }
  int AxisMode() const { return axisMode_; }

 private:
  // The default printer's resolution and printable page, or the PDF file's.
  void Query();
  void ClipSheet();
  SheetLayout Layout(const display::ViewExtent& extent, float scale, float offsetX, float offsetY) const;
  void ShowSetUpMenu(const SheetLayout& l);
  void PromptSheetSide(std::string_view title, float page, float& side);
  // Every sheet of the layout redrawn into the document; false, with the sheet and the reason,
  // when a page failed.
  bool PlotSheets(SheetLayout layout, platform::PlotDocument& document, std::string& why);
  void PrintSheets(const display::ViewExtent& extent, float scale, float offsetX, float offsetY);
  // One or two rows of message, then a key.
  void Tell(text::Cp866View first, text::Cp866View second = {});

  ui::TextScreen& screen_;
  objects::ShapeRenderer& renderer_;
  platform::PrintSpooler& spooler_;
  PrinterHooks hooks_;
  std::filesystem::path pdfFile_;

  int dpiX_ = 600, dpiY_ = 600;
  float pageWidth_ = kPdfPageWidth, pageLength_ = kPdfPageLength;
  SheetSize sheet_;
  int axisMode_ = 0;
  std::optional<platform::PrinterInfo> printer_;  // from the last query
  std::string noPrinter_;                        // why the last query found none
};

}  // namespace exchange
