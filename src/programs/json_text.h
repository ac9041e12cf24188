#pragma once
// The pieces of the results file for scripts: numbers that read back as the same double and
// strings of UTF-8 text.

#include <string>

namespace programs {

// 17 significant digits; "null" for what is not finite, which JSON cannot hold.
std::string JsonNumber(double value);
// The text in double quotes, with quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& utf8);

}  // namespace programs
