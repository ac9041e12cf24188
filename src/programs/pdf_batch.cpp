/*
 * Turns a model into a PDF of printer sheets without a display. RunPdf loads the model into a
 * PictureSession over a headless window, fits and redraws the picture, then gives the session's
 * screen, renderer and redraw callbacks to PrinterOutput, which writes the file. Failures end as a
 * line on err and the status kFileOrUsage.
 */
#include "programs/pdf_batch.h"

#include <filesystem>
#include <sstream>

#include "base/exit_status.h"
#include "base/file_error_report.h"
#include "exchange/printer_output.h"
#include "frame/model/model_file.h"
#include "platform/headless_window.h"
#include "platform/print_sheets.h"
#include "platform/program_end.h"
#include "programs/instant_clock.h"
#include "programs/picture_session.h"

namespace programs {
namespace {

// The batch never prints: the sheets go to the file it names.
class NoPrinter : public platform::PrintSpooler {
 public:
  std::optional<platform::PrinterInfo> DefaultPrinter(std::string& why) override {
    // Both methods give the caller a reason in why together with the empty result, so a request
    // for a real printer ends in a readable message.
    why = "пакетный запуск печатает в свой файл";
    return std::nullopt;
  }
  std::optional<int> Send(const platform::PrinterInfo&, std::string_view, const std::string&,
                          std::string& why) override {
    why = "пакетный запуск печатает в свой файл";
    return std::nullopt;
  }
};

// The extension is appended as it stands, with no dot added, so variant.extension has to bring its
// own. A name such as "beam.v2" already counts as having one and is left alone.
std::filesystem::path ModelPath(const frame::Variant& variant, const std::string& model) {
  std::filesystem::path p(model);
  if (!p.has_extension()) p += std::string(variant.extension);
  return p;
}

}  // namespace

int RunPdf(const frame::Variant& variant, const PdfOptions& options, std::ostream& out, std::ostream& err) {
  std::ostringstream messages;
  platform::HeadlessWindow window(platform::kHeadlessClientSize, {}, messages);
  InstantClock clock;
  display::WindowDevice device(window, clock);
  try {
    device.CreateMainWindow();
    PictureSession session(variant, device, options.heapBudget, std::filesystem::current_path());
    base::FileError error;
    if (!session.Load(ModelPath(variant, options.model), error)) {
      base::ReportFileError(err, error);
      return base::exit_status::kFileOrUsage;
    }
    session.FitAndRedraw();
    NoPrinter none;
    display::Views& views = session.window.views;
    // The callbacks hold views by reference; printer is declared after session and so is destroyed
    // before the views it calls.
    exchange::PrinterOutput printer(session.window.screen, session.window.drawing.renderer, none,
                                    {[&views] { views.Redraw(); }, [&views] { return views.hooks.wid_gran(); }},
                                    options.output);
    // The sheet size has to be in place before WritePdf lays out the pages.
    printer.Sheet() = options.sheet;
    std::string why;
    long sheets = 0;
    if (!printer.WritePdf(options.output, options.scale, sheets, why)) {
      err << options.output << ": " << why << '\n';
      return base::exit_status::kFileOrUsage;
    }
    // Four sheets of 210 x 297 at scale 10 read "4 листов 210 x 297 мм, 10 мм на единицу" after
    // the file name.
    out << options.output << ": " << sheets << " листов " << options.sheet.width << " x " << options.sheet.length
        << " мм, " << options.scale << " мм на единицу\n";
  } catch (const platform::ProgramEnd&) {
    // ProgramEnd is reported as a picture that waited for a key, which a batch run has nobody to
    // press.
    err << variant.name << ": рисунок ждал нажатия клавиши\n";
    return base::exit_status::kFileOrUsage;
  } catch (const std::exception& e) {
    err << variant.name << ": " << e.what() << '\n';
    return base::exit_status::kFileOrUsage;
  }
  return base::exit_status::kDone;
}

}  // namespace programs
