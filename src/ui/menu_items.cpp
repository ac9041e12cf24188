/*
 * Holds the menu texts, cut to a fixed length, and composes items that end in a number. Both
 * setters drop an index out of range, and Get answers one with an empty string.
 */
#include "ui/menu_items.h"

#include <algorithm>
#include <cmath>

#include "base/fixed_width.h"

namespace ui {
namespace {

bool InRange(int index) { return index >= 0 && index <= MenuItems::kMaxItems; }

std::string FormatValue(double value, int width, int decimals) {
  if (decimals > 0) return text::FormatReal(value, width, decimals);
  return text::FormatInt(std::lround(value), width);
}

}  // namespace

void MenuItems::Set(int index, std::string_view text) {
  if (InRange(index)) items_[static_cast<std::size_t>(index)] = text.substr(0, kMaxLength);
}

void MenuItems::SetWithValue(int index, std::string_view text, double value, int width,
                             int decimals, int itemLength) {
  if (!InRange(index)) return;
  std::string item(text.substr(0, kMaxLength));
  if (width > 0) {
    const std::string number = FormatValue(value, width, decimals);
    // A number that fills its field still keeps a blank from its text.
    const int least = number.front() == ' ' || item.empty() ? 0 : 1;
    // "Scale" with "  12" and itemLength 12 gets 12 - 9 = 3 blanks. If text and number are already
    // too long, the gap falls back to least.
    const int gap = std::max(least, itemLength - static_cast<int>(item.size() + number.size()));
    if (gap > 0) item.append(static_cast<std::size_t>(gap), ' ');
    item += number;
  }
  items_[static_cast<std::size_t>(index)] = item.substr(0, kMaxLength);
}

const std::string& MenuItems::Get(int index) const {
  // Static, so the reference returned for a bad index stays valid after the call.
  static const std::string kNone;
  return InRange(index) ? items_[static_cast<std::size_t>(index)] : kNone;
}

}  // namespace ui
