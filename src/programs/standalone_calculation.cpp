/*
 * Carries one model file through the whole run: read, check, solve, save, then the optional
 * analyses and the files for scripts and print. The solving step takes the exact path in the
 * matrix store or the sparse path, and the flag sparse records which one gave the answer, because
 * the later analyses continue on it. Each failure returns its exit status at once, except missing
 * eigenvalue modes and lost stability, which are held until the remaining files are written. The
 * progress line on err is ended before other messages are printed.
 */
#include "programs/standalone_calculation.h"

#include <chrono>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "base/code_page.h"
#include "base/exit_status.h"
#include "base/file_error_report.h"
#include "base/io_error.h"
#include "frame/model/model_file.h"
#include "platform/process_memory.h"
#include "programs/analyses_report.h"
#include "programs/calculation_report.h"
#include "programs/console_host.h"
#include "programs/load_factors_text.h"
#include "programs/result_check.h"
#include "programs/results_json.h"
#include "programs/run_summary.h"
#include "programs/second_order_run.h"
#include "programs/stage_display.h"
#include "solver/calculation.h"
#include "solver/combination_results.h"
#include "solver/sparse_calculation.h"
#include "storage/matrix_store.h"

namespace programs {
namespace {

// Directions count from 1, the name table from 0.
std::string DirectionName(const frame::Variant& v, int direction) {
  return std::string(v.directionNames[static_cast<std::size_t>(direction - 1)]);
}

std::string EquationPlace(const frame::Variant& v, int e) {
  return "узел " + std::to_string(frame::NodeOfEquation(v.dofPerNode, e)) + ", направление " +
         DirectionName(v, frame::DirectionOfEquation(v.dofPerNode, e));
}

// Why a vanished pivot or an ill-conditioned solution gives no results.
std::string LostSolution(const frame::Variant& v, const solver::CalculationOutcome& outcome) {
  // A pivot that is exactly zero is worded apart from one that is not positive or negligibly
  // small; LostDigits draws the same line when it decides on a second attempt.
  if (outcome.result == solver::CalculationResult::NoSolution)
    return std::string(outcome.zeroPivot ? "Нет решения: нулевой ведущий элемент в уравнении "
                                         : "Нет решения: ведущий элемент не положителен или ничтожно мал в уравнении ") +
           std::to_string(outcome.failedEquation) + " (" + EquationPlace(v, outcome.failedEquation) + ")";
  std::string text = "Расчет не выполнен: система плохо обусловлена, невязка равновесия max|Ku-p|/max|p| = " +
                     Scientific(outcome.residual) + " больше " + Scientific(solver::kResidualBound) +
                     " (нагружение " + std::to_string(outcome.failedCase);
  // The equation is named only when the outcome has one; zero or less means that just the load
  // case is known.
  if (outcome.failedEquation > 0) text += ", " + EquationPlace(v, outcome.failedEquation);
  return text + ")";
}

// What to try when the exact path lost the solution: a tiny pivot is mostly a mechanism.
std::string_view LostDigitsHint(const solver::CalculationOutcome& outcome) {
  return outcome.result == solver::CalculationResult::NoSolution
             ? "; схема изменяема или плохо обусловлена: проверьте опоры и шарниры или попробуйте --solver sparse\n"
             : "; точнее решает разреженный решатель (--solver sparse)\n";
}

// Whether the exact path lost digits that double precision with refinement may keep.
bool LostDigits(const solver::CalculationOutcome& outcome) {
  return outcome.result == solver::CalculationResult::IllConditioned ||
         (outcome.result == solver::CalculationResult::NoSolution && !outcome.zeroPivot);
}

// Rounded to the nearest megabyte, with the exact count beside it, so that two close sizes can
// still be told apart: 1572864 bytes prints as 2 МБ (1572864 байт).
std::string Megabytes(std::int64_t bytes) {
  return std::to_string((bytes + (1 << 19)) / (1 << 20)) + " МБ (" + std::to_string(bytes) + " байт)";
}

// Whether the model can be calculated in the matrix store; sets the store up.
bool FitsTheStore(const frame::FrameModel& model, storage::MatrixStore& store) {
  store.Allocate();
  const int n = model.nn * model.dof();
  // The bound on n must hold before the cast below. With six equations a node, 5461 nodes give
  // 32766 and pass, while 5462 give 32772 and are turned down.
  if (model.nn > store.NodeCapacity() || n > INT16_MAX) return false;
  store.SetRowLength(static_cast<std::int16_t>(n));
  // The store must have room for the equations plus one more for each of the model's ns supports.
  return store.Fits(n + model.ns);
}

// Prints why the calculation was not made; the exit status.
int ReportRefusal(const frame::Variant& variant, const frame::FrameModel& model, const storage::MatrixStore& store,
                  const solver::CalculationOutcome& outcome, bool sparse, bool limitGiven, std::ostream& out) {
  // Every outcome but Solved leaves the switch by break and shares the refused status at the end.
  switch (outcome.result) {
    case solver::CalculationResult::Solved:
      return base::exit_status::kDone;
    case solver::CalculationResult::NoSolution:
    case solver::CalculationResult::IllConditioned:
      // The hint points to the sparse solver, so it is left out when that solver has already run,
      // and also for an exactly zero pivot.
      out << LostSolution(variant, outcome) << (sparse || outcome.zeroPivot ? "\n" : LostDigitsHint(outcome));
      break;
    case solver::CalculationResult::ModelErrors:
      out << "Расчет не выполнен: ошибки в модели\n";
      break;
    case solver::CalculationResult::ZeroLengthBar:
      out << "Расчет не выполнен: элемент нулевой длины\n";
      break;
    case solver::CalculationResult::OverCapacity:
      // The advice depends on what limits the store: with its node capacity or block count at the
      // maximum, only the sparse solver is suggested; below both, a larger heap budget is offered
      // too.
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
  return base::exit_status::kRefused;
}

solver::SparseOptions SparseOptionsFor(std::optional<std::int64_t> memoryLimit) {
  solver::SparseOptions sparseOptions;
  // The BLAS threads take their work buffers when they start; under an address-space limit one
  // that got none waits for memory for ever, and so would the work handed to it.
  sparseOptions.threads = platform::AddressSpaceLimited() ? 1 : platform::IdleProcessors();
  const std::int64_t available = platform::AvailableMemory();
  // A limit given by the user wins over the measured memory. When neither is available, the
  // default in SparseOptions stays.
  if (memoryLimit)
    sparseOptions.memoryLimit = *memoryLimit;
  else if (available > 0)
    sparseOptions.memoryLimit = available;
  return sparseOptions;
}

}  // namespace

// The model is saved before the eigenvalue and second-order analyses, so a refused status from
// those still leaves a file with the linear results.
int RunStandaloneCalculation(const frame::Variant& variant, const CalculationOptions& options,
                             std::ostream& out, std::ostream& err) {
  const auto start = std::chrono::steady_clock::now();
  StageDisplay stages(err, options.showProgress);
  stages.Begin(solver::Stage::Reading);
  frame::FrameModel model(variant);
  base::FileError readError;
  int textAfterLine = 0;
  if (!frame::LoadModelFile(options.model, model, readError, &textAfterLine)) {
    stages.End();
    base::ReportFileError(err, readError);
    return base::exit_status::kFileOrUsage;
  }
  stages.End();
  // Writing the results back over the model would lose what follows it.
  if (!options.output && textAfterLine > 0) {
    base::ReportFileError(err, base::FileError(options.model.string(), textAfterLine,
                                               "после модели идет текст, запись результатов на место модели "
                                               "его потеряет; запишите их в другой файл (-o)"));
    return base::exit_status::kFileOrUsage;
  }
  if (model.Equations() == 0) {
    out << "Расчет не выполнен: в модели нет узлов\n";
    return base::exit_status::kRefused;
  }
  // A copy is merged, which keeps the combinations given for this run out of the model that is
  // saved below.
  std::vector<frame::Combination> combinations = model.combinations;
  frame::MergeCombinations(combinations, options.combinations);
  // All combinations are checked before the solution, so a wrong case number costs no calculation
  // time.
  for (const frame::Combination& c : combinations)
    if (const std::optional<std::string> missing = solver::MissingLoadCase(c, model.nlc)) {
      err << "сочетание " << text::Cp866ToUtf8(c.name) << ": " << *missing << " (нагружений в модели " << model.nlc
          << ")\n";
      return base::exit_status::kFileOrUsage;
    }

  solver::CalculationOutcome outcome;
  solver::CalculationResults results;
  // The sparse path's factor, which the eigenvalue analyses solve with again; kept only for them,
  // since it outlives the solution.
  solver::FactoredStiffness stiffness;
  // The store outlives the solving block because the second-order analysis on the exact path uses
  // it again.
  storage::MatrixStore store(variant.store, options.heapBudget);
  bool sparse = options.solver == SolverChoice::Sparse;
  {
    ConsoleHost host(out);
    // The automatic choice holds back what the exact path shows until it is the verdict.
    std::ostringstream exactLines;
    ConsoleHost exactHost(options.solver == SolverChoice::Automatic ? exactLines : out);
    // Used when an exception cuts the solution short: the exact host is flushed before its buffer
    // is read, so the held lines come out ahead of the error. With the exact solver chosen the
    // buffer is empty, as that host writes straight to out.
    const auto showExact = [&] {
      exactHost.Flush();
      out << exactLines.str();
      host.Flush();
    };
    try {
      // When the sparse solver was asked for, the short circuit leaves the store unallocated.
      const bool fits = !sparse && FitsTheStore(model, store);
      // Only the automatic choice turns to the sparse path for lack of room. An exact choice that
      // does not fit stays here and becomes OverCapacity below.
      sparse = sparse || (options.solver == SolverChoice::Automatic && !fits);
      if (!sparse) {
        // This is the standalone program the main menu's refusal sends users to: say what to do.
        outcome = fits ? solver::RunCalculation(model, store, exactHost, &results)
                       : solver::CalculationOutcome{solver::CalculationResult::OverCapacity};
        // Double precision with refinement may still answer what the store's reals lose.
        if (options.solver == SolverChoice::Automatic && LostDigits(outcome)) {
          // The exact verdict is dropped in favour of one line that gives its reason; the sparse
          // outcome then replaces it. An exactly zero pivot does not come here and stays final.
          exactLines.str("");
          out << LostSolution(variant, outcome) << "; расчет повторен разреженным решателем с уточнением\n";
          sparse = true;
        }
        out << exactLines.str();
        exactLines.str("");
      }
      // A separate test rather than an else, since the block above may just have switched to the
      // sparse path.
      if (sparse)
        outcome = solver::RunSparseCalculation(model, host, SparseOptionsFor(options.memoryLimit), stages, results,
                                               options.eigen.Any() ? &stiffness : nullptr);
    } catch (const base::IoError& e) {
      // The progress line is wiped first, or the messages would land on it. Both handlers do this,
      // but a store failure counts as a file error and exhausted memory as a refusal.
      stages.End();
      showExact();
      err << e.place() << ": " << e.what() << '\n';
      return base::exit_status::kFileOrUsage;
    } catch (const std::bad_alloc&) {
      stages.End();
      showExact();
      out << "Расчет не выполнен: не хватило памяти\n";
      return base::exit_status::kRefused;
    }
    stages.End();
  }
  if (outcome.result != solver::CalculationResult::Solved)
    return ReportRefusal(variant, model, store, outcome, sparse, options.memoryLimit.has_value(), out);
  // The calculation went on without such a support: its results are not the model's.
  if (HasIgnoredSupport(model)) {
    out << "Расчет не выполнен: ошибка в граничных условиях\n";
    return base::exit_status::kRefused;
  }
  // Tested before saving, so that an infinity or NaN never reaches the results file.
  if (const std::optional<std::string> value = FirstNonFiniteResult(model)) {
    out << "Расчет не выполнен: результат не является конечным числом: " << *value << '\n';
    return base::exit_status::kRefused;
  }

  stages.Begin(solver::Stage::Writing);
  const std::filesystem::path target = options.output.value_or(options.model);
  std::string message;
  const bool saved = frame::SaveModelFile(target, model, model.title, message);
  stages.End();
  if (!saved) {
    err << message << '\n';
    return base::exit_status::kFileOrUsage;
  }
  // The time is taken after the save and before the analyses below, so it leaves out the
  // eigenvalue and second-order work and the writing of the JSON and the report.
  const RunFigures figures{sparse ? "sparse" : "exact",
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                           platform::PeakMemory()};
  // The vectors are passed on by reference in RunCombinations and paired by index, so both must
  // stay alive and unchanged until the last file is written.
  std::vector<solver::CaseResults> combined;
  std::string unused;
  solver::CombineAll(results.cases, combinations, combined, unused);  // every case was checked above
  PrintSummary(model, results, figures, out);
  PrintCombinationSummary(model, {combinations, combined}, out);
  out << "Результаты записаны в " << target.string() << '\n';
  EigenReport eigen;
  // Both kinds of analysis draw on the same factors, so one check serves them. The message names
  // the eigenvalue analysis if any was requested, otherwise the second-order one.
  if (const std::string missing = MissingLoadCase(options.eigen.factors, model.nlc); !missing.empty()) {
    out << (options.eigen.Any() ? "Собственные формы не определены: " : "Расчет второго порядка не выполнен: ")
        << missing << '\n';
    return base::exit_status::kRefused;
  }
  // Finding no modes does not stop the run: the result is kept for the exit status, and the
  // second-order analysis and the files still follow.
  const bool eigenFound = RunEigenAnalyses(model, results, stiffness, options.eigen, out, eigen);
  std::optional<SecondOrderReport> secondOrder;
  bool stable = true;
  try {
    if (options.secondOrder) {
      // The report is created and given its case text before the call, which prints that text.
      // Without the analysis the optional stays empty, and the writers below get a null pointer.
      secondOrder.emplace().caseText = options.eigen.caseText;
      // The store is passed only if the exact path gave the answer; after an automatic switch to
      // the sparse solver this is null, so the analysis follows the path that worked.
      stable = RunSecondOrderAnalysis(model, results, sparse ? nullptr : &store, SparseOptionsFor(options.memoryLimit),
                                      options.eigen.factors, out, *secondOrder);
    }
  } catch (const base::IoError& e) {
    err << e.place() << ": " << e.what() << '\n';
    return base::exit_status::kFileOrUsage;
  } catch (const std::bad_alloc&) {
    out << "Расчет второго порядка не выполнен: не хватило памяти\n";
    return base::exit_status::kRefused;
  }
  if (options.json) {
    stages.Begin(solver::Stage::Writing);
    // Written even when the frame lost its stability or no modes were found, so scripts can read
    // those verdicts too.
    const bool written = WriteResultsJson(*options.json, options.model, model, results, figures,
                                          {combinations, combined}, eigen, secondOrder ? &*secondOrder : nullptr,
                                          message);
    stages.End();
    if (!written) {
      err << message << '\n';
      return base::exit_status::kFileOrUsage;
    }
    out << "Результаты для программ записаны в " << options.json->string() << '\n';
  }
  if (options.report) {
    stages.Begin(solver::Stage::Writing);
    const bool written =
        WriteCalculationReport(*options.report, model, results, figures,
                               AnalysesReport(model, results,
                                              {combinations, combined, eigen, secondOrder ? &*secondOrder : nullptr}),
                               options.heapBudget, message);
    stages.End();
    if (!written) {
      err << message << '\n';
      return base::exit_status::kFileOrUsage;
    }
    out << "Отчет записан в " << options.report->string() << '\n';
  }
  // The files are complete at this point; a refused status here speaks of the analyses, not of the
  // linear results.
  return eigenFound && stable ? base::exit_status::kDone : base::exit_status::kRefused;
}

}  // namespace programs
