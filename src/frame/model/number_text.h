#pragma once
// Numbers as the model file holds them: blank-separated tokens that must be numbers as a whole.
// A real is an optional sign, digits with an optional fraction and an optional exponent
// ("-12.5", "3.", ".5", "1E-3"); an integer is an optional sign and digits. Names such as "NaN"
// or "inf" are not numbers.

#include <cstdint>
#include <string_view>

namespace frame {

enum class NumberStatus { Ok, NotANumber, OutOfRange };

// Correctly rounded to single precision; a magnitude below the smallest single becomes 0, one
// above the largest is out of range.
NumberStatus ParseReal(std::string_view token, float& value);

// Out of range beyond 32 bits; the callers check their own, narrower ranges.
NumberStatus ParseInteger(std::string_view token, std::int64_t& value);

}  // namespace frame
