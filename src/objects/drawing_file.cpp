/*
 * Turns the text of a drawing into checked records and settings without touching the store. Parser
 * drives the entries and asks DrawingLines for numbers and whole lines, and a failed check throws
 * with the file name and a line. Object numbers are shifted by the base as they are read, and the
 * flags of used numbers serve both the duplicate test and the reference test. References are
 * tested last, once the numbers of all records are known.
 */
#include "objects/drawing_file.h"

#include <cmath>
#include <limits>

#include "base/file_error.h"
#include "base/line_tokens.h"
#include "base/number_text.h"
#include "stack/value_stack.h"

namespace objects {
namespace {

constexpr std::size_t kMaxLine = 255;
constexpr long kMaxTextLines = 255;
constexpr long kLastColour = 15;
constexpr long kLastLevel = 255;
constexpr long kLastCommand = 255;
// A file of CR-only line ends reads as one line; it is refused, not read as an empty drawing.
constexpr const char* kLineEnds = "концы строк CR LF или LF";

// Numbers read one after another, across line ends, and lines skipped or taken whole.
class DrawingLines {
 public:
  DrawingLines(std::istream& in, std::string_view name) : tokens_(in, display::kDrawingBlanks), name_(name) {}

  base::LineTokens& Tokens() { return tokens_; }
  int Line() const { return tokens_.LineNumber(); }

  // The next whole line; false at the end of the file.
  bool TakeLine(std::string& text) {
    // A line taken whole must not also give numbers, so the next number starts on a fresh line.
    have_ = false;
    if (!tokens_.NextLine()) return false;
    if (tokens_.HasLoneCr()) Fail(kLineEnds);
    text = tokens_.Text().substr(0, kMaxLine);
    return true;
  }
  // The rest of the current line is skipped.
  void NextLine() { have_ = false; }

  // False at the end of the file.
  bool SkipToNumber() {
    // Blank lines and used-up lines are passed over here, so a group of numbers may run on over
    // several lines.
    while (!have_ || !tokens_.HasToken()) {
      if (!tokens_.NextLine()) return false;
      have_ = true;
    }
    return true;
  }

  double Number(const std::string& what) {
    if (!SkipToNumber()) Fail(what + ", а не конец файла");
    double value = 0;
    if (!base::ParseFinite(tokens_.NextToken(), value)) Fail(what + ", конечное число");
    return value;
  }

  long Integer(const std::string& what, long low, long high) {
    const double value = Number(what);
    // The range is tested on the double, before the cast, so the cast cannot overflow.
    if (!base::IsWholeIn(value, static_cast<double>(low), static_cast<double>(high)))
      Fail(what + ", целое число от " + std::to_string(low) + " до " + std::to_string(high));
    return static_cast<long>(value);
  }

  float Real(const std::string& what) {
    const double value = Number(what);
    // A finite double can still be too large for a float, and converting it would be undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max()) Fail(what + " в пределах 4-байтового числа");
    return static_cast<float>(value);
  }

  [[noreturn]] void Fail(const std::string& expected) const { FailAt(Line(), expected); }
  [[noreturn]] void FailAt(int line, const std::string& expected) const {
    throw base::FileError(std::string(name_), line, "ожидалось: " + expected);
  }

 private:
  base::LineTokens tokens_;
  std::string_view name_;
  bool have_ = false;  // whether the current line gives numbers
};

// Reads one file and is then done: the counts, the used numbers and the numbering option build up
// over the entries and are not reset.
class Parser {
 public:
  // used_ has one flag for each possible number from 0 to kMaxObjectNumber, so a shifted number
  // indexes it directly.
  Parser(std::istream& in, std::string_view name, ObjectNumber base, const KindTable& kinds)
      : lines_(in, name), name_(name), base_(base), kinds_(kinds), used_(kMaxObjectNumber + 1, false) {}

  DrawingFile Parse() {
    // A file without even a title line gives an empty drawing, not an error.
    if (!lines_.TakeLine(file_.title)) return file_;
    ReadEntries();
    CheckReferences();
    return file_;
  }

 private:
  struct Reference {
    ObjectNumber number;
    int line;
  };

  void ReadEntries() {
    for (;;) {
      // The end of the file is accepted here, between entries; inside a record the same end is an
      // error.
      if (!lines_.SkipToNumber()) break;
      const long k = lines_.Integer("запись: вид от 1 до 10, 0 для настроек, отрицательное число в конце",
                                    std::numeric_limits<std::int16_t>::min(), kLastKind);
      // This drops only the rest of the line; the next line is read when it is asked for, so
      // Line() still names this one in messages.
      lines_.NextLine();
      if (k < 0) break;
      if (k == 0)
        Settings();
      else
        Record(static_cast<std::int16_t>(k));
    }
  }

  // A reference to a number that no object of the file has would name whatever object a later
  // file brings under that number.
  void CheckReferences() const {
    // A record may refer to an object that comes later in the file, so this can run only after the
    // last entry. The message takes the base off again to show the number as the file has it.
    for (const Reference& r : references_)
      if (!used_[static_cast<std::size_t>(r.number)])
        throw base::FileError(std::string(name_), r.line,
                              "ссылка на объект " + std::to_string(r.number - base_) + ", которого в файле нет");
  }

  void Settings() {
    const display::ViewEntry entry = display::ParseViewEntry(lines_.Tokens(), name_);
    // The numbering option also decides how the following records are read, so it takes effect
    // here at once, besides being kept as an entry. Until a file sets it, records carry no number.
    if (const auto* numbering = std::get_if<display::NumberingSetting>(&entry)) numbering_ = numbering->option;
    file_.entries.emplace_back(entry);
  }

  ObjectNumber Number(const std::string& what) {
    // The upper limit leaves room for the shift: with base 100 the file's 7 becomes 107, and no
    // result passes kMaxObjectNumber.
    return static_cast<ObjectNumber>(lines_.Integer(what, 1, kMaxObjectNumber - base_) + base_);
  }

  void Record(std::int16_t kind) {
    RecordContent r;
    r.attributes.kind = kind;
    r.attributes.status = static_cast<std::int16_t>(lines_.Integer("состояние", kDisplayed, kDeleted));
    r.attributes.colour = static_cast<std::int16_t>(lines_.Integer("цвет", 0, kLastColour));
    r.attributes.level = static_cast<std::int16_t>(lines_.Integer("уровень", 0, kLastLevel));
    // Kept for the kind check at the end, so that its message points to the start of the record
    // and not to its last line.
    const int line = lines_.Line();
    if (numbering_ != 0) {
      r.number = Number("номер объекта");
    } else {
      if (file_.objects + 1 > kMaxObjectNumber - base_)
        lines_.Fail("не больше " + std::to_string(kMaxObjectNumber - base_) + " объектов");
      // The number follows from the count of records so far, with explicit numbers or not: with
      // base 100 the third record gets 103. After a change of numbering this can meet a number
      // already used, which the next test refuses.
      r.number = file_.objects + 1 + base_;
    }
    if (used_[static_cast<std::size_t>(r.number)])
      lines_.Fail("номер объекта, не занятый раньше в файле");
    lines_.NextLine();
    r.command = static_cast<std::int16_t>(lines_.Integer("номер команды", 0, kLastCommand));
    lines_.NextLine();

    const long p = lines_.Integer("P, число целых параметров", 0, kMaxIntParams);
    lines_.NextLine();
    for (long i = 0; i < p; ++i) {
      r.ints.push_back(Number("номер объекта из файла"));
      // The line is stored with the reference because the test comes after the whole file has been
      // read.
      references_.push_back({r.ints.back(), lines_.Line()});
      lines_.NextLine();
    }
    const long count = lines_.Integer("R, число вещественных параметров", 0, stack::ValueStack::kCapacity);
    lines_.NextLine();
    for (long i = 0; i < count; ++i) {
      r.reals.push_back(lines_.Real("вещественный параметр"));
      lines_.NextLine();
    }
    const long t = lines_.Integer("T, число строк текста", 0, kMaxTextLines);
    lines_.NextLine();
    for (long i = 0; i < t; ++i) {
      std::string text;
      // Text lines are taken as they stand, so a blank line counts as an empty text, while between
      // numbers it is skipped.
      if (!lines_.TakeLine(text)) lines_.Fail("строка текста, а не конец файла");
      r.texts.push_back(std::move(text));
    }
    // The check needs the complete record; the limits on P and T above make both counts fit 16
    // bits.
    const std::string wrong = kinds_[kind].check(r.reals, static_cast<std::int16_t>(r.ints.size()),
                                                 static_cast<std::int16_t>(r.texts.size()));
    if (!wrong.empty()) lines_.FailAt(line, wrong);
    used_[static_cast<std::size_t>(r.number)] = true;
    ++file_.objects;
    // Header, reals, references and text numbers take one cell each: 3 reals and 1 text make 8 + 3
    // + 0 + 1 = 12 cells.
    file_.cells += kHeaderCells + static_cast<std::int64_t>(r.reals.size() + r.ints.size() + r.texts.size());
    file_.texts += static_cast<std::int32_t>(r.texts.size());
    // The move comes last, since the lines above still need the record's number and sizes.
    file_.entries.emplace_back(std::move(r));
  }

  DrawingLines lines_;
  std::string_view name_;
  ObjectNumber base_;
  const KindTable& kinds_;
  std::vector<bool> used_;
  std::vector<Reference> references_;
  std::int16_t numbering_ = 0;
  DrawingFile file_;
};

}  // namespace

DrawingFile ParseDrawingFile(std::istream& in, std::string_view name, ObjectNumber base, const KindTable& kinds) {
  return Parser(in, name, base, kinds).Parse();
}

}  // namespace objects
