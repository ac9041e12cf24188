/*
 * Runs the buckling and natural-frequency analyses a request asks for, each through RunOne, which
 * stores the results in the report and prints the values. Both use the same factored stiffness and
 * the same combination factors. An analysis whose count is not above 0 is skipped and does not
 * affect the returned value.
 */
#include "programs/eigen_run.h"

#include <functional>
#include <sstream>

#include "programs/console_host.h"
#include "programs/run_summary.h"
#include "solver/buckling.h"

namespace programs {
namespace {

// Runs one analysis through a console host and prints its values under heading, or leaves the
// refusal its host printed; whether it found any.
bool RunOne(std::ostream& out, int wanted, std::optional<solver::EigenResults>& kept,
            const std::function<solver::EigenResults(solver::CalculationHost&)>& analysis, const std::string& heading,
            const std::function<void(double)>& printValue) {
  ConsoleHost host(out);
  // Stored before the outcome is checked, so the report also holds the results of an analysis that
  // found nothing.
  const solver::EigenResults& r = kept.emplace(analysis(host));
  // The host's destructor prints nothing, so a message still pending, such as a refusal, would be
  // lost without this.
  host.Flush();
  if (r.outcome != solver::EigenOutcome::Found) return false;
  out << heading << ":\n";
  for (std::size_t j = 0; j < r.values.size(); ++j) {
    out << "  форма " << j + 1 << ": ";
    printValue(r.values[j]);
    out << '\n';
  }
  // With 5 forms wanted and 3 found, the note reads 3 из 5; this still counts as success.
  if (r.values.size() < static_cast<std::size_t>(wanted)) out << "  найдено форм " << r.values.size() << " из " << wanted << '\n';
  return true;
}

}  // namespace

bool RunEigenAnalyses(const frame::FrameModel& model, const solver::CalculationResults& results,
                      solver::FactoredStiffness& stiffness, const EigenRequest& request, std::ostream& out,
                      EigenReport& report) {
  bool found = true;
  const solver::EigenSetup setup{&stiffness};
  // The parenthesis stays open because the frequencies' heading adds the masses and g before
  // closing it.
  const std::string of = " (нагружение " + request.caseText;
  if (request.buckling > 0) {
    const std::vector<double> axial = solver::CombinedAxialForces(results, request.factors);
    // &= does not short-circuit: after a refusal here the frequencies are still computed, and the
    // result stays false.
    found &= RunOne(
        out, request.buckling, report.buckling,
        [&](solver::CalculationHost& host) { return solver::BucklingFactors(model, axial, request.buckling, host, setup); },
        "Критические коэффициенты нагрузки" + of + ")",
        [&](double factor) { out << "коэффициент " << Scientific(factor); });
  }
  if (request.modes > 0) {
    std::ostringstream g;
    // The stream writes 9.81 as it is, where std::to_string would give 9.810000.
    g << request.gravity;
    found &= RunOne(
        out, request.modes, report.modes,
        [&](solver::CalculationHost& host) {
          return solver::NaturalFrequencies(model, request.factors, request.gravity, request.modes, host, setup);
        },
        "Собственные частоты" + of + ", массы P/g, g = " + g.str() + ")",
        [&](double f) { out << "частота " << Scientific(f) << " Гц, период " << Scientific(1 / f) << " с"; });
  }
  return found;
}

}  // namespace programs
