/*
 * Converts load combinations from text and back. ParseCombination checks the name and hands the
 * rest to ParseCombinationTerms, whose TermReader consumes the text from the front, so rest_
 * begins with what is still unread. The first mismatch stops the reading and puts a message in
 * error. Results are built in a local value and moved out on success, which leaves the caller's
 * value unchanged after a failure. MergeCombinations works on parsed lists and matches them by
 * name.
 */
#include "frame/model/combination.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace frame {
namespace {

// Only blanks and tabs count. A carriage return left after the last term is reported as an error,
// so lines must come without their ends.
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The result points into the given text and lasts no longer than it does.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Reads the terms one after the other from the text's start.
class TermReader {
 public:
  explicit TermReader(std::string_view text) : rest_(text) {}

  // Terms are appended as they are read, so a failure leaves the earlier ones in the vector; the
  // caller passes a fresh one for that reason.
  bool Read(std::vector<CombinationTerm>& terms, std::string& error) {
    SkipSpaces();
    if (rest_.empty()) return Fail("нет ни одного слагаемого, ожидается множитель*нагружение", error);
    for (int n = 1;; ++n) {
      CombinationTerm term;
      if (!ReadTerm(n, term, error)) return false;
      // "1*1 + 2*1" fails at term 2, since both name load case 1.
      if (std::any_of(terms.begin(), terms.end(), [&](const CombinationTerm& t) { return t.loadCase == term.loadCase; }))
        return Fail("слагаемое " + std::to_string(n) + ": нагружение " + std::to_string(term.loadCase) +
                        " уже есть в сочетании",
                    error);
      terms.push_back(term);
      SkipSpaces();
      if (rest_.empty()) return true;
      // The sign is only looked at here. ReadTerm removes it as the sign of the next term, which
      // is why it is optional for the first term alone.
      if (rest_.front() != '+' && rest_.front() != '-')
        return Fail("после слагаемого " + std::to_string(n) + " ожидается + или -", error);
    }
  }

 private:
  // [+|-] factor * case
  bool ReadTerm(int n, CombinationTerm& term, std::string& error) {
    const std::string where = "слагаемое " + std::to_string(n) + ": ";
    double sign = 1;
    if (!rest_.empty() && (rest_.front() == '+' || rest_.front() == '-')) {
      sign = rest_.front() == '-' ? -1 : 1;
      rest_.remove_prefix(1);
      SkipSpaces();
    }
    // Asking for a digit or a dot first also turns away "inf" and "nan", which from_chars would
    // accept.
    double factor = 0;
    // from_chars would take a second sign.
    if (rest_.empty() || !((rest_.front() >= '0' && rest_.front() <= '9') || rest_.front() == '.'))
      return Fail(where + "ожидается множитель (число, например 1.35)", error);
    const auto [afterFactor, factorError] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), factor);
    // Catches a dot without digits and factors too large for a double, such as 1e999.
    if (factorError != std::errc() || !std::isfinite(factor))
      return Fail(where + "ожидается множитель (число, например 1.35)", error);
    rest_.remove_prefix(static_cast<std::size_t>(afterFactor - rest_.data()));
    SkipSpaces();
    if (rest_.empty() || rest_.front() != '*') return Fail(where + "после множителя ожидается *", error);
    rest_.remove_prefix(1);
    SkipSpaces();
    int loadCase = 0;
    // For an int, from_chars stops at the first character that is no digit, so "2.5" would read as
    // case 2 with ".5" left over. The test of the next character reports it as a bad case number
    // instead. A minus sign is read too, and the lower bound refuses the result.
    const auto [afterCase, caseError] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), loadCase);
    if (caseError != std::errc() || loadCase < 1 || loadCase > kMaxCombinationCase ||
        (afterCase < rest_.data() + rest_.size() && (*afterCase == '.' || *afterCase == 'e' || *afterCase == 'E')))
      return Fail(where + "после * ожидается номер нагружения от 1 до " + std::to_string(kMaxCombinationCase),
                  error);
    rest_.remove_prefix(static_cast<std::size_t>(afterCase - rest_.data()));
    term = {sign * factor, loadCase};
    return true;
  }

  void SkipSpaces() {
    while (!rest_.empty() && IsSpace(rest_.front())) rest_.remove_prefix(1);
  }
  static bool Fail(std::string message, std::string& error) {
    error = std::move(message);
    return false;
  }

  std::string_view rest_;
};

// Without a precision, to_chars writes the shortest text that reads back to the same double, at
// most 24 characters, so the buffer suffices.
std::string Shortest(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

bool ParseCombinationTerms(std::string_view text, std::vector<CombinationTerm>& terms, std::string& error) {
  std::vector<CombinationTerm> read;
  if (!TermReader(text).Read(read, error)) return false;
  terms = std::move(read);
  return true;
}

bool ParseCombination(std::string_view text, Combination& combination, std::string& error) {
  // A second "=" falls into the terms and is refused there.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    error = "ожидается ИМЯ=множитель*нагружение+...";
    return false;
  }
  const std::string_view name = Trimmed(text.substr(0, equals));
  if (name.empty()) {
    error = "нет имени сочетания перед =";
    return false;
  }
  if (name.size() > kMaxCombinationName) {
    error = "имя сочетания длиннее " + std::to_string(kMaxCombinationName) + " знаков";
    return false;
  }
  // Without the cast, Cyrillic letters of code page 866 would be negative where char is signed,
  // and would count as control characters.
  if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; })) {
    error = "в имени сочетания управляющий знак";
    return false;
  }
  Combination read{std::string(name), {}};
  if (!ParseCombinationTerms(text.substr(equals + 1), read.terms, error)) return false;
  combination = std::move(read);
  return true;
}

void MergeCombinations(std::vector<Combination>& into, const std::vector<Combination>& given) {
  for (const Combination& c : given) {
    // Names must match exactly, case included. A match keeps its place: A, B merged with B, C
    // gives A, the new B, C.
    const auto same = std::find_if(into.begin(), into.end(), [&](const Combination& k) { return k.name == c.name; });
    if (same != into.end())
      *same = c;
    else
      into.push_back(c);
  }
}

std::string TermsText(const std::vector<CombinationTerm>& terms) {
  std::string text;
  for (const CombinationTerm& t : terms) {
    // signbit also sees the minus of a negative zero, so "-0*1" keeps its sign. The sign goes into
    // the joint and the factor is written without it: 1.35 on case 1 and -0.5 on case 3 give
    // "1.35*1 - 0.5*3".
    const bool negative = std::signbit(t.factor);
    if (!text.empty()) text += negative ? " - " : " + ";
    else if (negative) text += "-";
    text += Shortest(std::fabs(t.factor)) + "*" + std::to_string(t.loadCase);
  }
  return text;
}

std::string CombinationText(const Combination& combination) {
  return combination.name + "=" + TermsText(combination.terms);
}

}  // namespace frame
