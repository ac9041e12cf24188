/*
 * Formats single JSON values, numbers and quoted strings, for a caller to join into a document.
 */
#include "programs/json_text.h"

#include <cmath>
#include <cstdio>

namespace programs {

std::string JsonNumber(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string JsonString(const std::string& text) {
  std::string q = "\"";
  for (const char ch : text) {
    // Without the cast, UTF-8 bytes from 0x80 up could be negative and be escaped as control
    // characters.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      q += '\\';
      q += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      q += buf;
    } else {
      q += ch;
    }
  }
  return q + "\"";
}

}  // namespace programs
