#pragma once
// How a typed number is read: the whole entry must be one number.

#include <optional>
#include <string_view>

namespace ui {

// Leading blanks and commas are skipped, then come an optional sign, digits with an optional
// fraction after "." (at least one digit in all: "1.", ".5"), an optional exponent ("E" or "e",
// an optional sign and digits) and trailing blanks. Anything else is no number: a letter,
// a second point or sign ("1.2.3", "--1"), an exponent without digits ("1e"), a comma after
// the digits ("1,5"). A value beyond the single-precision range is held at its largest finite
// value; one too small for it becomes 0.
std::optional<float> ParseNumber(std::string_view typed);

}  // namespace ui
