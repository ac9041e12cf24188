#pragma once
// How a typed number is read: leniently, never rejecting anything.

#include <string_view>

namespace ui {

// Skips leading blanks and commas, takes an optional sign, digits and a fraction after ".";
// the first other character ends the number, so text that does not start with one gives 0.
// A value beyond the single-precision range is held at its largest finite value.
float ParseNumber(std::string_view typed);

}  // namespace ui
