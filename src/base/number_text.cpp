/*
 * Turns whole tokens into numbers with std::from_chars. ParseReal and ParseInteger first check the
 * form by hand, since from_chars alone would take "inf" as a real and stop quietly at trailing
 * characters; they write value only when they return Ok. ParseFinite leaves the form to from_chars
 * and tests the outcome afterwards.
 */
#include "base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace base {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits from i; returns how many there were.
std::size_t SkipDigits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i - start;
}

// from_chars accepts a minus sign but no plus sign.
std::string_view WithoutPlus(std::string_view s) {
  return !s.empty() && s[0] == '+' ? s.substr(1) : s;
}

// Power of ten of the first significant digit of a valid real token: tells an underflow from
// an overflow when the conversion reports the value out of range (a zero never is).
long long LeadingPower(std::string_view s) {
  const std::size_t e = std::min(s.find_first_of("eE"), s.size());
  const std::string_view mantissa = s.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  // "123.4" has its point at 3 and first digit at 0, giving 2; "0.05" has them at 1 and 3, giving
  // -2.
  long long power = first < point ? static_cast<long long>(point - first) - 1
                                  : -static_cast<long long>(first - point);
  if (e < s.size()) {
    std::size_t j = e + 1;
    const bool negative = s[j] == '-';
    if (s[j] == '+' || s[j] == '-') ++j;
    long long exponent = 0;
    // The bound stops a very long exponent from overflowing the sum; by then its sign alone
    // settles the answer.
    for (; j < s.size() && exponent < 1'000'000; ++j) exponent = exponent * 10 + (s[j] - '0');
    power += negative ? -exponent : exponent;
  }
  return power;
}

}  // namespace

NumberStatus ParseReal(std::string_view token, float& value) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  std::size_t digits = SkipDigits(token, i);
  if (i < token.size() && token[i] == '.') {
    ++i;
    digits += SkipDigits(token, i);
  }
  // Digits on either side of the point are enough, but a lone "." or a bare sign is refused.
  if (digits == 0) return NumberStatus::NotANumber;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    if (SkipDigits(token, i) == 0) return NumberStatus::NotANumber;
  }
  if (i != token.size()) return NumberStatus::NotANumber;

  const std::string_view text = WithoutPlus(token);
  float result = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (ec == std::errc::result_out_of_range) {
    // "1e39" has power 39 and is too large; "1e-50" has power -50 and becomes 0.
    if (LeadingPower(text) >= 0) return NumberStatus::OutOfRange;
    result = 0;
  } else if (ec != std::errc() || end != text.data() + text.size()) {
    return NumberStatus::NotANumber;
  }
  value = result;
  return NumberStatus::Ok;
}

NumberStatus ParseInteger(std::string_view token, std::int64_t& value) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  if (SkipDigits(token, i) == 0 || i != token.size()) return NumberStatus::NotANumber;

  const std::string_view text = WithoutPlus(token);
  // The 32-bit type sets the range: "2147483648" is refused although value could hold it.
  std::int32_t result = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (ec == std::errc::result_out_of_range) return NumberStatus::OutOfRange;
  if (ec != std::errc() || end != text.data() + text.size()) return NumberStatus::NotANumber;
  value = result;
  return NumberStatus::Ok;
}

// value may already have been overwritten when this returns false, for example by 1.5 from "1.5x",
// so callers must test the result first.
bool ParseFinite(std::string_view token, double& value) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);  // from_chars takes no plus sign
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  return !token.empty() && ec == std::errc() && end == token.data() + token.size() && std::isfinite(value);
}

bool IsWholeIn(double value, double low, double high) {
  // NaN fails the first comparison, as it is not equal to itself.
  return value == std::trunc(value) && value >= low && value <= high;
}

}  // namespace base
