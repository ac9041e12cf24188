/*
 * Turns the figures of a finished calculation into the lines a user reads. Both printers ask
 * solver::LargestTranslation for the governing node of a displacement vector and pass its value
 * through Scientific, so load cases and combinations show the same number format. Nothing here
 * changes the model or the results.
 */
#include "programs/run_summary.h"

#include <cstdio>
#include <string>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "solver/largest_translation.h"

namespace programs {

std::string Scientific(double v) { return text::FormatScientific(v, 3); }

void PrintSummary(const frame::FrameModel& m, const solver::CalculationResults& results, const RunFigures& figures,
                  std::ostream& out) {
  out << "Узлов " << m.nn << ", элементов " << m.nb;
  if (m.variant().hasPanels) out << ", панелей " << m.np;
  out << ", опор " << m.ns << ", нагружений " << m.nlc << ", уравнений " << m.nn * m.dof() << '\n';
  // Cases are stored from zero but printed from one, so results.cases[0] appears as case 1.
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    const solver::CaseResults& r = results.cases[c];
    const solver::LargestDisplacement largest = solver::LargestTranslation(m, r.displacement);
    out << "Нагружение " << c + 1 << ": наибольшее перемещение " << Scientific(largest.value) << " в узле "
        << largest.node << ", невязка равновесия max|Ku-p|/max|p| = " << Scientific(r.residual) << '\n';
  }
  char time[64];
  std::snprintf(time, sizeof time, "%.2f с", figures.seconds);
  // Any solver text other than "exact" is printed as the sparse one. Adding half of 2^20 before
  // dividing rounds to the nearest megabyte: 1572864 bytes gives 2097152 / 1048576 = 2.
  out << "Решатель " << (figures.solver == "exact" ? "точный" : "разреженный") << ", время " << time
      << ", наибольшая занятая память " << (figures.peakBytes + (1 << 19)) / (1 << 20) << " МБ\n";
}

void PrintCombinationSummary(const frame::FrameModel& model, const RunCombinations& run, std::ostream& out) {
  // One index serves both vectors, so results must hold at least as many entries as combinations.
  for (std::size_t j = 0; j < run.combinations.size(); ++j) {
    const frame::Combination& c = run.combinations[j];
    const solver::LargestDisplacement largest = solver::LargestTranslation(model, run.results[j].displacement);
    out << "Сочетание " << text::Cp866ToUtf8(c.name) << " = " << frame::TermsText(c.terms)
        << ": наибольшее перемещение " << Scientific(largest.value) << " в узле " << largest.node << '\n';
  }
}

}  // namespace programs
