#include "ui/number_parsing.h"

#include <algorithm>
#include <limits>

namespace ui {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

float ParseNumber(std::string_view typed) {
  std::size_t i = 0;
  while (i < typed.size() && (typed[i] == ' ' || typed[i] == ',')) ++i;
  long double sign = 1;
  if (i < typed.size() && typed[i] == '-') {
    sign = -1;
    ++i;
  } else if (i < typed.size() && typed[i] == '+') {
    ++i;
  }
  long double value = 0;
  for (; i < typed.size() && IsDigit(typed[i]); ++i) value = value * 10 + (typed[i] - '0');
  if (i < typed.size() && typed[i] == '.') {
    long double scale = 1;
    for (++i; i < typed.size() && IsDigit(typed[i]); ++i) {
      scale /= 10;
      value += (typed[i] - '0') * scale;
    }
  }
  if (value == 0) return 0.0f;  // no "-0" from a lone minus
  constexpr long double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(sign * value, -kMax, kMax));
}

}  // namespace ui
