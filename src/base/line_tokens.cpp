/*
 * Splits a stream into lines and marks the blank characters in a table indexed by byte value.
 */
#include "base/line_tokens.h"

namespace base {

LineTokens::LineTokens(std::istream& in, std::string_view blanks, int lines) : in_(in), number_(lines) {
  for (const char c : blanks) blank_[static_cast<unsigned char>(c)] = true;
}

bool LineTokens::NextLine() {
  if (!std::getline(in_, line_)) return false;
  // getline drops only the LF, so the CR of a CR LF pair is removed here.
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  ++number_;
  position_ = 0;
  return true;
}

bool LineTokens::HasText() const {
  for (const char c : line_)
    if (!IsBlank(c)) return true;
  return false;
}

}  // namespace base
