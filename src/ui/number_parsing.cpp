#include "ui/number_parsing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an optional sign at i; -1 or +1.
int ReadSign(std::string_view typed, std::size_t& i) {
  if (i < typed.size() && (typed[i] == '-' || typed[i] == '+')) return typed[i++] == '-' ? -1 : 1;
  return 1;
}

}  // namespace

std::optional<float> ParseNumber(std::string_view typed) {
  std::size_t i = 0;
  while (i < typed.size() && (typed[i] == ' ' || typed[i] == ',')) ++i;
  const int sign = ReadSign(typed, i);
  long double value = 0;
  int digits = 0;
  for (; i < typed.size() && IsDigit(typed[i]); ++i, ++digits) value = value * 10 + (typed[i] - '0');
  if (i < typed.size() && typed[i] == '.') {
    long double scale = 1;
    for (++i; i < typed.size() && IsDigit(typed[i]); ++i, ++digits) {
      scale /= 10;
      value += (typed[i] - '0') * scale;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < typed.size() && (typed[i] == 'E' || typed[i] == 'e')) {
    ++i;
    const int exponentSign = ReadSign(typed, i);
    if (i == typed.size() || !IsDigit(typed[i])) return std::nullopt;
    // Far beyond the float range either way; more digits change nothing but the time.
    constexpr int kExponentLimit = 100000;
    int exponent = 0;
    for (; i < typed.size() && IsDigit(typed[i]); ++i) exponent = std::min(exponent * 10 + (typed[i] - '0'), kExponentLimit);
    if (value != 0) value *= std::pow(10.0L, static_cast<long double>(exponentSign * exponent));
  }
  while (i < typed.size() && typed[i] == ' ') ++i;
  if (i != typed.size()) return std::nullopt;
  constexpr long double kMax = std::numeric_limits<float>::max();
  const auto result = static_cast<float>(std::clamp(sign * value, -kMax, kMax));
  return result == 0 ? 0.0f : result;  // no "-0" from "-0" or a value too small for a float
}

}  // namespace ui
