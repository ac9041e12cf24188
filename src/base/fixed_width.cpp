/*
 * Prints numbers with the standard conversions; FormatInt and FormatReal then pad with blanks on
 * the left.
 */
#include "base/fixed_width.h"

#include <cstdio>

namespace text {
namespace {

std::string PadLeft(std::string s, int width) {
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

}  // namespace

std::string FormatInt(long value, int width) { return PadLeft(std::to_string(value), width); }

std::string FormatReal(long double value, int width, int decimals) {
  // This call only measures, so the string is made long enough for the value before the second
  // call writes it.
  const int n = std::snprintf(nullptr, 0, "%.*Lf", decimals, value);
  std::string s(static_cast<std::size_t>(n), '\0');
  std::snprintf(s.data(), s.size() + 1, "%.*Lf", decimals, value);
  // -0.004 with two decimals prints as "-0.00" and becomes "0.00"; this comes before the padding,
  // so the width still holds.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return PadLeft(std::move(s), width);
}

std::string FormatScientific(double value, int decimals) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*e", decimals, value);
  return buf;
}

}  // namespace text
