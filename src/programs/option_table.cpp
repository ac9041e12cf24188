// The table of the programs' options with the parsers of their values.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/code_page.h"
#include "frame/model/combination.h"
#include "platform/number_text.h"
#include "programs/command_line_options.h"
#include "programs/load_factors_text.h"

namespace programs {
namespace {

// Reads the whole of s as one number, integer or floating by the type of value, under the rules of
// std::from_chars: no leading blanks, no plus sign, no influence of the locale. A text such as
// "12ab" can leave 12 in value although the answer is false, so value counts only after true.
template <typename Number>
bool ParseWhole(std::string_view s, Number& value) {
  // An empty text and a number too large for the type both come back as an error in ec, so neither
  // needs a test of its own.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Stopping early is no error for from_chars, so the end is compared as well: in "800abc" it
  // stops after 3 of the 6 characters and the text is refused.
  return ec == std::errc() && end == s.data() + s.size();
}

// A finite number above 0.
bool ParsePositive(std::string_view s, float& value) {
  // from_chars also reads "inf" and "nan" into a float, and infinity would pass value > 0, so
  // isfinite is needed besides. "0" and "-1" fail the last test.
  return ParseWhole(s, value) && std::isfinite(value) && value > 0;
}

// "0" passes; "-1" is a valid signed number and is refused by the comparison. Unit suffixes are
// not understood: "64M" stops at the M and fails.
bool ParseBytes(std::string_view s, std::int64_t& value) { return ParseWhole(s, value) && value >= 0; }

// W x H in millimetres, as "203.2x278.1".
bool ParseSheet(std::string_view s, exchange::SheetSize& sheet) {
  // The first lower-case Latin x divides the text: in "203.2x278.1" it is at index 5, which leaves
  // "203.2" and "278.1". A second x stays in the length part and makes its parse fail.
  const std::size_t x = s.find('x');
  // The npos test has to come first: npos + 1 wraps to 0, so without it a text lacking an x would
  // be read whole as both sides. The width may already be written when the length is refused, so
  // sheet counts only after true.
  return x != std::string_view::npos && ParsePositive(s.substr(0, x), sheet.width) &&
         ParsePositive(s.substr(x + 1), sheet.length);
}

// The count after --buckling or --modes, or its default when none is given; false for an
// argument that is not a count, which is left for what follows.
bool TakeCount(int& count, const std::string& value, int byDefault) {
  int n = byDefault;
  // With 3 as the default, an empty value gives 3 and "5" gives 5, while "0", "-2" and "model" are
  // refused. The parse goes into n, so a refused argument leaves count as it was.
  if (!value.empty() && !(ParseWhole(value, n) && n > 0)) return false;
  count = n;
  return true;
}

// Sets a field and says so, for the table's one-line parsers.
template <typename Field, typename Value>
bool Set(Field& field, const Value& value) {
  // Field and Value may differ as long as the assignment converts, for example a float into a
  // double. The constant true lets calls be chained with && without cutting the chain short.
  field = value;
  return true;
}

using Takes = Option::Takes;
using Line = CommandLine;
using Why = std::string;

// The calculation's options belong to it with and without a picture.
constexpr unsigned kCalculation = kCalc | kPictureCalc;

// These phrases tell the user what a value must be and repeat the limits of the parsers: kBytes
// those of ParseBytes, kPositive those of ParsePositive. A changed limit needs its phrase changed
// too.
const char* const kFileName = "имя файла";
const char* const kBytes = "целое число байт не меньше 0";
const char* const kPositive = "число больше 0";
const char* const kSize = "ШИРИНАxВЫСОТА, каждое от 1 до 32767 (например 800x600)";

// Every field is given, so that the compiler checks each row is whole.
const Option kOptions[] = {
    {.name = "--help", .alias = "-h", .takes = Takes::Nothing, .value = nullptr, .wants = nullptr,
     .modes = 0, .ignoredIn = 0, .repeats = false, .early = false,  // taken before the modes are
     .help = "prints this text",
     .take = [](Line& l, const std::string&, Why&) { return l.help = true; }},
    {.name = "--headless", .alias = nullptr, .takes = Takes::Nothing, .value = nullptr, .wants = nullptr,
     .modes = kWindow, .ignoredIn = kEveryMode & ~kWindow, .repeats = false, .early = true,
     .help = "no window: the picture only in memory",
     .take = [](Line& l, const std::string&, Why&) { return l.window.headless = true; }},
    {.name = "--keys", .alias = nullptr, .takes = Takes::Value, .value = "FILE", .wants = kFileName,
     .modes = kWindow, .ignoredIn = kCalc | kDrawing | kPdf, .repeats = false, .early = true,
     .help = "plays a key script instead of the keyboard and mouse",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.window.keys, v); }},
    {.name = "--size", .alias = nullptr, .takes = Takes::Value, .value = "WxH", .wants = kSize,
     .modes = kWindow | kDrawing | kPicture | kPictureCalc, .ignoredIn = kCalc | kPdf, .repeats = false,
     .early = true, .help = "the client area instead of the maximised window (640x480 for a picture)",
     .take = [](Line& l, const std::string& v, Why&) { return (l.window.size = platform::ParseSize(v)).has_value(); }},
    {.name = "--screenshot", .alias = nullptr, .takes = Takes::Value, .value = "FILE.png", .wants = kFileName,
     .modes = kWindow, .ignoredIn = kCalc | kDrawing | kPdf, .repeats = false, .early = true,
     .help = "writes the picture at the end",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.window.screenshot, v); }},
    {.name = "--calc", .alias = nullptr, .takes = Takes::Value, .value = "MODEL%", .wants = "имя файла модели",
     .modes = kCalculation, .ignoredIn = 0, .repeats = false, .early = false,
     .help = "calculates the model and writes it with its results to OUT, or back over MODEL",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.calc.model, v) && (l.calculate = true); }},
    {.name = "-o", .alias = nullptr, .takes = Takes::Value, .value = "OUT%", .wants = kFileName,
     .modes = kCalculation, .ignoredIn = kPicture, .repeats = false, .early = false,
     .help = "where --calc writes the model",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.calc.output, v); }},
    {.name = "--solver", .alias = nullptr, .takes = Takes::Value, .value = "exact|sparse", .wants = "exact или sparse",
     .modes = kCalculation, .ignoredIn = kPicture | kDrawing | kPdf, .repeats = false, .early = false,
     .help = "exact is the main menu's elimination, the default for a model that fits its matrix store; "
             "sparse is a sparse factorization for models of any size, the default otherwise",
     .take = [](Line& l, const std::string& v, Why&) {
       // The spelling must match exactly, case included. This test comes first because the choice
       // below takes whatever is not "exact" for sparse.
       if (v != "exact" && v != "sparse") return false;
       l.calc.solver = v == "exact" ? SolverChoice::Exact : SolverChoice::Sparse;
       return true;
     }},
    {.name = "--memory-limit", .alias = nullptr, .takes = Takes::Value, .value = "BYTES", .wants = kBytes,
     .modes = kCalculation, .ignoredIn = kPicture, .repeats = false, .early = false,
     .help = "the memory the sparse factor may take (default: what is free)",
     .take = [](Line& l, const std::string& v, Why&) {
       // The local takes the parse, so a refused text such as "5k" leaves the option's field
       // untouched.
       std::int64_t limit = 0;
       return ParseBytes(v, limit) && Set(l.calc.memoryLimit, limit);
     }},
    {.name = "--json", .alias = nullptr, .takes = Takes::Value, .value = "FILE", .wants = kFileName,
     .modes = kCalculation, .ignoredIn = kPicture, .repeats = false, .early = false,
     .help = "the results in full precision for scripts",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.calc.json, v); }},
    {.name = "--report", .alias = nullptr, .takes = Takes::Value, .value = "OUT.pdf", .wants = "имя файла PDF",
     .modes = kCalculation, .ignoredIn = kPicture, .repeats = false, .early = false,
     .help = "a printable report of the model, its results and pictures",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.calc.report, v); }},
    {.name = "--quiet", .alias = nullptr, .takes = Takes::Nothing, .value = nullptr, .wants = nullptr,
     .modes = kCalculation, .ignoredIn = kPicture, .repeats = false, .early = false,
     .help = "no progress display",
     .take = [](Line& l, const std::string&, Why&) { return l.quiet = true; }},
    {.name = "--buckling", .alias = nullptr, .takes = Takes::Count, .value = "N", .wants = nullptr,
     .modes = kCalculation, .ignoredIn = kPicture, .repeats = false, .early = false,
     .help = "after the statics, the N lowest critical load factors (default 3) under --case",
     .take = [](Line& l, const std::string& v, Why&) { return TakeCount(l.calc.eigen.buckling, v, 3); }},
    {.name = "--modes", .alias = nullptr, .takes = Takes::Count, .value = "N", .wants = nullptr,
     .modes = kCalculation, .ignoredIn = kPicture, .repeats = false, .early = false,
     .help = "after the statics, the N lowest natural frequencies (default 6) with masses of "
             "|nodal force| / G from --case",
     .take = [](Line& l, const std::string& v, Why&) { return TakeCount(l.calc.eigen.modes, v, 6); }},
    {.name = "--second-order", .alias = nullptr, .takes = Takes::Nothing, .value = nullptr, .wants = nullptr,
     .modes = kCalculation, .ignoredIn = kPicture, .repeats = false, .early = false,
     .help = "after the statics, the second-order (P-Delta) analysis of --case, iterated until the "
             "displacements settle, or the load factor at which the frame loses its stability (exit status 1)",
     .take = [](Line& l, const std::string&, Why&) { return l.calc.secondOrder = true; }},
    {.name = "--case", .alias = nullptr, .takes = Takes::Value, .value = "K|F*K+F*K...",
     .wants = "номер нагружения или сочетание вида 1.35*1+1.5*2", .modes = kCalculation, .ignoredIn = kPicture,
     .repeats = false, .early = false,
     .help = "the load case or combination of load cases the analyses after the statics take (default 1)",
     .take = [](Line& l, const std::string& v, Why&) {
       // Both forms are read here: "2" is case 2 alone with factor 1, and "1.35*1+1.5*2" gives
       // case 1 the factor 1.35 and case 2 the factor 1.5. Whether the model has these cases is
       // not checked at this point, as no model is at hand.
       const std::optional<solver::LoadFactors> factors = ParseLoadFactors(v);
       if (!factors) return false;
       l.calc.eigen.factors = *factors;
       // The text is kept as typed beside the factors, so messages can quote the user's own
       // wording. The two are set together and must stay in step.
       l.calc.eigen.caseText = v;
       // Records that --case or --gravity was typed. The values alone cannot tell, since "--case
       // 1" asks for the same as the default. The assignment yields true, which is also the answer
       // that the value was accepted.
       return l.eigenSettings = true;
     }},
    {.name = "--gravity", .alias = nullptr, .takes = Takes::Value, .value = "G", .wants = kPositive,
     .modes = kCalculation, .ignoredIn = kPicture, .repeats = false, .early = false,
     .help = "the acceleration the masses of --modes are taken with (default 981 length units/s^2)",
     .take = [](Line& l, const std::string& v, Why&) {
       float g = 0;
       // The && chain writes nothing until the text has passed, so a refused one leaves the
       // default gravity and the flag alone. 0 has to be refused, because the masses are forces
       // divided by this value.
       return ParsePositive(v, g) && Set(l.calc.eigen.gravity, g) && (l.eigenSettings = true);
     }},
    {.name = "--combination", .alias = nullptr, .takes = Takes::Value, .value = "NAME=1.35*1+1.5*2",
     .wants = "ИМЯ=множитель*нагружение+... (например ОСН=1.35*1+1.5*2)", .modes = kWindow | kCalculation,
     .ignoredIn = 0, .repeats = true, .early = false,
     .help = "a load combination besides those of MODEL.CMB (one of the same name is replaced): saved with "
             "the model in the window, for the run's --json and --report with --calc",
     .take = [](Line& l, const std::string& v, Why& why) {
       frame::Combination c;
       // The argument is converted from UTF-8 to CP866 before it is parsed, so the combination's
       // name is in CP866. On failure the parser is given why for its own reason, and the
       // half-read c is dropped with nothing added to the list.
       if (!frame::ParseCombination(text::Utf8ToCp866(v), c, why)) return false;
       // The option may be repeated, so each one is appended in the order typed. Names are not
       // compared here; a repeated name stays in the list twice.
       l.calc.combinations.push_back(std::move(c));
       return true;
     }},
    {.name = "--drawing", .alias = nullptr, .takes = Takes::Files, .value = "FILE...", .wants = nullptr,
     .modes = kDrawing, .ignoredIn = 0, .repeats = false, .early = false,
     .help = "reads the drawings (.SGA, .DXF, .UGF, .GEO) into one object store; a refused file is "
             "reported by its line and adds nothing",
     .take = [](Line& l, const std::string& v, Why&) {
       // An empty value adds no file name, yet the drawing flag below is set all the same, so the
       // option counts as given even without files.
       if (!v.empty()) l.draw.files.push_back(v);
       return l.drawing = true;
     }},
    {.name = "--list", .alias = nullptr, .takes = Takes::Nothing, .value = nullptr, .wants = nullptr,
     .modes = kDrawing, .ignoredIn = 0, .repeats = false, .early = false,
     .help = "prints the object store",
     .take = [](Line& l, const std::string&, Why&) { return l.draw.list = true; }},
    {.name = "--geo", .alias = nullptr, .takes = Takes::Value, .value = "OUT.GEO", .wants = kFileName,
     .modes = kDrawing, .ignoredIn = 0, .repeats = false, .early = false,
     .help = "writes the picture's coordinate file",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.draw.geo, v); }},
    {.name = "--ugf", .alias = nullptr, .takes = Takes::Value, .value = "OUT.UGF", .wants = kFileName,
     .modes = kDrawing, .ignoredIn = 0, .repeats = false, .early = false,
     .help = "writes the picture's pen-plot file",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.draw.ugf, v); }},
    {.name = "--picture", .alias = nullptr, .takes = Takes::Value, .value = "OUT.png", .wants = "имя файла PNG",
     .modes = kDrawing | kPicture | kPictureCalc, .ignoredIn = 0, .repeats = false, .early = false,
     .help = "draws the main window as it shows the model once read and fitted (or the drawings), "
             "without a display; with --calc the model is calculated and written first",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.draw.picture, v) && Set(l.picture.output, v); }},
    {.name = "--view", .alias = nullptr, .takes = Takes::Value, .value = "1..9", .wants = "номер вида от 1 до 9",
     .modes = kPicture | kPictureCalc, .ignoredIn = kDrawing, .repeats = false, .early = false,
     .help = "a standard view: 1 front, 2 side, 3 plan, 4 to 9 axonometric",
     .take = [](Line& l, const std::string& v, Why&) {
       int n = 0;
       // The range is tested before Set, so "0", "10" and "3a" are refused and the view keeps its
       // earlier value.
       return ParseWhole(v, n) && n >= 1 && n <= 9 && Set(l.picture.view, n);
     }},
    {.name = "--windows", .alias = nullptr, .takes = Takes::Value, .value = "1|2|4", .wants = "1, 2 или 4",
     .modes = kPicture | kPictureCalc, .ignoredIn = kDrawing, .repeats = false, .early = false,
     .help = "one, two or four drawing windows (four: views 1 to 4)",
     .take = [](Line& l, const std::string& v, Why&) {
       int n = 0;
       // 3 is refused although it lies between accepted counts, so this is a list of values and
       // not a range.
       return ParseWhole(v, n) && (n == 1 || n == 2 || n == 4) && Set(l.picture.windows, n);
     }},
    {.name = "--pdf", .alias = nullptr, .takes = Takes::Value, .value = "OUT.pdf", .wants = "имя файла PDF",
     .modes = kPdf, .ignoredIn = kDrawing | kPicture, .repeats = false, .early = false,
     .help = "the printer's sheets of the scheme and its results as a PDF file, true to scale when "
             "printed at full size",
     .take = [](Line& l, const std::string& v, Why&) { return Set(l.pdf.emplace().output, v); }},
    {.name = "--scale", .alias = nullptr, .takes = Takes::Value, .value = "S", .wants = kPositive,
     .modes = kPdf, .ignoredIn = kDrawing | kPicture, .repeats = false, .early = false,
     .help = "S mm a unit (default 1)",
     .take = [](Line& l, const std::string& v, Why&) {
       float s = 0;
       // The scale is kept beside l.pdf and not in it: --pdf emplaces a fresh value there, which
       // would discard a scale typed before it. This way the two options can come in either order.
       return ParsePositive(v, s) && Set(l.scale, s);
     }},
    {.name = "--sheet", .alias = nullptr, .takes = Takes::Value, .value = "WxH",
     .wants = "ШxВ в мм, оба больше 0 (например 203.2x278.1)", .modes = kPdf, .ignoredIn = kDrawing | kPicture,
     .repeats = false, .early = false, .help = "sheets of W x H mm (default 203.2x278.1)",
     .take = [](Line& l, const std::string& v, Why&) {
       exchange::SheetSize s;
       // Kept outside l.pdf for the same reason as the scale. Copying from the local also keeps a
       // half-read size, a good width with a bad length, out of the options.
       return ParseSheet(v, s) && Set(l.sheet, s);
     }},
    {.name = "--heap-budget", .alias = nullptr, .takes = Takes::Value, .value = "BYTES", .wants = kBytes,
     .modes = kEveryMode, .ignoredIn = 0, .repeats = false, .early = false,
     .help = "the memory figure the matrix blocks are taken from (default @); it decides the node capacity",
     .take = [](Line& l, const std::string& v, Why&) {
       std::int64_t budget = 0;
       // The budget is stored with the calculation's options although this row admits it in every
       // mode, so it is found in l.calc whether or not --calc was typed.
       return ParseBytes(v, budget) && Set(l.calc.heapBudget, budget);
     }},
};

}  // namespace

// The span refers to the static table itself, so it stays valid for the whole run and nothing is
// copied. The table has internal linkage, which makes this function the way to it from other
// sources.
std::span<const Option> Options() { return kOptions; }

}  // namespace programs
