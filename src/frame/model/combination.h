#pragma once
// A load combination: a name and factors on the model's load cases, written as
// "1.35*1 + 1.5*2" (factor * load case number, the terms joined by + or -).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

struct CombinationTerm {
  double factor = 0;
  int loadCase = 0;  // 1-based
};

struct Combination {
  std::string name;  // code page 866, trimmed, without "=" or control characters
  std::vector<CombinationTerm> terms;
};

// A name holds at most this many characters, so that it fits the menus' items.
inline constexpr std::size_t kMaxCombinationName = 16;
// Load case numbers run up to the 16-bit current load case's range.
inline constexpr int kMaxCombinationCase = 32767;

// The terms of "1.35*1 + 1.5*2": every term a finite factor, "*" and a load case 1..32767 that
// no other term names; spaces anywhere between. False with a message (UTF-8) otherwise.
bool ParseCombinationTerms(std::string_view text, std::vector<CombinationTerm>& terms, std::string& error);
// "NAME=1.35*1+1.5*2": the name before the first "=", then the terms.
bool ParseCombination(std::string_view text, Combination& combination, std::string& error);

// Adds `given` to `into`, each in the place of one of its name there, after them otherwise.
void MergeCombinations(std::vector<Combination>& into, const std::vector<Combination>& given);

// "1.35*1 + 1.5*2 - 0.5*3": each factor in the fewest digits that read back the same.
std::string TermsText(const std::vector<CombinationTerm>& terms);
// "NAME=1.35*1 + 1.5*2", which ParseCombination reads back to the same combination.
std::string CombinationText(const Combination& combination);

}  // namespace frame
