#include "programs/standalone_calculation.h"

#include <chrono>
#include <new>
#include <optional>
#include <ostream>
#include <string>

#include "base/io_error.h"
#include "frame/model/model_file.h"
#include "platform/process_memory.h"
#include "programs/console_host.h"
#include "programs/result_check.h"
#include "programs/results_json.h"
#include "programs/run_summary.h"
#include "programs/stage_display.h"
#include "solver/calculation.h"
#include "solver/sparse_calculation.h"
#include "storage/matrix_store.h"

namespace programs {
namespace {

std::string DirectionName(const frame::Variant& v, int direction) {
  return std::string(v.directionNames[static_cast<std::size_t>(direction - 1)]);
}

std::string Megabytes(std::int64_t bytes) {
  return std::to_string((bytes + (1 << 19)) / (1 << 20)) + " МБ (" + std::to_string(bytes) + " байт)";
}

// Whether the model can be calculated in the matrix store; sets the store up.
bool FitsTheStore(const frame::FrameModel& model, storage::MatrixStore& store) {
  store.Allocate();
  const int n = model.nn * model.dof();
  if (model.nn > store.NodeCapacity() || n > INT16_MAX) return false;
  store.SetRowLength(static_cast<std::int16_t>(n));
  return store.Fits(n + model.ns);
}

// Prints why the calculation was not made; the exit status.
int ReportRefusal(const frame::Variant& variant, const frame::FrameModel& model, const storage::MatrixStore& store,
                  const solver::CalculationOutcome& outcome, bool sparse, bool limitGiven, std::ostream& out) {
  switch (outcome.result) {
    case solver::CalculationResult::Solved:
      return 0;
    case solver::CalculationResult::NoSolution: {
      const int e = outcome.failedEquation;
      out << (sparse ? "Нет решения: ведущий элемент не положителен или ничтожно мал в уравнении "
                     : "Нет решения: нулевой ведущий элемент в уравнении ")
          << e << " (узел " << frame::NodeOfEquation(variant.dofPerNode, e) << ", направление "
          << DirectionName(variant, frame::DirectionOfEquation(variant.dofPerNode, e)) << ")\n";
      break;
    }
    case solver::CalculationResult::ModelErrors:
      out << "Расчет не выполнен: ошибки в модели\n";
      break;
    case solver::CalculationResult::ZeroLengthBar:
      out << "Расчет не выполнен: элемент нулевой длины\n";
      break;
    case solver::CalculationResult::OverCapacity:
      out << "Расчет не выполнен: матрица не помещается в память (узлов " << model.nn << ", до "
          << store.NodeCapacity() << ", блоков " << store.Blocks() << "); "
          // At its cap a larger budget takes no more nodes: only the sparse path can.
          << (store.NodeCapacity() >= variant.store.maxNodeCapacity || store.Blocks() >= storage::kMaxBlocks
                  ? "точный решатель берет не больше " + std::to_string(variant.store.maxNodeCapacity) +
                        " узлов, выберите --solver sparse\n"
                  : std::string("увеличьте --heap-budget или выберите --solver sparse\n"));
      break;
    case solver::CalculationResult::TooLittleMemory:
      out << "Расчет не выполнен: разложению матрицы нужно " << Megabytes(outcome.neededBytes) << ", а "
          << (limitGiven ? "--memory-limit дает " : "свободно ") << Megabytes(outcome.limitBytes) << '\n';
      break;
  }
  return 1;
}

}  // namespace

int RunStandaloneCalculation(const frame::Variant& variant, const CalculationOptions& options,
                             std::ostream& out, std::ostream& err) {
  const auto start = std::chrono::steady_clock::now();
  StageDisplay stages(err, options.showProgress);
  stages.Begin(solver::Stage::Reading);
  frame::FrameModel model(variant);
  frame::ReadError readError;
  int textAfterLine = 0;
  if (!frame::LoadModelFile(options.model, model, readError, &textAfterLine)) {
    stages.End();
    err << readError.Describe() << '\n';
    return 2;
  }
  stages.End();
  // Writing the results back over the model would lose what follows it.
  if (!options.output && textAfterLine > 0) {
    err << frame::ReadError{options.model.string(), textAfterLine,
                            "после модели идет текст, запись результатов на место модели его потеряет; "
                            "запишите их в другой файл (-o)"}
               .Describe()
        << '\n';
    return 2;
  }
  if (model.Equations() == 0) {
    out << "Расчет не выполнен: в модели нет узлов\n";
    return 1;
  }

  solver::CalculationOutcome outcome;
  solver::CalculationResults results;
  storage::MatrixStore store(variant.store, options.heapBudget);
  bool sparse = options.solver == SolverChoice::Sparse;
  {
    ConsoleHost host(out);
    try {
      const bool fits = !sparse && FitsTheStore(model, store);
      sparse = sparse || (options.solver == SolverChoice::Automatic && !fits);
      if (sparse) {
        solver::SparseOptions sparseOptions;
        sparseOptions.threads = platform::IdleProcessors();
        const std::int64_t available = platform::AvailableMemory();
        if (options.memoryLimit)
          sparseOptions.memoryLimit = *options.memoryLimit;
        else if (available > 0)
          sparseOptions.memoryLimit = available;
        outcome = solver::RunSparseCalculation(model, host, sparseOptions, stages, results);
      } else {
        // This is the standalone program the main menu's refusal sends users to: say what to do.
        outcome = fits ? solver::RunCalculation(model, store, host, &results)
                       : solver::CalculationOutcome{solver::CalculationResult::OverCapacity};
      }
    } catch (const base::IoError& e) {
      stages.End();
      host.Flush();
      err << e.place() << ": " << e.what() << '\n';
      return 2;
    } catch (const std::bad_alloc&) {
      stages.End();
      host.Flush();
      out << "Расчет не выполнен: не хватило памяти\n";
      return 1;
    }
    stages.End();
  }
  if (outcome.result != solver::CalculationResult::Solved)
    return ReportRefusal(variant, model, store, outcome, sparse, options.memoryLimit.has_value(), out);
  // The calculation went on without such a support: its results are not the model's.
  if (HasIgnoredSupport(model)) {
    out << "Расчет не выполнен: ошибка в граничных условиях\n";
    return 1;
  }
  if (const std::optional<std::string> value = FirstNonFiniteResult(model)) {
    out << "Расчет не выполнен: результат не является конечным числом: " << *value << '\n';
    return 1;
  }

  stages.Begin(solver::Stage::Writing);
  const std::filesystem::path target = options.output.value_or(options.model);
  std::string message;
  const bool saved = frame::SaveModelFile(target, model, model.title, message);
  stages.End();
  if (!saved) {
    err << message << '\n';
    return 2;
  }
  const RunFigures figures{sparse ? "sparse" : "exact",
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                           platform::PeakMemory()};
  PrintSummary(model, results, figures, out);
  out << "Результаты записаны в " << target.string() << '\n';
  if (options.json) {
    stages.Begin(solver::Stage::Writing);
    const bool written = WriteResultsJson(*options.json, options.model, model, results, figures, message);
    stages.End();
    if (!written) {
      err << message << '\n';
      return 2;
    }
    out << "Результаты для программ записаны в " << options.json->string() << '\n';
  }
  return 0;
}

}  // namespace programs
