/*
 * Builds the report in reading order and then replaces the target file with the finished PDF. The
 * text comes first: the summary, the model as its file would hold it, three tables for each load
 * case, then the caller's sections. The pictures follow, drawn in a headless window by a session
 * that takes over a copy of the model. ReplaceFile runs only once Finish has returned the whole
 * PDF.
 */
#include "programs/calculation_report.h"

#include <sstream>
#include <utility>

#include "base/code_page.h"
#include "display/device/window_device.h"
#include "display/view/standard_views.h"
#include "frame/app/scale_fit.h"
#include "frame/model/model_file.h"
#include "platform/headless_window.h"
#include "platform/media_module.h"
#include "platform/replace_file.h"
#include "platform/report_document.h"
#include "programs/instant_clock.h"
#include "programs/results_tables.h"

namespace programs {
namespace {

constexpr platform::Size kPictureSize{1280, 960};
constexpr int kAxonometricView = 4;
// Longer tables end with a pointer to the full results: thousands of printed sheets help nobody.
constexpr std::size_t kMostTableRows = 5000;

// Blank lines inside the text are kept, but a final line end adds no empty line after it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The model file's lines end in CR LF.
    if (line.ends_with('\r')) line.pop_back();
    // getline empties the string before filling it, so the moved-from line can be used again.
    lines.push_back(std::move(line));
  }
  return lines;
}

void Table(platform::ReportDocument& report, const std::vector<std::string>& lines) {
  // The first line is taken as the header and not counted as a row: of 6001 lines, 5001 are
  // printed and the pointer names the other 1000.
  const std::size_t shown = std::min(lines.size(), kMostTableRows + 1);  // the header and the rows
  for (std::size_t i = 0; i < shown; ++i) report.Line(lines[i]);
  if (lines.size() > shown)
    report.Line("... еще " + std::to_string(lines.size() - shown) + " строк: все значения дает --json");
  report.Line("");
}

// The calculated model moves into the pictures' session.
void Pictures(platform::ReportDocument& report, frame::FrameModel calculated, const ReportContents& more,
              std::int64_t heapBudget) {
  std::ostringstream messages;
  platform::HeadlessWindow window(kPictureSize, platform::KeyScript{"--report", {}}, messages);
  InstantClock clock;
  display::WindowDevice device(window, clock);
  device.CreateMainWindow();
  device.PumpMessages();
  // The variant is read here, before the next line moves the model out of calculated; after that
  // only session.model may be used.
  PictureSession session(calculated.variant(), device, heapBudget, std::filesystem::current_path());
  session.model = std::move(calculated);
  // A variant without Z keeps the view the session starts with.
  if (session.model.variant().HasZ())
    session.window.views.LoadView(display::ViewStoreKind::kStandard, kAxonometricView);
  // The load case and any other setup must be in place before the call: scales are fitted to the
  // session's state, and the pixels are read only after the redraw.
  const auto draw = [&](const std::string& caption) {
    frame::FitScales(session.model, session.window.settings);
    session.FitAndRedraw();
    report.Picture(window.Pixels(), caption);
  };
  for (int c = 1; c <= session.model.nlc; ++c) {
    session.model.currentLoadCase = static_cast<std::int16_t>(c);
    draw("Нагружение " + std::to_string(c) + ": нагрузки, перемещения и эпюры усилий");
  }
  for (const ReportPicture& picture : more.pictures) {
    // The loop above leaves the last case current and an earlier show may pick another, so the
    // case is reset before each show runs.
    session.model.currentLoadCase = 1;
    picture.show(session);
    draw(picture.caption);
  }
}

}  // namespace

bool WriteCalculationReport(const std::filesystem::path& file, const frame::FrameModel& model,
                            const solver::CalculationResults& results, const RunFigures& figures,
                            const ReportContents& more, std::int64_t heapBudget, std::string& message) {
  const std::unique_ptr<platform::ReportDocument> document = platform::Media().makeReportDocument();
  platform::ReportDocument& report = *document;
  // A copy, because Pictures finally moves it into its session while the caller's model is const.
  frame::FrameModel written = model;
  std::ostringstream modelText, summary;
  frame::WriteModel(modelText, written, written.title);
  PrintSummary(written, results, figures, summary);

  report.Heading(std::string(model.variant().name) + ": " + text::Cp866ToUtf8(model.title));
  for (const std::string& line : Lines(summary.str())) report.Line(line);
  report.Heading("Модель");
  // The model's text is CP866 and is converted line by line; the summary above goes in
  // unconverted.
  for (const std::string& line : Lines(modelText.str())) report.Line(text::Cp866ToUtf8(line));
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    const solver::CaseResults& r = results.cases[c];
    const std::string name = "Нагружение " + std::to_string(c + 1);
    report.Heading(name + ": перемещения узлов");
    Table(report, DisplacementTable(model, r));
    report.Heading(name + ": реакции опор");
    Table(report, ReactionTable(model, r));
    report.Heading(name + ": усилия в элементах");
    Table(report, BarForceTable(model, r));
  }
  for (const ReportSection& section : more.sections) {
    report.Heading(section.heading);
    Table(report, section.lines);
  }
  // Must stay the last use of written, which is moved from here.
  Pictures(report, std::move(written), more, heapBudget);

  std::string why;
  const std::optional<std::string> pdf = report.Finish(why);
  // Whichever of the two steps fails, its reason is in why for the message below.
  if (pdf && platform::ReplaceFile(file, *pdf, why)) return true;
  message = file.string() + ": не удалось записать отчет: " + why;
  return false;
}

}  // namespace programs
