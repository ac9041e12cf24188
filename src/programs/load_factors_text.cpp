#include "programs/load_factors_text.h"

#include <charconv>
#include <cmath>

namespace programs {
namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

template <class Number>
bool ParseWhole(std::string_view s, Number& value) {
  s = Trimmed(s);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<solver::LoadFactors> ParseLoadFactors(std::string_view text) {
  solver::LoadFactors factors;
  while (true) {
    const std::size_t plus = text.find('+');
    const std::string_view term = text.substr(0, plus);
    const std::size_t times = term.find('*');
    double factor = 1;
    int loadCase = 0;
    if (times != std::string_view::npos && (!ParseWhole(term.substr(0, times), factor) || !std::isfinite(factor)))
      return std::nullopt;
    if (!ParseWhole(times == std::string_view::npos ? term : term.substr(times + 1), loadCase) || loadCase < 1)
      return std::nullopt;
    if (factors.size() < static_cast<std::size_t>(loadCase)) factors.resize(static_cast<std::size_t>(loadCase), 0);
    factors[static_cast<std::size_t>(loadCase - 1)] += factor;
    if (plus == std::string_view::npos) return factors;
    text.remove_prefix(plus + 1);
  }
}

std::string MissingLoadCase(const solver::LoadFactors& factors, int loadCases) {
  if (factors.size() <= static_cast<std::size_t>(loadCases)) return {};
  return "нагружения " + std::to_string(factors.size()) + " нет в модели (нагружений " + std::to_string(loadCases) +
         ")";
}

}  // namespace programs
