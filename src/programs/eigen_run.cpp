#include "programs/eigen_run.h"

#include "programs/console_host.h"
#include "programs/run_summary.h"

namespace programs {

bool RunEigenAnalyses(const frame::FrameModel& model, const EigenRequest& request, std::ostream& out,
                      EigenReport& report) {
  bool found = true;
  if (request.modes > 0) {
    ConsoleHost host(out);
    const solver::EigenResults& r = report.modes.emplace(
        solver::NaturalFrequencies(model, request.factors, request.gravity, request.modes, host));
    host.Flush();
    if (r.outcome == solver::EigenOutcome::Found) {
      out << "Собственные частоты (массы от нагружения " << request.caseText << ", g = " << request.gravity << "):\n";
      for (std::size_t j = 0; j < r.values.size(); ++j)
        out << "  форма " << j + 1 << ": частота " << Scientific(r.values[j]) << " Гц, период "
            << Scientific(1 / r.values[j]) << " с\n";
      if (r.values.size() < static_cast<std::size_t>(request.modes))
        out << "  найдено форм " << r.values.size() << " из " << request.modes
            << ": массы есть не во всех направлениях\n";
    }
    found = found && r.outcome == solver::EigenOutcome::Found;
  }
  return found;
}

}  // namespace programs
