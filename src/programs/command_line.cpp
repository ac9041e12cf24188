#include "programs/command_line.h"

#include <iostream>

#include "base/exit_status.h"
#include "platform/media_module.h"
#include "platform/process_memory.h"
#include "platform/program_end.h"
#include "programs/command_line_options.h"
#include "programs/interactive_program.h"

namespace programs {
namespace {

int WrongUsage(const frame::Variant& v, const std::string& why, std::ostream& err) {
  // The reason stays in sight: the modes follow it, and every option's help is one --help away.
  err << v.name << ": " << why << '\n';
  PrintSynopsis(v, err);
  err << v.name << " --help describes every option.\n";
  return base::exit_status::kFileOrUsage;
}

// The window, printing and PNG module, loaded before a run that writes files and then a picture
// starts, so that a missing module leaves every file as it was; kDone when it is there.
int MediaMissing(const frame::Variant& v, std::ostream& err) {
  try {
    platform::Media();
  } catch (const platform::MediaModuleMissing& e) {
    err << v.name << ": " << e.what() << '\n';
    return base::exit_status::kFileOrUsage;
  }
  return base::exit_status::kDone;
}

int Dispatch(const frame::Variant& variant, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
  CommandLine line;
  unsigned mode = 0;
  try {
    line = ParseCommandLine(args);
    if (line.help) {
      PrintUsage(variant, out);
      return base::exit_status::kDone;
    }
    mode = ModeOf(line);
    CheckModes(line, mode);
  } catch (const UsageError& e) {
    return WrongUsage(variant, e.what(), err);
  }
  CalculationOptions& calc = line.calc;
  const std::vector<std::string>& models = line.window.rest;
  if (mode == kDrawing) {
    DrawingOptions& draw = line.draw;
    draw.size = line.window.size;
    draw.heapBudget = calc.heapBudget;
    if (draw.picture)
      if (const int status = MediaMissing(variant, err); status != base::exit_status::kDone) return status;
    return RunDrawing(variant, draw, out, err);
  }
  line.picture.size = line.window.size;
  if (mode == kPicture) return RunPicture(variant, models.front(), line.picture, calc.heapBudget, out, err);
  if (mode == kPdf) {
    PdfOptions& pdf = *line.pdf;
    pdf.model = models.front();
    pdf.scale = line.scale.value_or(1);
    pdf.sheet = line.sheet.value_or(exchange::SheetSize{});
    pdf.heapBudget = calc.heapBudget;
    return RunPdf(variant, pdf, out, err);
  }
  if (mode & (kCalc | kPictureCalc)) {
    const bool picture = mode == kPictureCalc;
    if (picture || calc.report)
      if (const int status = MediaMissing(variant, err)) return status;
    // Only a terminal shows the progress line.
    calc.showProgress = !line.quiet && &err == &std::cerr && platform::StandardErrorIsTerminal();
    const int status = RunStandaloneCalculation(variant, calc, out, err);
    if (!picture || status != base::exit_status::kDone) return status;
    return RunPicture(variant, calc.output.value_or(calc.model), line.picture, calc.heapBudget, out, err);
  }
  return RunInteractive(variant, line.window, calc.heapBudget, out, err, calc.combinations);
}

}  // namespace

int RunProgram(const frame::Variant& variant, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err) {
  const int status = Dispatch(variant, args, out, err);
  // A full disk or a closed pipe behind standard output fails the run: what it printed is lost.
  if (out.flush()) return status;
  err << variant.name << ": ошибка записи в стандартный вывод\n";
  return base::exit_status::kFileOrUsage;
}

}  // namespace programs
