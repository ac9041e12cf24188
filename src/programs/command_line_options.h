#pragma once
// The programs' options, each written once in one table with its value, the modes it belongs
// to and its help line; the parser, the errors and the usage text all read it.

#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/sheet_layout.h"
#include "frame/model/variant.h"
#include "platform/program_options.h"
#include "programs/drawing_batch.h"
#include "programs/pdf_batch.h"
#include "programs/picture_run.h"
#include "programs/standalone_calculation.h"

namespace programs {

// What a run does, chosen by --drawing, --picture (with or without --calc), --pdf and --calc in
// that order; the window without any of them.
enum Mode : unsigned { kWindow = 1, kCalc = 2, kDrawing = 4, kPicture = 8, kPictureCalc = 16, kPdf = 32 };
inline constexpr unsigned kEveryMode = kWindow | kCalc | kDrawing | kPicture | kPictureCalc | kPdf;

struct CommandLine;

struct Option {
  enum class Takes {
    Nothing,  // a flag
    Value,    // the next argument, not empty
    Count,    // the next argument if it is a count above 0
    Files,    // the next arguments up to one starting with "--"
  };
  const char* name;
  const char* alias;  // another spelling, or nullptr
  Takes takes;
  const char* value;  // the value's name in the usage; '%' stands for the program's extension
  const char* wants;  // what the value must be, for the errors (UTF-8)
  unsigned modes;      // where it does something
  unsigned ignoredIn;  // where it is taken and left unused, as command lines always could
  bool repeats;  // may be given more than once, each adding to the others
  bool early;    // a window option: taken out wherever it stands, before the others
  const char* help;
  // Takes the value given (empty for a flag, a file list's start or a count not given); false
  // when it does not fit, with why set when there is more to say than what the option wants.
  bool (*take)(CommandLine& line, const std::string& value, std::string& why);
};

std::span<const Option> Options();

struct CommandLine {
  platform::ProgramOptions window;  // the window's options and the model named
  CalculationOptions calc;
  bool calculate = false, quiet = false, drawing = false, help = false;
  bool eigenSettings = false;  // --case or --gravity given
  DrawingOptions draw;
  PictureOptions picture;
  std::optional<PdfOptions> pdf;
  std::optional<float> scale;
  std::optional<exchange::SheetSize> sheet;
  std::vector<const Option*> given;  // in the order given
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// args without the program name; throws UsageError with a message fit for the user (UTF-8).
// Stops at --help.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The mode of a parsed line, and a UsageError for an option given outside its modes, a
// setting without the analysis it sets, or a model too many or missing.
unsigned ModeOf(const CommandLine& line);
void CheckModes(const CommandLine& line, unsigned mode);

// The usage, from the table.
void PrintUsage(const frame::Variant& variant, std::ostream& out);
// The mode lines of the usage alone, which a refused command line follows with its reason.
void PrintSynopsis(const frame::Variant& variant, std::ostream& out);

}  // namespace programs
