#include "programs/command_line.h"

#include <charconv>
#include <ostream>

#include "programs/standalone_calculation.h"
#include "storage/matrix_store.h"

namespace programs {
namespace {

void PrintUsage(const frame::Variant& v, std::ostream& out) {
  std::string ext(v.extension);
  out << "Usage:\n"
      << "  " << v.name << " --calc MODEL" << ext << " [-o OUT" << ext << "] [--heap-budget BYTES]\n"
      << "      Calculates the model and writes it with its results to OUT, or back over MODEL.\n"
      << "      --heap-budget sets the memory figure the matrix blocks are taken from (default "
      << storage::kDefaultHeapBudget << ").\n"
      << "  " << v.name << " --help\n"
      << "Exit status: 0 solved, 1 model refused, 2 file not readable or wrong usage.\n";
}

bool ParseBytes(const std::string& s, std::int64_t& value) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() && value >= 0;
}

}  // namespace

int RunProgram(const frame::Variant& variant, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err) {
  CalculationOptions calc{{}, std::nullopt, storage::kDefaultHeapBudget};
  bool calculate = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--help" || a == "-h") {
      PrintUsage(variant, out);
      return 0;
    } else if (a == "--calc" && hasValue) {
      calculate = true;
      calc.model = args[++i];
    } else if (a == "-o" && hasValue) {
      calc.output = args[++i];
    } else if (a == "--heap-budget" && hasValue && ParseBytes(args[i + 1], calc.heapBudget)) {
      ++i;
    } else {
      err << variant.name << ": unexpected argument '" << a << "'\n";
      PrintUsage(variant, err);
      return 2;
    }
  }
  if (!calculate) {
    PrintUsage(variant, err);
    return 2;
  }
  return RunStandaloneCalculation(variant, calc, out, err);
}

}  // namespace programs
