/*
 * Builds the report's sections and pictures from the results of a run. The tables are made at once
 * as text; a picture is a caption with a function that later puts the results to draw into the
 * session's window settings. Those functions outlive this call, so they capture copies and take
 * the model from the session. Sections and pictures follow one order: combinations, envelope,
 * eigenvalues, second-order analysis; an eigenvalue or second-order analysis that was not run adds
 * nothing.
 */
#include "programs/analyses_report.h"

#include <cstdio>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "frame/app/result_sets.h"
#include "frame/app/scale_fit.h"
#include "frame/app/shown_results.h"
#include "programs/results_tables.h"
#include "solver/combination_results.h"

namespace programs {
namespace {

// The first mode shapes drawn: more are in --json.
constexpr std::size_t kModePictures = 3;

// Name: the three tables of a set of results.
void AddResults(ReportContents& report, const std::string& name, const frame::FrameModel& m,
                const solver::CaseResults& r) {
  report.sections.push_back({name + ": перемещения узлов", DisplacementTable(m, r)});
  report.sections.push_back({name + ": реакции опор", ReactionTable(m, r)});
  report.sections.push_back({name + ": усилия в элементах", BarForceTable(m, r)});
}

// A table of values with, after each row, the numbers of the sets that give them.
std::vector<std::string> WithSources(std::vector<std::string> table, const std::vector<std::vector<int>>& sources) {
  // The table must have its heading line, as front() needs one. sources[0] belongs to table[1];
  // the loop stops at the shorter of the two, so surplus lines stay without sources.
  table.front() += "   Источники";
  for (std::size_t row = 0; row < sources.size() && row + 1 < table.size(); ++row) {
    std::string& line = table[row + 1];
    line += "  ";
    for (const int source : sources[row]) line += " " + std::to_string(source);
  }
  return table;
}

// Turns one side of the envelope into plain CaseResults, so that the ordinary tables can print it,
// and gathers the source numbers a row per node, reaction and bar, which WithSources matches to
// the table lines by position.
void AddEnvelopeSide(ReportContents& report, const std::string& name, const frame::FrameModel& m,
                     const solver::EnvelopeSide& side) {
  const int dof = m.dof();
  solver::CaseResults values;
  std::vector<std::vector<int>> nodeSources, supportSources, barSources;
  for (const solver::Extreme& e : side.displacement) values.displacement.push_back(e.value);
  for (int k = 1; k <= m.nn; ++k) {
    std::vector<int>& row = nodeSources.emplace_back();
    // EquationNumber counts from 1, the displacement vector from 0.
    for (int d = 1; d <= dof; ++d)
      row.push_back(side.displacement[static_cast<std::size_t>(frame::EquationNumber(dof, k, d) - 1)].source);
  }
  for (const solver::Extreme& e : side.reaction) {
    values.reaction.push_back(e.value);
    supportSources.push_back({e.source});
  }
  // Only the sources listed are cut down to three when dof is 3; all six values still go to the
  // table function.
  const std::vector<std::size_t> shown = dof == 3 ? std::vector<std::size_t>{0, 1, 4}
                                                  : std::vector<std::size_t>{0, 1, 2, 3, 4, 5};
  for (const std::array<solver::Extreme, 6>& forces : side.barForces) {
    std::array<double, 6>& f = values.barForces.emplace_back();
    std::vector<int>& row = barSources.emplace_back();
    for (std::size_t i = 0; i < 6; ++i) f[i] = forces[i].value;
    for (const std::size_t i : shown) row.push_back(forces[i].source);
  }
  report.sections.push_back({name + ": перемещения узлов", WithSources(DisplacementTable(m, values), nodeSources)});
  report.sections.push_back({name + ": реакции опор", WithSources(ReactionTable(m, values), supportSources)});
  report.sections.push_back({name + ": усилия в элементах", WithSources(BarForceTable(m, values), barSources)});
}

std::string ModeCaption(std::size_t j, double value, bool frequency) {
  std::string caption = "Форма " + std::to_string(j + 1) + ": ";
  if (!frequency) return caption + "коэффициент критической нагрузки " + text::FormatScientific(value, 4);
  return caption + "частота " + text::FormatScientific(value, 4) + " Гц, период " +
         text::FormatScientific(1 / value, 4) + " с";
}

// The factors or frequencies as a table, and pictures of the first shapes.
void AddModes(ReportContents& report, const std::string& heading, const solver::EigenResults& r, bool frequency) {
  std::vector<std::string> lines{frequency ? " Форма    Частота, Гц     Период, с" : " Форма    Коэффициент"};
  for (std::size_t j = 0; j < r.values.size(); ++j) {
    char buf[64];
    if (frequency)
      std::snprintf(buf, sizeof buf, "%6zu %14.6e %13.6e", j + 1, r.values[j], 1 / r.values[j]);
    else
      std::snprintf(buf, sizeof buf, "%6zu %14.6e", j + 1, r.values[j]);
    lines.push_back(buf);
  }
  // Tells the reader that nothing was found, instead of leaving a bare heading line.
  if (r.values.empty()) lines.push_back("не определены (см. сообщение расчета)");
  report.sections.push_back({heading, lines});
  // The table lists every value; the pictures stop after three, or sooner when there are fewer
  // values. shapes must hold an entry for each value drawn.
  for (std::size_t j = 0; j < r.values.size() && j < kModePictures; ++j) {
    const std::vector<double> shape = r.shapes[j];
    const std::string caption = ModeCaption(j, r.values[j], frequency);
    report.pictures.push_back({caption, [shape, caption](PictureSession& session) {
                                 frame::ShownResults shown{text::Utf8ToCp866(caption), frame::BlankCase(session.model),
                                                           std::nullopt};
                                 // Components past the end of a shorter shape stay as BlankCase
                                 // set them.
                                 for (std::size_t e = 0; e < shape.size() && e < shown.values.displacement.size(); ++e)
                                   shown.values.displacement[e] = static_cast<float>(shape[e]);
                                 session.window.settings.shown = std::move(shown);
                               }});
  }
}

}  // namespace

ReportContents AnalysesReport(const frame::FrameModel& model, const solver::CalculationResults& results,
                              const RunAnalyses& a) {
  ReportContents report;
  // A combination without computed results is passed over: with 3 combinations and 2 results, the
  // third gets no tables.
  for (std::size_t j = 0; j < a.combinations.size() && j < a.combined.size(); ++j)
    AddResults(report, "Сочетание " + text::Cp866ToUtf8(frame::CombinationText(a.combinations[j])), model,
               a.combined[j]);
  const std::vector<const solver::CaseResults*> sets = solver::EnvelopeSets(results.cases, a.combined);
  // One set alone would be its own envelope, largest and smallest alike.
  if (sets.size() >= 2) {
    const solver::Envelope envelope = solver::EnvelopeOf(sets, solver::BarLengths(model));
    // With nlc 3, source 2 is load case 2 and source 5 is combination 2.
    report.sections.push_back({"Огибающая",
                               {"Источник значения: 1.." + std::to_string(model.nlc) + " - нагружения, " +
                                    std::to_string(model.nlc) + "+j - сочетание j в порядке выше"}});
    AddEnvelopeSide(report, "Огибающая, наибольшие", model, envelope.largest);
    AddEnvelopeSide(report, "Огибающая, наименьшие", model, envelope.smallest);
  }
  // The combinations and the envelope drawn as the window's result sets draw them.
  const std::vector<frame::Combination> combinations = a.combinations;
  // ResultSets takes the combinations from the model, so a copy of the model gets them and the
  // caller's stays as it was.
  frame::FrameModel withCombinations = model;
  withCombinations.combinations = combinations;
  const frame::ResultSets all(withCombinations);
  // Starts past the nlc load cases, so these get no pictures here; with nlc 3 the first position
  // drawn is 3.
  for (int position = model.nlc; position < all.Count(); ++position)
    report.pictures.push_back({text::Cp866ToUtf8(all.Title(position)), [combinations, position](PictureSession& s) {
                                 // Must come before ResultSets is built: position was counted with
                                 // these combinations in the model.
                                 s.model.combinations = combinations;
                                 s.window.settings.shown = frame::ResultSets(s.model).Built(position);
                               }});
  const std::string load = " (нагружение " + a.eigen.load + ")";
  if (a.eigen.buckling) AddModes(report, "Критические нагрузки" + load, *a.eigen.buckling, false);
  if (a.eigen.modes) AddModes(report, "Собственные частоты" + load, *a.eigen.modes, true);
  if (a.secondOrder) {
    const solver::SecondOrderResults& r = a.secondOrder->results;
    const std::string name = "Расчет второго порядка (нагружение " + a.secondOrder->caseText + ")";
    // Tables and a picture are given only for a converged run; otherwise a single line tells the
    // load factor reached.
    if (r.verdict == solver::SecondOrderVerdict::Converged) {
      report.sections.push_back({name, {"итераций " + std::to_string(r.iterations) + ", изменение перемещений " +
                                        text::FormatScientific(r.change, 4)}});
      AddResults(report, "2-й порядок", model, r.results);
      // A copy, because r refers into the caller's analyses, which may be gone when the picture is
      // drawn.
      const solver::CaseResults second = r.results;
      report.pictures.push_back({"Расчет второго порядка", [second](PictureSession& s) {
                                   s.window.settings.shown = frame::ShownResults{
                                       std::string("2-й порядок"_cp), frame::CaseOf(s.model, second), std::nullopt};
                                 }});
    } else {
      report.sections.push_back(
          {name,
           {"схема теряет устойчивость, достигнут коэффициент нагрузки " + text::FormatScientific(r.loadFactor, 4)}});
    }
  }
  return report;
}

}  // namespace programs
