/*
 * Runs the second-order analysis on the same path as the linear statics, prints its verdict and,
 * when it converged, sets its largest displacement beside the first-order one. The results land in
 * the caller's report, whose caseText must be filled in beforehand because the printed line quotes
 * it.
 */
#include "programs/second_order_run.h"

#include "base/code_page.h"
#include "programs/console_host.h"
#include "programs/run_summary.h"
#include "solver/largest_translation.h"
#include "solver/second_order_paths.h"
#include "solver/second_order_text.h"

namespace programs {

bool RunSecondOrderAnalysis(const frame::FrameModel& model, const solver::CalculationResults& linear,
                            storage::MatrixStore* store, const solver::SparseOptions& sparse,
                            const std::vector<double>& factors, std::ostream& out, SecondOrderReport& report) {
  if (store) {
    ConsoleHost host(out);
    // The matrix store path reports through a console host, which lives just for this call; the
    // sparse path takes its options instead.
    report.results = solver::RunSecondOrder(model, *store, linear, factors, host);
  } else {
    report.results = solver::RunSparseSecondOrder(model, linear, factors, sparse);
  }
  const solver::SecondOrderText said = solver::DescribeSecondOrder(report.results);
  out << "Расчет второго порядка (нагружение " << report.caseText << "): " << text::Cp866ToUtf8(said.headline)
      << ", " << text::Cp866ToUtf8(said.detail) << '\n';
  // The report already holds the verdict here, so the caller can still write it out after false.
  if (report.results.verdict != solver::SecondOrderVerdict::Converged) return false;
  const solver::LargestDisplacement second = solver::LargestTranslation(model, report.results.results.displacement);
  // The linear cases are combined with the same factors, so both displacements belong to the same
  // loading.
  const solver::LargestDisplacement first =
      solver::LargestTranslation(model, solver::Combine(linear, factors).displacement);
  out << "  наибольшее перемещение " << Scientific(second.value) << " в узле " << second.node
      << ", по расчету первого порядка " << Scientific(first.value) << " в узле " << first.node << '\n';
  return true;
}

}  // namespace programs
