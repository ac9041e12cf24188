#pragma once
// One plot point of a pen-plot file: x and y in five characters with two decimals, then the pen.

#include <ostream>

namespace display {

// Throws base::IoError when the stream fails.
void WritePointLine(std::ostream& out, float x, float y, int pen);

}  // namespace display
