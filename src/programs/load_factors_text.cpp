/*
 * Reads a choice of load, trying a bare case number before the combination syntax, and words the
 * refusal of a case beyond the model's.
 */
#include "programs/load_factors_text.h"

#include <charconv>

#include "frame/model/combination.h"

namespace programs {

std::optional<solver::LoadFactors> ParseLoadFactors(std::string_view text) {
  int loadCase = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), loadCase);
  // The number must fill the text: "2" becomes case 2 with factor 1, while "1.35*1" stops at the
  // point and goes to the combination parser.
  if (ec == std::errc() && end == text.data() + text.size() && loadCase >= 1 &&
      loadCase <= frame::kMaxCombinationCase)
    return solver::FactorsOf({{1, loadCase}});
  std::vector<frame::CombinationTerm> terms;
  std::string error;
  if (!frame::ParseCombinationTerms(text, terms, error)) return std::nullopt;
  return solver::FactorsOf(terms);
}

std::string MissingLoadCase(const solver::LoadFactors& factors, int loadCases) {
  if (factors.size() <= static_cast<std::size_t>(loadCases)) return {};
  return "нагружения " + std::to_string(factors.size()) + " нет в модели (нагружений " + std::to_string(loadCases) +
         ")";
}

}  // namespace programs
