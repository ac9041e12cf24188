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
  PlotHookScope(objects::ShapeRenderer& renderer, objects::PlotPointHook hook)
      : renderer_(renderer), saved_(std::move(renderer.plot_point)) {
    renderer_.plot_point = std::move(hook);
    renderer_.SetMode(objects::OutputMode::kPenPlot);
  }
  ~PlotHookScope() {
    renderer_.plot_point = std::move(saved_);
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
                             platform::PrintSpooler& spooler, PrinterHooks hooks, std::filesystem::path pdf_file)
    : screen_(screen), renderer_(renderer), spooler_(spooler), hooks_(std::move(hooks)),
      pdf_file_(std::move(pdf_file)) {}

void PrinterOutput::Print() {
  const display::ViewExtent extent = hooks_.extent();
  hooks_.redraw();
  dpi_x_ = dpi_y_ = 600;
  float scale = 1, offset_x = 0, offset_y = 0;
  SheetSetUp(extent, scale, offset_x, offset_y);
}

void PrinterOutput::Query() {
  printer_ = spooler_.DefaultPrinter(no_printer_);
  if (printer_) {
    dpi_x_ = printer_->dpi_x;
    dpi_y_ = printer_->dpi_y;
    page_width_ = static_cast<float>(printer_->printable_width);
    page_length_ = static_cast<float>(printer_->printable_length);
  } else {
    page_width_ = kPdfPageWidth;
    page_length_ = kPdfPageLength;
  }
}

void PrinterOutput::ClipSheet() {
  sheet_.width = std::min(sheet_.width, page_width_);
  sheet_.length = std::min(sheet_.length, page_length_);
}

SheetLayout PrinterOutput::Layout(const display::ViewExtent& extent, float scale, float offset_x,
                                  float offset_y) const {
  return LayOutSheets(extent, scale, offset_x, offset_y, axis_mode_, sheet_, dpi_x_, dpi_y_);
}

void PrinterOutput::ShowSetUpMenu(const SheetLayout& l) {
  screen_.SetMenuItem(0, std::string(" Вывод чертежа на принтер. Разрешение принтера"_cp) + text::FormatInt(dpi_x_, 4));
  screen_.SetMenuItemValue(1, "Размер по X"_cp, l.Width(), 4, 1);
  screen_.SetMenuItemValue(2, "Размер по Y"_cp, l.Length(), 4, 1);
  screen_.SetMenuItemValue(3, "Масштаб"_cp, l.scale, 4, 3);
  screen_.SetMenuItemValue(4, "Смещение по X"_cp, l.offset_x, 4, 0);
  screen_.SetMenuItemValue(5, "Смещение по Y"_cp, l.offset_y, 4, 0);
  screen_.SetMenuItem(6, axis_mode_ == 0 ? "Ось X - по ширине принтера"_cp : "Ось X - по длине листа"_cp);
  screen_.SetMenuItemValue(7, "Листов по X"_cp, static_cast<double>(l.sheets_x), 6, 0);
  screen_.SetMenuItemValue(8, "Листов по Y"_cp, static_cast<double>(l.sheets_y), 6, 0);
  screen_.SetMenuItem(9, "Выводить"_cp);
}

void PrinterOutput::PromptSheetSide(std::string_view title, float page, float& side) {
  ui::Prompts prompts(screen_);
  float typed = side;
  prompts.PromptNumber(std::string(title) + text::FormatReal(page, 6, 1) + ")", typed);
  // A sheet of no size would be divided by when the sheets are counted.
  if (!(typed > 0)) {
    Tell("Размер листа должен быть больше 0"_cp);
    return;
  }
  side = std::min(typed, page);
}

void PrinterOutput::SheetSetUp(const display::ViewExtent& extent, float& scale, float& offset_x, float& offset_y) {
  ui::Prompts prompts(screen_);
  for (;;) {
    Query();
    ClipSheet();
    SheetLayout l = Layout(extent, scale, offset_x, offset_y);
    ShowSetUpMenu(l);
    switch (screen_.RunMenu(9)) {
      case '1': {
        float size = l.Width();
        prompts.PromptNumber("Размер по X"_cp, size);
        if (l.x1 - l.x0 != 0) scale = size / (l.x1 - l.x0);
        break;
      }
      case '2': {
        float size = l.Length();
        prompts.PromptNumber("Размер по Y"_cp, size);
        if (l.y1 - l.y0 != 0) scale = size / (l.y1 - l.y0);
        break;
      }
      case '3':
        prompts.PromptNumber("Масштаб"_cp, scale);
        break;
      case '4':
        prompts.PromptNumber("Смещение по X, мм, = "_cp, offset_x);
        break;
      case '5':
        prompts.PromptNumber("Смещение по Y, мм, = "_cp, offset_y);
        break;
      case '6':
        axis_mode_ = 1 - axis_mode_;
        break;
      case '7':
        PromptSheetSide("Ширина листа (max "_cp, page_width_, sheet_.width);
        break;
      case '8':
        PromptSheetSide("Длина листа (max "_cp, page_length_, sheet_.length);
        break;
      case '9':
        if (l.sheets_all > kMostSheets) {
          Tell(text::Cp866View(std::string("Листов "_cp) + text::FormatInt(l.sheets_all, 0) +
                               std::string(" - больше 1000"_cp)),
               "Увеличьте лист или уменьшите масштаб"_cp);
          break;
        }
        PrintSheets(extent, scale, offset_x, offset_y);
        return;
      default:
        return;
    }
  }
}

bool PrinterOutput::PlotSheets(SheetLayout layout, platform::PlotDocument& document, std::string& why) {
  const PlotHookScope scope(renderer_, [&layout, &document](double u, double v, int pen) {
    const Dot d = PlotDot(layout, u, v);
    if (pen <= 0)
      document.LineTo(static_cast<double>(d.column), static_cast<double>(d.line));
    else
      document.MoveTo(static_cast<double>(d.column), static_cast<double>(d.line));
  });
  bool all = true;
  for (long sheet = 1; sheet <= layout.sheets_all; ++sheet) {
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

void PrinterOutput::PrintSheets(const display::ViewExtent& extent, float scale, float offset_x, float offset_y) {
  renderer_.pens.pass_offset = kMmPerInch / static_cast<float>(dpi_x_);
  renderer_.PenSetup();
  const SheetLayout layout = Layout(extent, scale, offset_x, offset_y);
  platform::PageGeometry page;
  page.dpi_x = dpi_x_;
  page.dpi_y = dpi_y_;
  page.clip_width = std::lround(sheet_.width / layout.mm_per_dot_x);
  page.clip_length = std::lround(sheet_.length / layout.mm_per_dot_y);
  if (printer_) {
    page.media_width = printer_->media_width;
    page.media_length = printer_->media_length;
    page.left = printer_->left;
    page.top = printer_->top;
  } else {
    page.media_width = sheet_.width;
    page.media_length = sheet_.length;
  }
  const std::unique_ptr<platform::PlotDocument> document = platform::Media().make_plot_document(page);
  std::string why;
  const bool pages = PlotSheets(layout, *document, why);
  std::string finished_why;
  const std::optional<std::string> pdf = document->Finish(finished_why);
  if (!pdf) {
    Tell(text::Cp866View(std::string("Ошибка печати: "_cp) + Cp866(finished_why)));
    return;
  }
  if (!pages) Tell(text::Cp866View(std::string("Ошибка печати: "_cp) + Cp866(why)));
  std::string sent_why;
  if (printer_ && spooler_.Send(*printer_, kDocumentName, *pdf, sent_why)) return;
  const std::string reason = printer_ ? Cp866("Принтер " + printer_->name + " не принял листы: " + sent_why)
                                      : std::string("Принтера нет: "_cp) + Cp866(no_printer_);
  const std::filesystem::path file = std::filesystem::absolute(pdf_file_);
  std::string write_why;
  if (platform::ReplaceFile(file, *pdf, write_why))
    Tell(text::Cp866View(reason), text::Cp866View(std::string("Листы записаны в файл "_cp) + Cp866(file.string())));
  else
    Tell(text::Cp866View(reason), text::Cp866View(std::string("Файл "_cp) + Cp866(file.string()) +
                                                  std::string(" не записан: "_cp) + Cp866(write_why)));
}

bool PrinterOutput::WritePdf(const std::filesystem::path& file, float scale, long& sheets, std::string& why) {
  if (sheet_.width > platform::kLargestPdfPageMm || sheet_.length > platform::kLargestPdfPageMm) {
    why = "лист " + text::FormatReal(sheet_.width, 0, 1) + " x " + text::FormatReal(sheet_.length, 0, 1) +
          " мм больше наибольшей страницы PDF (5080 x 5080 мм)";
    return false;
  }
  const SheetLayout layout = Layout(hooks_.extent(), scale, 0, 0);
  sheets = layout.sheets_all;
  if (layout.sheets_all > kMostSheets) {
    why = std::to_string(layout.sheets_all) + " листов, больше " + std::to_string(kMostSheets);
    return false;
  }
  platform::PageGeometry page;
  page.media_width = sheet_.width;
  page.media_length = sheet_.length;
  page.dpi_x = dpi_x_;
  page.dpi_y = dpi_y_;
  page.clip_width = std::lround(sheet_.width / layout.mm_per_dot_x);
  page.clip_length = std::lround(sheet_.length / layout.mm_per_dot_y);
  const std::unique_ptr<platform::PlotDocument> document = platform::Media().make_plot_document(page);
  if (!PlotSheets(layout, *document, why)) return false;
  const std::optional<std::string> pdf = document->Finish(why);
  return pdf && platform::ReplaceFile(file, *pdf, why);
}

void PrinterOutput::Tell(text::Cp866View first, text::Cp866View second) {
  if (second.bytes().empty()) return base::Alert(screen_, first);
  screen_.ShowMessage(0, first);
  base::Alert(screen_, second, 1);
}

}  // namespace exchange
