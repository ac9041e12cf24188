#include "programs/standalone_calculation.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "base/io_error.h"
#include "frame/model/model_file.h"
#include "programs/console_host.h"
#include "solver/calculation.h"
#include "solver/equilibrium.h"
#include "storage/matrix_store.h"

namespace programs {
namespace {

std::string DirectionName(const frame::Variant& v, int direction) {
  static const char* const kSpace[] = {"X", "Y", "Z", "поворот вокруг X", "поворот вокруг Y", "поворот вокруг Z"};
  static const char* const kPlane[] = {"X", "Y", "поворот"};
  return v.IsPlane() ? kPlane[direction - 1] : kSpace[direction - 1];
}

std::string Scientific(long double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3Le", v);
  return buf;
}

// The node whose translation is largest, and that translation.
std::pair<int, long double> LargestDisplacement(const frame::FrameModel& m, int loadCase) {
  std::pair<int, long double> best{0, -1};
  const int translations = m.variant().IsPlane() ? 2 : 3;
  for (int k = 1; k <= m.nn; ++k) {
    long double sum = 0;
    for (int d = 1; d <= translations; ++d) {
      const long double u = m.displacement(loadCase, frame::EquationNumber(m.dof(), k, d));
      sum += u * u;
    }
    if (std::sqrt(sum) > best.second) best = {k, std::sqrt(sum)};
  }
  return best;
}

void PrintSummary(const frame::FrameModel& m, const solver::SolutionVectors& solution, std::ostream& out) {
  out << "Узлов " << m.nn << ", элементов " << m.nb;
  if (!m.variant().IsPlane()) out << ", панелей " << m.np;
  out << ", опор " << m.ns << ", нагружений " << m.nlc << ", уравнений " << m.Equations() << '\n';
  for (int c = 1; c <= m.nlc; ++c) {
    const auto [node, u] = LargestDisplacement(m, c);
    out << "Нагружение " << c << ": наибольшее перемещение " << Scientific(u) << " в узле " << node
        << ", невязка равновесия max|Ku-p|/max|p| = " << Scientific(solver::EquilibriumResidual(m, c, solution.Column(c)))
        << '\n';
  }
}

}  // namespace

int RunStandaloneCalculation(const frame::Variant& variant, const CalculationOptions& options,
                             std::ostream& out, std::ostream& err) {
  frame::FrameModel model(variant);
  frame::ReadError readError;
  if (!frame::LoadModelFile(options.model, model, readError)) {
    err << readError.Describe() << '\n';
    return 2;
  }

  solver::CalculationOutcome outcome;
  storage::MatrixStore store(variant.store, options.heapBudget);
  {
    ConsoleHost host(out);
    try {
      store.Allocate();
      // This is the standalone program the main menu's refusal sends users to: say what to do.
      outcome = model.nn > store.NodeCapacity() ? solver::CalculationOutcome{solver::CalculationResult::OverCapacity}
                                                : solver::RunCalculation(model, store, host);
    } catch (const base::IoError& e) {
      host.Flush();
      err << e.place() << ": " << e.what() << '\n';
      return 2;
    }
  }

  switch (outcome.result) {
    case solver::CalculationResult::Solved:
      break;
    case solver::CalculationResult::NoSolution: {
      const int e = outcome.failedEquation;
      out << "Нет решения: нулевой ведущий элемент в уравнении " << e << " (узел "
          << frame::NodeOfEquation(variant.dofPerNode, e) << ", направление "
          << DirectionName(variant, frame::DirectionOfEquation(variant.dofPerNode, e)) << ")\n";
      return 1;
    }
    case solver::CalculationResult::ModelErrors:
      out << "Расчет не выполнен: ошибки в модели\n";
      return 1;
    case solver::CalculationResult::ZeroLengthBar:
      out << "Расчет не выполнен: элемент нулевой длины\n";
      return 1;
    case solver::CalculationResult::OverCapacity:
      out << "Расчет не выполнен: матрица не помещается в память (узлов " << model.nn << ", до "
          << store.NodeCapacity() << ", блоков " << store.Blocks() << "); увеличьте --heap-budget\n";
      return 1;
  }

  PrintSummary(model, outcome.solution, out);
  const std::filesystem::path target = options.output.value_or(options.model);
  std::string message;
  if (!frame::SaveModelFile(target, model, model.title, message)) {
    err << message << '\n';
    return 2;
  }
  out << "Результаты записаны в " << target.string() << '\n';
  return 0;
}

}  // namespace programs
