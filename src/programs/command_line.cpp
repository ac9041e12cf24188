#include "programs/command_line.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <iostream>

#include "base/code_page.h"
#include "base/exit_status.h"
#include "frame/model/combination.h"
#include "platform/media_module.h"
#include "platform/process_memory.h"
#include "platform/program_end.h"
#include "platform/program_options.h"
#include "programs/drawing_batch.h"
#include "programs/pdf_batch.h"
#include "programs/interactive_program.h"
#include "programs/load_factors_text.h"
#include "programs/picture_run.h"
#include "programs/standalone_calculation.h"
#include "storage/matrix_store.h"

namespace programs {
namespace {

void PrintUsage(const frame::Variant& v, std::ostream& out) {
  const std::string ext(v.extension);
  out << "Usage:\n"
      << "  " << v.name << " [--headless] [--keys FILE] [--size WxH] [--screenshot FILE.png]\n"
      << "      [--combination NAME=1.35*1+1.5*2]... [MODEL" << ext << "]\n"
      << "      Opens the main window (--headless: none, the picture only in memory), reading the model if\n"
      << "      one is named; --keys plays a key script, --screenshot writes the picture at the end.\n"
      << "      --combination: a load combination joining those of MODEL.CMB (one of the same name is\n"
      << "      replaced), saved with the model.\n"
      << "  " << v.name << " --calc MODEL" << ext << " [-o OUT" << ext
      << "] [--solver exact|sparse] [--memory-limit BYTES] [--json FILE] [--report OUT.pdf]\n"
      << "      [--quiet] [--combination NAME=1.35*1+1.5*2]...\n"
      << "      Calculates the model and writes it with its results to OUT, or back over MODEL.\n"
      << "      --solver: exact is the main menu's elimination, the default for a model that fits its\n"
      << "      matrix store; sparse is a sparse factorization for models of any size, the default\n"
      << "      otherwise. --memory-limit: the memory the sparse factor may take (default: what is\n"
      << "      free). --json: the results in full precision for scripts. --report: a printable report of\n"
      << "      the model, its results and pictures. --quiet: no progress display.\n"
      << "      [--buckling [N]] [--modes [N]] [--case K|F*K+F*K...] [--gravity G]: after the statics, the N\n"
      << "      lowest critical load factors (default 3) under load case K or a combination of load cases\n"
      << "      (default 1), and the N lowest natural frequencies (default 6) with masses of\n"
      << "      |nodal force| / G from it (default 981 length units/s^2).\n"
      << "      [--second-order]: after the statics, the second-order (P-Delta) analysis of the load case or\n"
      << "      combination of --case, iterated until the displacements settle, or the load factor at\n"
      << "      which the frame loses its stability (exit status 1).\n"
      << "      --combination: a load combination besides those of MODEL.CMB (one of the same name is\n"
      << "      replaced), for this run; its results and the envelope go to --json.\n"
      << "  " << v.name << " --drawing FILE... [--list] [--picture OUT.png] [--size WxH] [--geo OUT.GEO]\n"
      << "      [--ugf OUT.UGF]\n"
      << "      Reads the drawings (.SGA, .DXF, .UGF, .GEO) into one object store; --list prints it,\n"
      << "      --picture draws it as the main window would, --geo and --ugf write its coordinate and\n"
      << "      pen-plot files. A refused file is reported by its line and adds nothing.\n"
      << "  " << v.name << " --picture OUT.png [--size WxH] [--view 1..9] [--windows 1|2|4] [--calc] MODEL" << ext
      << "\n"
      << "      Draws the main window as it shows the model once read and fitted, without a display, and\n"
      << "      writes it to OUT.png: --view a standard view (1 front, 2 side, 3 plan, 4 to 9\n"
      << "      axonometric), --windows one, two or four drawing windows (four: views 1 to 4). With\n"
      << "      --calc MODEL the model is calculated and written first, as --calc does.\n"
      << "  " << v.name << " --pdf OUT.pdf [--scale S] [--sheet WxH] MODEL" << ext << "\n"
      << "      The printer's sheets of the scheme and its results as a PDF file: S mm a unit (default 1),\n"
      << "      sheets of W x H mm (default 203.2x278.1), true to scale when printed at 100 %.\n"
      << "  All take --heap-budget BYTES, the memory figure the matrix blocks are taken from (default "
      << storage::kDefaultHeapBudget << ").\n"
      << "  " << v.name << " --help\n"
      << "Exit status: 0 done (solved); 1 model refused; 2 file not readable or wrong usage;\n"
      << "3 the key script ran out.\n";
}

bool ParseInt(const std::string& s, int& value) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

// A finite number above 0.
bool ParsePositive(std::string_view s, float& value) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(value) && value > 0;
}

// W x H in millimetres, as "203.2x278.1".
bool ParseSheet(std::string_view s, exchange::SheetSize& sheet) {
  const std::size_t x = s.find('x');
  return x != std::string_view::npos && ParsePositive(s.substr(0, x), sheet.width) &&
         ParsePositive(s.substr(x + 1), sheet.length);
}

// The count after an option that takes one optionally, or the default; i moves past it.
int CountAfter(const std::vector<std::string>& args, std::size_t& i, int byDefault) {
  int n = 0;
  if (i + 1 < args.size() && ParseInt(args[i + 1], n) && n > 0) {
    ++i;
    return n;
  }
  return byDefault;
}

bool ParseBytes(const std::string& s, std::int64_t& value) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() && value >= 0;
}

// What each option that takes a value takes, for the message when it is missing or wrong.
const char* ValueTaken(const std::string& option) {
  static const std::pair<const char*, const char*> kTaken[] = {
      {"--calc", "имя файла модели"},
      {"-o", "имя файла"},
      {"--json", "имя файла"},
      {"--report", "имя файла PDF"},
      {"--combination", "ИМЯ=множитель*нагружение+... (например ОСН=1.35*1+1.5*2)"},
      {"--solver", "exact или sparse"},
      {"--memory-limit", "целое число байт не меньше 0"},
      {"--heap-budget", "целое число байт не меньше 0"},
      {"--pdf", "имя файла PDF"},
      {"--scale", "число больше 0"},
      {"--sheet", "ШxВ в мм, оба больше 0 (например 203.2x278.1)"},
      {"--picture", "имя файла PNG"},
      {"--view", "номер вида от 1 до 9"},
      {"--windows", "1, 2 или 4"},
      {"--case", "номер нагружения или сочетание вида 1.35*1+1.5*2"},
      {"--gravity", "число больше 0"},
      {"--geo", "имя файла"},
      {"--ugf", "имя файла"},
  };
  for (const auto& [name, taken] : kTaken)
    if (option == name) return taken;
  return nullptr;
}

std::string WrongValue(const std::string& option, const std::string* value, const char* taken) {
  return option + (value ? ": значение '" + *value + "' не подходит" : std::string(": нет значения")) +
         ", ожидается " + taken;
}

// Whether an option that only a calculation takes was given.
bool CalculationOnly(const CalculationOptions& calc, bool quiet) {
  return calc.output || calc.json || calc.report || calc.memoryLimit || quiet || calc.eigen.Any() ||
         calc.secondOrder;
}

int WrongUsage(const frame::Variant& v, const std::string& why, std::ostream& err) {
  err << v.name << ": " << why << '\n';
  PrintUsage(v, err);
  return base::exit_status::kFileOrUsage;
}

// The window, printing and PNG module, loaded before a run that writes files and then a picture
// starts, so that a missing module leaves every file as it was; kDone when it is there.
int MediaMissing(const frame::Variant& v, std::ostream& err) {
  try {
    platform::Media();
  } catch (const platform::MediaModuleMissing& e) {
    err << v.name << ": " << e.what() << '\n';
    return base::exit_status::kFileOrUsage;
  }
  return base::exit_status::kDone;
}

int Dispatch(const frame::Variant& variant, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
  platform::ProgramOptions window;
  try {
    window = platform::ParseProgramOptions(args);
  } catch (const platform::OptionsError& e) {
    return WrongUsage(variant, e.what(), err);
  }

  CalculationOptions calc;
  calc.heapBudget = storage::kDefaultHeapBudget;
  bool calculate = false, quiet = false;
  bool drawing = false;
  bool eigenSettings = false;  // --case or --gravity given
  DrawingOptions draw;
  PictureOptions picture;
  std::optional<PdfOptions> pdf;
  std::optional<float> scale;
  std::optional<exchange::SheetSize> sheet;
  std::vector<std::string> parameters;
  std::string why;  // a refused combination's reason
  const std::vector<std::string>& rest = window.rest;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const std::string& a = rest[i];
    const bool hasValue = i + 1 < rest.size();
    if (a == "--help" || a == "-h") {
      PrintUsage(variant, out);
      return base::exit_status::kDone;
    } else if (a == "--calc" && hasValue) {
      calculate = true;
      calc.model = rest[++i];
    } else if (a == "--drawing") {
      drawing = true;
      while (i + 1 < rest.size() && !rest[i + 1].starts_with("--")) draw.files.push_back(rest[++i]);
    } else if (a == "--pdf" && hasValue) {
      pdf.emplace().output = rest[++i];
    } else if (float v = 0; a == "--scale" && hasValue && ParsePositive(rest[i + 1], v)) {
      scale = v;
      ++i;
    } else if (exchange::SheetSize s; a == "--sheet" && hasValue && ParseSheet(rest[i + 1], s)) {
      sheet = s;
      ++i;
    } else if (a == "--list") {
      draw.list = true;
    } else if (a == "--picture" && hasValue) {
      draw.picture = rest[++i];
      picture.output = *draw.picture;
    } else if (int n = 0; a == "--view" && hasValue && ParseInt(rest[i + 1], n) && n >= 1 && n <= 9) {
      picture.view = n;
      ++i;
    } else if (int n = 0; a == "--windows" && hasValue && ParseInt(rest[i + 1], n) && (n == 1 || n == 2 || n == 4)) {
      picture.windows = n;
      ++i;
    } else if (a == "--geo" && hasValue) {
      draw.geo = rest[++i];
    } else if (a == "--ugf" && hasValue) {
      draw.ugf = rest[++i];
    } else if (a == "-o" && hasValue) {
      calc.output = rest[++i];
    } else if (a == "--heap-budget" && hasValue && ParseBytes(rest[i + 1], calc.heapBudget)) {
      ++i;
    } else if (a == "--solver" && hasValue && (rest[i + 1] == "exact" || rest[i + 1] == "sparse")) {
      calc.solver = rest[++i] == "exact" ? SolverChoice::Exact : SolverChoice::Sparse;
    } else if (std::int64_t limit = 0; a == "--memory-limit" && hasValue && ParseBytes(rest[i + 1], limit)) {
      calc.memoryLimit = limit;
      ++i;
    } else if (a == "--json" && hasValue) {
      calc.json = rest[++i];
    } else if (a == "--report" && hasValue) {
      calc.report = rest[++i];
    } else if (a == "--buckling") {
      calc.eigen.buckling = CountAfter(rest, i, 3);
    } else if (a == "--second-order") {
      calc.secondOrder = true;
    } else if (a == "--modes") {
      calc.eigen.modes = CountAfter(rest, i, 6);
    } else if (auto factors = hasValue ? ParseLoadFactors(rest[i + 1]) : std::nullopt; a == "--case" && factors) {
      calc.eigen.factors = *factors;
      calc.eigen.caseText = rest[++i];
      eigenSettings = true;
    } else if (float g = 0; a == "--gravity" && hasValue && ParsePositive(rest[i + 1], g)) {
      calc.eigen.gravity = g;
      eigenSettings = true;
      ++i;
    } else if (frame::Combination c; a == "--combination" && hasValue &&
                                     frame::ParseCombination(text::Utf8ToCp866(rest[i + 1]), c, why)) {
      calc.combinations.push_back(std::move(c));
      ++i;
    } else if (a == "--combination" && hasValue) {
      return WrongUsage(variant, a + ": " + rest[i + 1] + ": " + why, err);
    } else if (a == "--quiet") {
      quiet = true;
    } else if (const char* taken = ValueTaken(a)) {
      return WrongUsage(variant, WrongValue(a, hasValue ? &rest[i + 1] : nullptr, taken), err);
    } else if (a.starts_with("-") || !parameters.empty()) {
      return WrongUsage(variant, "лишний аргумент '" + a + "'", err);
    } else {
      parameters.push_back(a);
    }
  }
  if (eigenSettings && !calc.eigen.Any() && !calc.secondOrder)
    return WrongUsage(variant, "--case и --gravity сочетаются только с --buckling, --modes и --second-order", err);
  if (!calc.combinations.empty() && (drawing || pdf || (draw.picture && !calculate)))
    return WrongUsage(variant, "--combination сочетается только с --calc и с окном программы", err);
  if (drawing) {
    if (calculate || CalculationOnly(calc, quiet) || !parameters.empty())
      return WrongUsage(variant,
                        "--drawing сочетается только с --list, --picture, --geo, --ugf, --size и --heap-budget", err);
    if (draw.files.empty()) return WrongUsage(variant, "--drawing: нет файла рисунка", err);
    draw.size = window.size;
    draw.heapBudget = calc.heapBudget;
    if (draw.picture)
      if (const int status = MediaMissing(variant, err); status != base::exit_status::kDone) return status;
    return RunDrawing(variant, draw, out, err);
  }
  if (draw.list || draw.geo || draw.ugf)
    return WrongUsage(variant, "--list, --geo и --ugf сочетаются только с --drawing", err);
  if (draw.picture) {
    if (window.keys || window.screenshot)
      return WrongUsage(variant, "--keys и --screenshot не сочетаются с --picture", err);
    picture.size = window.size;
    if (!calculate) {
      if (parameters.size() != 1) return WrongUsage(variant, "--picture: нужна одна модель", err);
      return RunPicture(variant, parameters.front(), picture, calc.heapBudget, out, err);
    }
  } else if (picture.view != 0 || picture.windows != 1) {
    return WrongUsage(variant, "--view и --windows сочетаются только с --picture", err);
  }
  if (pdf) {
    if (calculate || CalculationOnly(calc, quiet) || parameters.size() != 1)
      return WrongUsage(variant, "--pdf: нужна одна модель, из ключей только --scale, --sheet и --heap-budget", err);
    pdf->model = parameters.front();
    pdf->scale = scale.value_or(1);
    pdf->sheet = sheet.value_or(exchange::SheetSize{});
    pdf->heapBudget = calc.heapBudget;
    return RunPdf(variant, *pdf, out, err);
  }
  if (scale || sheet) return WrongUsage(variant, "--scale и --sheet сочетаются только с --pdf", err);
  if (calculate) {
    if (!parameters.empty()) return WrongUsage(variant, "лишний аргумент '" + parameters.front() + "'", err);
    if (draw.picture || calc.report)
      if (const int status = MediaMissing(variant, err); status != base::exit_status::kDone) return status;
    // Only a terminal shows the progress line.
    calc.showProgress = !quiet && &err == &std::cerr && platform::StandardErrorIsTerminal();
    const int status = RunStandaloneCalculation(variant, calc, out, err);
    if (!draw.picture || status != base::exit_status::kDone) return status;
    return RunPicture(variant, calc.output.value_or(calc.model), picture, calc.heapBudget, out, err);
  }
  if (calc.secondOrder) return WrongUsage(variant, "--second-order сочетается только с --calc", err);
  if (calc.eigen.Any()) return WrongUsage(variant, "--buckling и --modes сочетаются только с --calc", err);
  if (CalculationOnly(calc, quiet) || calc.solver != SolverChoice::Automatic)
    return WrongUsage(variant, "-o, --solver, --memory-limit, --json, --report и --quiet сочетаются только с --calc",
                      err);
  window.rest = parameters;
  return RunInteractive(variant, window, calc.heapBudget, out, err, calc.combinations);
}

}  // namespace

int RunProgram(const frame::Variant& variant, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err) {
  const int status = Dispatch(variant, args, out, err);
  // A full disk or a closed pipe behind standard output fails the run: what it printed is lost.
  if (out.flush()) return status;
  err << variant.name << ": ошибка записи в стандартный вывод\n";
  return base::exit_status::kFileOrUsage;
}

}  // namespace programs
