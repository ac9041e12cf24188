/*
 * Formats numbers with to_chars at a fixed offset in one buffer, so that blanks can go in front
 * without moving the digits. What does not fit goes to the general formatter and is kept in wide_.
 */
#include "frame/model/field_text.h"

#include <charconv>
#include <cstring>

#include "base/fixed_width.h"

namespace frame {

std::string_view FieldText::Padded(const char* end, int width) {
  const char* first = buffer_.data() + kPadding;
  const auto length = static_cast<int>(end - first);
  if (length >= width) return {first, static_cast<std::size_t>(length)};
  const auto pad = static_cast<std::size_t>(width - length);
  // Callers keep width within kPadding, so start cannot fall before the buffer. For 42 in width 5
  // it lies 3 before the digits.
  char* const start = buffer_.data() + kPadding - pad;
  std::memset(start, ' ', pad);
  return {start, static_cast<std::size_t>(width)};
}

std::string_view FieldText::Int(long value, int width) {
  const auto [end, ec] = std::to_chars(buffer_.data() + kPadding, buffer_.data() + buffer_.size(), value);
  if (ec != std::errc() || width > static_cast<int>(kPadding)) return wide_ = text::FormatInt(value, width);
  return Padded(end, width);
}

std::string_view FieldText::Real(float value, int width, int decimals) {
  char* const first = buffer_.data() + kPadding;
  const auto [end, ec] =
      std::to_chars(first, buffer_.data() + buffer_.size(), value, std::chars_format::fixed, decimals);
  if (ec != std::errc() || width > static_cast<int>(kPadding)) return wide_ = text::FormatReal(value, width, decimals);
  // A value that rounds to zero has no sign.
  if (*first == '-' && std::string_view(first + 1, end).find_first_not_of("0.") == std::string_view::npos) {
    *first = ' ';
    const std::string_view field = Padded(end, width);
    // The blank left by the sign is dropped if it makes the field too wide: "-0.00" in width 4
    // gives "0.00".
    return field.size() > static_cast<std::size_t>(width) ? field.substr(1) : field;
  }
  return Padded(end, width);
}

}  // namespace frame
