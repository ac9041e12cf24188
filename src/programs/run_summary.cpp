#include "programs/run_summary.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace programs {

std::string Scientific(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3e", v);
  return buf;
}

LargestDisplacement LargestTranslation(const frame::FrameModel& model, const std::vector<double>& displacement) {
  LargestDisplacement best;
  const int translations = model.variant().translations;
  for (int k = 1; k <= model.nn; ++k) {
    double sum = 0;
    for (int d = 1; d <= translations; ++d) {
      const double u = displacement[static_cast<std::size_t>(frame::EquationNumber(model.dof(), k, d) - 1)];
      sum += u * u;
    }
    if (best.node == 0 || std::sqrt(sum) > best.value) best = {k, std::sqrt(sum)};
  }
  return best;
}

void PrintSummary(const frame::FrameModel& m, const solver::CalculationResults& results, const RunFigures& figures,
                  std::ostream& out) {
  out << "Узлов " << m.nn << ", элементов " << m.nb;
  if (m.variant().hasPanels) out << ", панелей " << m.np;
  out << ", опор " << m.ns << ", нагружений " << m.nlc << ", уравнений " << m.nn * m.dof() << '\n';
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    const solver::CaseResults& r = results.cases[c];
    const LargestDisplacement largest = LargestTranslation(m, r.displacement);
    out << "Нагружение " << c + 1 << ": наибольшее перемещение " << Scientific(largest.value) << " в узле "
        << largest.node << ", невязка равновесия max|Ku-p|/max|p| = " << Scientific(r.residual) << '\n';
  }
  char time[64];
  std::snprintf(time, sizeof time, "%.2f с", figures.seconds);
  out << "Решатель " << (figures.solver == "exact" ? "точный" : "разреженный") << ", время " << time
      << ", наибольшая занятая память " << (figures.peakBytes + (1 << 19)) / (1 << 20) << " МБ\n";
}

}  // namespace programs
