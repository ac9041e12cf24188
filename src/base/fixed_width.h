#pragma once
// Fixed-width number fields, the one formatting used by files, menus and messages.

#include <string>

namespace text {

// i:w — the integer right-aligned in w characters (longer when it does not fit).
std::string FormatInt(long value, int width);

// r:w:d — fixed notation with exactly d decimals, rounded, right-aligned in w characters
// (longer when it does not fit). A value that rounds to zero is written without a sign.
std::string FormatReal(long double value, int width, int decimals);

// The value in scientific notation with d decimals of the mantissa ("1.234e-05" for d = 3).
std::string FormatScientific(double value, int decimals);

}  // namespace text
