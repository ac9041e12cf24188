// Reading the command line through the options' table, and the modes the options belong to.

#include <string>
#include <vector>

#include "programs/command_line_options.h"
#include "storage/matrix_store.h"

namespace programs {
namespace {

const Option* Find(const std::string& arg) {
  for (const Option& option : Options())
    if (arg == option.name || (option.alias && arg == option.alias)) return &option;
  return nullptr;
}

[[noreturn]] void Refuse(const Option& option, const std::string* value, const std::string& why) {
  if (!why.empty()) throw UsageError(std::string(option.name) + ": " + *value + ": " + why);
  throw UsageError(std::string(option.name) +
                   (value ? ": значение '" + *value + "' не подходит" : std::string(": нет значения")) +
                   ", ожидается " + option.wants);
}

// Takes option at args[i] with what it takes; i moves past it.
void Take(const Option& option, const std::vector<std::string>& args, std::size_t& i, CommandLine& line) {
  std::string why;
  const bool more = i + 1 < args.size();
  switch (option.takes) {
    case Option::Takes::Nothing:
      option.take(line, {}, why);
      break;
    case Option::Takes::Count:
      if (more && option.take(line, args[i + 1], why))
        ++i;
      else
        option.take(line, {}, why);
      break;
    case Option::Takes::Files:
      option.take(line, {}, why);
      while (i + 1 < args.size() && !args[i + 1].starts_with("--")) option.take(line, args[++i], why);
      break;
    case Option::Takes::Value:
      if (!more || args[i + 1].empty()) Refuse(option, nullptr, why);
      if (!option.take(line, args[i + 1], why)) Refuse(option, &args[i + 1], why);
      ++i;
      break;
  }
  line.given.push_back(&option);
}

void TakeModel(const std::string& arg, CommandLine& line) {
  if (arg.starts_with("-") || !line.window.rest.empty()) throw UsageError("лишний аргумент '" + arg + "'");
  line.window.rest.push_back(arg);
}

struct ModeName {
  unsigned chosen;     // the modes its lead chooses
  unsigned mode;       // the mode its phrase names
  const char* lead;    // the option that chooses it; the first chosen wins
  const char* phrase;  // for "сочетается только с ..."
};

constexpr ModeName kModeNames[] = {
    {kDrawing, kDrawing, "--drawing", "с --drawing"},
    {kPicture | kPictureCalc, kPicture, "--picture", "с --picture"},
    {kPdf, kPdf, "--pdf", "с --pdf"},
    {kCalc, kCalc, "--calc", "с --calc"},
    {kWindow, kWindow, nullptr, "с окном программы"},
};

// "--calc не сочетается с --drawing" for an option that chooses another mode than the one
// chosen; "-o сочетается только с --calc" for any other, naming the modes it does something in
// (each that --picture --calc does something in belongs to --picture or to --calc).
std::string OutsideItsModes(const Option& option, unsigned mode) {
  const std::string name = option.name;
  for (const ModeName& chosen : kModeNames)
    if (chosen.lead && (mode & chosen.chosen))
      for (const ModeName& other : kModeNames)
        if (other.lead && name == other.lead) return name + " не сочетается с " + chosen.lead;
  std::vector<const char*> phrases;
  for (const ModeName& m : kModeNames)
    if (option.modes & m.mode) phrases.push_back(m.phrase);
  std::string text = name + " сочетается только";
  for (std::size_t k = 0; k < phrases.size(); ++k)
    text += (k == 0 ? " " : k + 1 == phrases.size() ? " и " : ", ") + std::string(phrases[k]);
  return text;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  line.calc.heapBudget = storage::kDefaultHeapBudget;
  // The window's options first, wherever they stand.
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Option* option = Find(args[i]);
    if (option && option->early)
      Take(*option, args, i, line);
    else
      rest.push_back(args[i]);
  }
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (const Option* option = Find(rest[i])) {
      Take(*option, rest, i, line);
      if (line.help) return line;
    } else {
      TakeModel(rest[i], line);
    }
  }
  return line;
}

unsigned ModeOf(const CommandLine& line) {
  if (line.drawing) return kDrawing;
  if (line.draw.picture) return line.calculate ? kPictureCalc : kPicture;
  if (line.pdf) return kPdf;
  if (line.calculate) return kCalc;
  return kWindow;
}

void CheckModes(const CommandLine& line, unsigned mode) {
  const CalculationOptions& calc = line.calc;
  if (line.eigenSettings && !calc.eigen.Any() && !calc.secondOrder)
    throw UsageError("--case и --gravity сочетаются только с --buckling, --modes и --second-order");
  for (const Option* option : line.given)
    if (!((option->modes | option->ignoredIn) & mode))
      throw UsageError(OutsideItsModes(*option, mode));
  const bool model = !line.window.rest.empty();
  if (model && (mode & (kCalc | kPictureCalc | kDrawing)))
    throw UsageError("лишний аргумент '" + line.window.rest.front() + "'");
  if (!model && (mode == kPicture || mode == kPdf))
    throw UsageError(std::string(mode == kPdf ? "--pdf" : "--picture") + ": нужна одна модель");
  if (mode == kDrawing && line.draw.files.empty()) throw UsageError("--drawing: нет файла рисунка");
}

}  // namespace programs
