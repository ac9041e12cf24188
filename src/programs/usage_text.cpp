// The usage text, written from the options' table: a line for each mode with its options,
// then every option with its help.

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "programs/command_line_options.h"
#include "storage/matrix_store.h"

namespace programs {
namespace {

constexpr std::size_t kWidth = 100;
constexpr std::size_t kHelpColumn = 28;

struct ModeLine {
  unsigned modes;  // an option shows on the line when it does something in each
  const char* lead;  // the option that chooses the mode, or nullptr for the window
  const char* tail[2];  // after the options, each kept on one line
};

constexpr ModeLine kModeLines[] = {
    {kWindow, nullptr, {"[MODEL%]"}},
    {kCalc, "--calc", {}},
    {kDrawing, "--drawing", {}},
    {kPicture, "--picture", {"MODEL%"}},
    {kPicture | kPictureCalc, "--picture", {"--calc MODEL%", "[the options of --calc]"}},
    {kPdf, "--pdf", {"MODEL%"}},
};

// '%' is the program's extension, '@' the default heap budget.
std::string Expand(std::string_view text, const frame::Variant& v) {
  std::string out;
  for (const char c : text)
    if (c == '%')
      out += v.extension;
    else if (c == '@')
      out += std::to_string(storage::kDefaultHeapBudget);
    else
      out += c;
  return out;
}

std::string Spelling(const Option& o, const frame::Variant& v) {
  std::string text = o.name;
  if (o.takes == Option::Takes::Count) return text + " [" + o.value + "]";
  if (o.value) text += std::string(" ") + Expand(o.value, v);
  return text;
}

// The words after `line` (which ends where the first one goes), wrapped at kWidth onto lines
// indented by `indent`.
void Wrap(const std::vector<std::string>& words, std::string line, std::size_t indent, std::ostream& out) {
  std::size_t lineStart = line.size();
  for (const std::string& word : words) {
    if (line.size() > lineStart && line.size() + 1 + word.size() > kWidth) {
      out << line << '\n';
      line.assign(indent, ' ');
      lineStart = indent;
    }
    line += (line.size() == lineStart ? "" : " ") + word;
  }
  out << line << '\n';
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::string EveryModeTakes(const frame::Variant& v) {
  std::string text;
  for (const Option& o : Options())
    if (o.modes == kEveryMode) text += " " + Spelling(o, v);
  return text;
}

void PrintModeLine(const ModeLine& m, const frame::Variant& v, std::ostream& out) {
  std::vector<std::string> words;
  for (const Option& o : Options())
    if (m.lead && std::string_view(o.name) == m.lead) words.push_back(Spelling(o, v));
  for (const Option& o : Options()) {
    if ((o.modes & m.modes) != m.modes || o.modes == kEveryMode || (m.lead && std::string_view(o.name) == m.lead))
      continue;
    words.push_back("[" + Spelling(o, v) + "]" + (o.repeats ? "..." : ""));
  }
  for (const char* tail : m.tail)
    if (tail) words.push_back(Expand(tail, v));
  Wrap(words, "  " + std::string(v.name) + " ", 6, out);
}

}  // namespace

void PrintSynopsis(const frame::Variant& v, std::ostream& out) {
  out << "Usage:\n";
  for (const ModeLine& m : kModeLines) PrintModeLine(m, v, out);
  out << "  " << v.name << " --help\n"
      << "Every mode takes" << EveryModeTakes(v) << ".\n";
}

void PrintUsage(const frame::Variant& v, std::ostream& out) {
  PrintSynopsis(v, out);
  out << "Options:\n";
  for (const Option& o : Options()) {
    std::string name = "  " + Spelling(o, v) + (o.alias ? std::string(", ") + o.alias : std::string());
    if (name.size() + 1 >= kHelpColumn) {
      out << name << '\n';
      name.clear();
    }
    name.resize(kHelpColumn, ' ');
    Wrap(Words(Expand(o.help, v)), name, kHelpColumn, out);
  }
  out << "Exit status: 0 done (solved); 1 model refused; 2 file not readable or wrong usage;\n"
      << "3 the key script ran out.\n";
}

}  // namespace programs
