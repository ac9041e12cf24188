#pragma once
// Text whose bytes are known to be code page 866, told apart by its type from the UTF-8 of the
// terminal and the file names: the message rows take only this, so UTF-8 cannot reach them
// unconverted. The "..."_cp literal makes one; other bytes only through the explicit
// constructor, at the place that knows their code page.

#include <string_view>

namespace text {

class Cp866View {
 public:
  constexpr Cp866View() = default;
  constexpr explicit Cp866View(std::string_view bytes) : bytes_(bytes) {}

  constexpr std::string_view bytes() const { return bytes_; }
  // Everything that only moves bytes (fields, menus, the stroke font) takes it as it is.
  constexpr operator std::string_view() const { return bytes_; }

  friend constexpr bool operator==(Cp866View a, Cp866View b) { return a.bytes_ == b.bytes_; }
  friend constexpr bool operator==(Cp866View a, std::string_view b) { return a.bytes_ == b; }

 private:
  std::string_view bytes_;
};

}  // namespace text
