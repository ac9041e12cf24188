#pragma once
// The title and the nine items of the numbered menu; they persist from one menu to the next.

#include <array>
#include <string>
#include <string_view>

namespace ui {

class MenuItems {
 public:
  static constexpr int kMaxItems = 9;
  static constexpr std::size_t kMaxLength = 50;

  // Entry 0 is the title, 1..9 the items; other indices are ignored.
  void Set(int index, std::string_view text);

  // The text, then the value right-aligned (w:d, or rounded to an integer when d <= 0) so that
  // the item is item_length characters long; a width of 0 or less appends nothing.
  void SetWithValue(int index, std::string_view text, double value, int width, int decimals,
                    int itemLength);

  // An empty string for indices outside 0..9.
  const std::string& Get(int index) const;

 private:
  std::array<std::string, kMaxItems + 1> items_;
};

}  // namespace ui
