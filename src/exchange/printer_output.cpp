/*
 * Prints the picture in sheets by redrawing it once per sheet while the pen plot's points are
 * diverted into a page document. Print runs the set-up menu, which on every round asks for the
 * printer again, clips the sheet to its page and lays the sheets out anew; item 9 hands the same
 * scale and offsets to PrintSheets. The finished PDF goes to the spooler, or to a file when there
 * is no printer or it refuses the job. WritePdf shares the layout and the sheet loop but uses
 * neither menu nor printer. Sheet size and axis are members, so they carry over between printouts.
 */
#include "exchange/printer_output.h"

#include <cerrno>
#include <cmath>

#include "base/code_page.h"
#include "base/io_cause.h"
#include "base/fixed_width.h"
#include "base/message_host.h"
#include "platform/media_module.h"
#include "platform/replace_file.h"
#include "ui/prompts.h"

namespace exchange {
namespace {

constexpr std::string_view kDocumentName = "Вывод на принтер";
constexpr float kMmPerInch = 25.4f;

// Puts the pen plot back to its own hook and the screen mode however the printout ends.
class PlotHookScope {
 public:
  // The old hook is moved out before the new one goes in, so this object alone holds it until the
  // destructor gives it back.
  PlotHookScope(objects::ShapeRenderer& renderer, objects::PlotPointHook hook)
      : renderer_(renderer), saved_(std::move(renderer.plotPoint)) {
    renderer_.plotPoint = std::move(hook);
    renderer_.SetMode(objects::OutputMode::kPenPlot);
  }
  ~PlotHookScope() {
    renderer_.plotPoint = std::move(saved_);
    renderer_.SetMode(objects::OutputMode::kScreen);
  }
  PlotHookScope(const PlotHookScope&) = delete;
  PlotHookScope& operator=(const PlotHookScope&) = delete;

 private:
  objects::ShapeRenderer& renderer_;
  objects::PlotPointHook saved_;
};

std::string Cp866(std::string_view utf8) { return text::Utf8ToCp866(utf8); }

}  // namespace

PrinterOutput::PrinterOutput(ui::TextScreen& screen, objects::ShapeRenderer& renderer,
                             platform::PrintSpooler& spooler, PrinterHooks hooks, std::filesystem::path pdfFile)
    : screen_(screen), renderer_(renderer), spooler_(spooler), hooks_(std::move(hooks)),
      pdfFile_(std::move(pdfFile)) {}

void PrinterOutput::Print() {
  const display::ViewExtent extent = hooks_.extent();
  hooks_.redraw();
  // Query leaves the resolution alone when it finds no printer, so without this reset a printout
  // to PDF would use that of a printer found earlier.
  dpiX_ = dpiY_ = 600;
  float scale = 1, offsetX = 0, offsetY = 0;
  SheetSetUp(extent, scale, offsetX, offsetY);
}

void PrinterOutput::Query() {
  printer_ = spooler_.DefaultPrinter(noPrinter_);
  if (printer_) {
    dpiX_ = printer_->dpiX;
    dpiY_ = printer_->dpiY;
    pageWidth_ = static_cast<float>(printer_->printableWidth);
    pageLength_ = static_cast<float>(printer_->printableLength);
  } else {
    pageWidth_ = kPdfPageWidth;
    pageLength_ = kPdfPageLength;
  }
}

// The sheet can shrink here but not grow: a 420 mm side cut to a 200 mm page stays 200 when a
// later query finds a larger page, until the user types another size.
void PrinterOutput::ClipSheet() {
  sheet_.width = std::min(sheet_.width, pageWidth_);
  sheet_.length = std::min(sheet_.length, pageLength_);
}

SheetLayout PrinterOutput::Layout(const display::ViewExtent& extent, float scale, float offsetX,
                                  float offsetY) const {
  return LayOutSheets(extent, scale, offsetX, offsetY, axisMode_, sheet_, dpiX_, dpiY_);
}

// The item numbers must match the cases in SheetSetUp. The values come from the layout just
// computed, so the user sees the effect of the last entry.
void PrinterOutput::ShowSetUpMenu(const SheetLayout& l) {
  screen_.SetMenuItem(0, std::string(" Вывод чертежа на принтер. Разрешение принтера"_cp) + text::FormatInt(dpiX_, 4));
  screen_.SetMenuItemValue(1, "Размер по X"_cp, l.Width(), 4, 1);
  screen_.SetMenuItemValue(2, "Размер по Y"_cp, l.Length(), 4, 1);
  screen_.SetMenuItemValue(3, "Масштаб"_cp, l.scale, 4, 3);
  screen_.SetMenuItemValue(4, "Смещение по X"_cp, l.offsetX, 4, 0);
  screen_.SetMenuItemValue(5, "Смещение по Y"_cp, l.offsetY, 4, 0);
  screen_.SetMenuItem(6, axisMode_ == 0 ? "Ось X - по ширине принтера"_cp : "Ось X - по длине листа"_cp);
  screen_.SetMenuItemValue(7, "Листов по X"_cp, static_cast<double>(l.sheetsX), 6, 0);
  screen_.SetMenuItemValue(8, "Листов по Y"_cp, static_cast<double>(l.sheetsY), 6, 0);
  screen_.SetMenuItem(9, "Выводить"_cp);
}

// Offers the current side as the answer and changes it when the entry is above 0. On a 200 mm
// page, 500 becomes 200, while 0 or a NaN is refused and leaves the side as it was.
void PrinterOutput::PromptSheetSide(std::string_view title, float page, float& side) {
  ui::Prompts prompts(screen_);
  float typed = side;
  // The title ends in "(max ", which the page size and the bracket complete.
  prompts.PromptNumber(std::string(title) + text::FormatReal(page, 6, 1) + ")", typed);
  // A sheet of no size would be divided by when the sheets are counted.
  if (!(typed > 0)) {
    Tell("Размер листа должен быть больше 0"_cp);
    return;
  }
  side = std::min(typed, page);
}

// Scale and offsets are changed in place, so the caller has the last values typed even when the
// menu is left without printing.
void PrinterOutput::SheetSetUp(const display::ViewExtent& extent, float& scale, float& offsetX, float& offsetY) {
  ui::Prompts prompts(screen_);
  for (;;) {
    Query();
    ClipSheet();
    SheetLayout l = Layout(extent, scale, offsetX, offsetY);
    ShowSetUpMenu(l);
    switch (screen_.RunMenu(9)) {
      case '1': {
        // The size typed is turned into the one scale used for both axes: if the layout spans 50
        // units in X, 200 gives scale 4, and the size in Y changes with it. A picture with no
        // extent in X keeps its scale, which avoids a division by zero.
        float size = l.Width();
        prompts.PromptNumber("Размер по X"_cp, size);
        if (l.x1 - l.x0 != 0) scale = size / (l.x1 - l.x0);
        break;
      }
      case '2': {
        // Sets the same scale from the Y side, so of a width and a length typed in turn the later
        // one holds.
        float size = l.Length();
        prompts.PromptNumber("Размер по Y"_cp, size);
        if (l.y1 - l.y0 != 0) scale = size / (l.y1 - l.y0);
        break;
      }
      case '3':
        prompts.PromptNumber("Масштаб"_cp, scale);
        break;
      case '4':
        prompts.PromptNumber("Смещение по X, мм, = "_cp, offsetX);
        break;
      case '5':
        prompts.PromptNumber("Смещение по Y, мм, = "_cp, offsetY);
        break;
      case '6':
        axisMode_ = 1 - axisMode_;
        break;
      case '7':
        PromptSheetSide("Ширина листа (max "_cp, pageWidth_, sheet_.width);
        break;
      case '8':
        PromptSheetSide("Длина листа (max "_cp, pageLength_, sheet_.length);
        break;
      case '9':
        // Checked before any page is made. The break leaves the switch and not the loop, so the
        // menu comes back for another scale or sheet.
        if (l.sheetsAll > kMostSheets) {
          Tell(text::Cp866View(std::string("Листов "_cp) + text::FormatInt(l.sheetsAll, 0) +
                               std::string(" - больше 1000"_cp)),
               "Увеличьте лист или уменьшите масштаб"_cp);
          break;
        }
        PrintSheets(extent, scale, offsetX, offsetY);
        return;
      default:
        return;
    }
  }
}

// The layout is taken by value because NextSheet moves it on from sheet to sheet. The hook refers
// to this copy, so one hook installed before the loop places the points of every sheet.
bool PrinterOutput::PlotSheets(SheetLayout layout, platform::PlotDocument& document, std::string& why) {
  const PlotHookScope scope(renderer_, [&layout, &document](double u, double v, int pen) {
    const Dot d = PlotDot(layout, u, v);
    // As in the plot files, a positive pen starts a path and 0 draws on. Which positive pen it is
    // makes no difference to the page.
    if (pen <= 0)
      document.LineTo(static_cast<double>(d.column), static_cast<double>(d.line));
    else
      document.MoveTo(static_cast<double>(d.column), static_cast<double>(d.line));
  });
  // Turns false at the first failed page, so that `why` keeps the first reason. EndPage stands
  // before it in the condition below because it has to be called for the later sheets too.
  bool all = true;
  for (long sheet = 1; sheet <= layout.sheetsAll; ++sheet) {
    hooks_.redraw();
    std::string failure;
    // A page that failed is told; the next sheets are still tried.
    if (!document.EndPage(failure) && all) {
      why = "лист " + std::to_string(sheet) + ": " + failure;
      all = false;
    }
    NextSheet(layout, sheet_);
  }
  return all;
}

void PrinterOutput::PrintSheets(const display::ViewExtent& extent, float scale, float offsetX, float offsetY) {
  // The width of one printer dot in millimetres: at 600 dots per inch, 25.4 / 600 is about 0.042.
  renderer_.pens.passOffset = kMmPerInch / static_cast<float>(dpiX_);
  renderer_.PenSetup();
  // Laid out from the same inputs as the menu's last round, so the sheets printed are the ones it
  // showed.
  const SheetLayout layout = Layout(extent, scale, offsetX, offsetY);
  platform::PageGeometry page;
  page.dpiX = dpiX_;
  page.dpiY = dpiY_;
  // The sheet in dots, rounded to the nearest: at 0.05 mm per dot a 210 mm side is 4200 dots.
  page.clipWidth = std::lround(sheet_.width / layout.mmPerDotX);
  page.clipLength = std::lround(sheet_.length / layout.mmPerDotY);
  // On a printer the page is the whole medium, and the printer's left and top go with it. In the
  // PDF file the page is the sheet itself, and left and top keep their defaults.
  if (printer_) {
    page.mediaWidth = printer_->mediaWidth;
    page.mediaLength = printer_->mediaLength;
    page.left = printer_->left;
    page.top = printer_->top;
  } else {
    page.mediaWidth = sheet_.width;
    page.mediaLength = sheet_.length;
  }
  const std::unique_ptr<platform::PlotDocument> document = platform::Media().makePlotDocument(page);
  std::string why;
  // A failed page does not stop the job: the document is still finished, and the result is sent
  // after the reason has been told.
  const bool pages = PlotSheets(layout, *document, why);
  std::string finishedWhy;
  const std::optional<std::string> pdf = document->Finish(finishedWhy);
  if (!pdf) {
    Tell(text::Cp866View(std::string("Ошибка печати: "_cp) + Cp866(finishedWhy)));
    return;
  }
  if (!pages) Tell(text::Cp866View(std::string("Ошибка печати: "_cp) + Cp866(why)));
  std::string sentWhy;
  // Without a printer Send is not called, and sentWhy stays unused. A job the spooler accepts ends
  // here without a message.
  if (printer_ && spooler_.Send(*printer_, kDocumentName, *pdf, sentWhy)) return;
  const std::string reason = printer_ ? Cp866("Принтер " + printer_->name + " не принял листы: " + sentWhy)
                                      : std::string("Принтера нет: "_cp) + Cp866(noPrinter_);
  // Made absolute so that the message tells the user which directory the file is in.
  const std::filesystem::path file = std::filesystem::absolute(pdfFile_);
  std::string writeWhy;
  if (platform::ReplaceFile(file, *pdf, writeWhy))
    Tell(text::Cp866View(reason), text::Cp866View(std::string("Листы записаны в файл "_cp) + Cp866(file.string())));
  else
    Tell(text::Cp866View(reason), text::Cp866View(std::string("Файл "_cp) + Cp866(file.string()) +
                                                  std::string(" не записан: "_cp) + Cp866(writeWhy)));
}

// Works with the sheet size, axis and resolution as they stand: no printer is queried, and the
// sheet is not clipped to a printable page.
bool PrinterOutput::WritePdf(const std::filesystem::path& file, float scale, long& sheets, std::string& why) {
  if (sheet_.width > platform::kLargestPdfPageMm || sheet_.length > platform::kLargestPdfPageMm) {
    why = "лист " + text::FormatReal(sheet_.width, 0, 1) + " x " + text::FormatReal(sheet_.length, 0, 1) +
          " мм больше наибольшей страницы PDF (5080 x 5080 мм)";
    return false;
  }
  const SheetLayout layout = Layout(hooks_.extent(), scale, 0, 0);
  // Set before the limit is checked, so the caller learns the count even when there are too many
  // sheets. A sheet too large for a PDF page returns earlier and leaves it untouched.
  sheets = layout.sheetsAll;
  if (layout.sheetsAll > kMostSheets) {
    why = std::to_string(layout.sheetsAll) + " листов, больше " + std::to_string(kMostSheets);
    return false;
  }
  platform::PageGeometry page;
  page.mediaWidth = sheet_.width;
  page.mediaLength = sheet_.length;
  page.dpiX = dpiX_;
  page.dpiY = dpiY_;
  page.clipWidth = std::lround(sheet_.width / layout.mmPerDotX);
  page.clipLength = std::lround(sheet_.length / layout.mmPerDotY);
  const std::unique_ptr<platform::PlotDocument> document = platform::Media().makePlotDocument(page);
  // Stricter than PrintSheets: one failed page means that no file is written, though the remaining
  // sheets are still drawn first.
  if (!PlotSheets(layout, *document, why)) return false;
  const std::optional<std::string> pdf = document->Finish(why);
  return pdf && platform::ReplaceFile(file, *pdf, why);
}

void PrinterOutput::Tell(text::Cp866View first, text::Cp866View second) {
  // With two rows the first is just shown, and the alert on row 1 does the waiting, so one key
  // dismisses both.
  if (second.bytes().empty()) return base::Alert(screen_, first);
  screen_.ShowMessage(0, first);
  base::Alert(screen_, second, 1);
}

}  // namespace exchange
