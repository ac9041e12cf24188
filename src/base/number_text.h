#pragma once
// Numbers in the tokens of the files we read (line_tokens.h); a token must be a number as a
// whole. The model file's real is an optional sign, digits with an optional fraction and an
// optional exponent ("-12.5", "3.", ".5", "1E-3"); its integer is an optional sign and digits.
// Names such as "NaN" or "inf" are not numbers.

#include <cstdint>
#include <string_view>

namespace base {

enum class NumberStatus { Ok, NotANumber, OutOfRange };

// Correctly rounded to single precision; a magnitude below the smallest single becomes 0, one
// above the largest is out of range.
NumberStatus ParseReal(std::string_view token, float& value);

// Out of range beyond 32 bits; the callers check their own, narrower ranges.
NumberStatus ParseInteger(std::string_view token, std::int64_t& value);

// The drawing files' numbers: what the standard conversion to double reads, after one plus sign
// of its own, and finite.
bool ParseFinite(std::string_view token, double& value);

// Whether a finite value is a whole number from low to high.
bool IsWholeIn(double value, double low, double high);

}  // namespace base
