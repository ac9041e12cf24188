#pragma once
// A message too long for its row, laid out on the message rows below it: broken at spaces, and a
// long file name in it cut in the middle, so that the reason after it still fits.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The path shortened to `most` characters, its start and its end kept around "...".
std::string ShortenedInMiddle(std::string_view path, std::size_t most);

// The lines of at most `columns` characters that show `text`. A text that fits is one line as
// it is; in a longer one each word naming a path (holding a '/' or '\') longer than half a row is
// shortened first. A word longer than a row is broken where the row ends.
std::vector<std::string> MessageLines(std::string_view text, std::size_t columns);

}  // namespace ui
