/*
 * Converts text between UTF-8 and the single-byte code pages 866 and 1251. One loop per direction
 * serves both pages, which differ only in the 128-entry table passed in for bytes from 0x80 up.
 * What cannot be mapped becomes '?', so callers get no sign of a loss.
 */
#include "base/code_page.h"

namespace text {
namespace {

// For example, U+0416 takes the two-byte branch and gives 0xD0 0x96.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string ToUtf8(std::string_view in, const std::array<char32_t, 128>& upper) {
  std::string out;
  out.reserve(in.size() * 2);
  for (char c : in) {
    // Where char is signed, bytes from 0x80 up are negative and would spoil the table index.
    const auto b = static_cast<unsigned char>(c);
    const char32_t cp = b < 0x80 ? b : upper[b - 0x80];
    // Zero counts as unmapped, so a NUL byte in the input also becomes '?'.
    AppendUtf8(out, cp == 0 ? U'?' : cp);
  }
  return out;
}

std::string FromUtf8(std::string_view in, const std::array<char32_t, 128>& upper) {
  std::string out;
  out.reserve(in.size());
  // No increment here: DecodeUtf8 advances i itself.
  for (std::size_t i = 0; i < in.size();) {
    const int b = ByteOf(DecodeUtf8(in, i), upper);
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

}  // namespace

std::string Cp866ToUtf8(std::string_view s) { return ToUtf8(s, kCp866Upper); }
std::string Cp1251ToUtf8(std::string_view s) { return ToUtf8(s, kCp1251Upper); }
std::string Utf8ToCp866(std::string_view s) { return FromUtf8(s, kCp866Upper); }
std::string Utf8ToCp1251(std::string_view s) { return FromUtf8(s, kCp1251Upper); }

}  // namespace text
