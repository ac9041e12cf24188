#pragma once
// Reading back the pen-plot file (".UGF": x, y, pen) and the coordinate file (".GEO": x, y, z,
// pen) that the writers produce. Each run of points drawn with one pen becomes one drawing
// object: a point, a line or a polyline. The file is read whole before anything is stored.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "stack/value_stack.h"

namespace exchange {

// A run is cut here and goes on in a new object from the same point.
inline constexpr std::size_t kMaxRunNodes = 910;

// One object to be: its nodes in path order and the colour of its pen.
struct PlotRun {
  std::int16_t colour = 0;
  std::vector<stack::Triple> nodes;
  friend bool operator==(const PlotRun&, const PlotRun&) = default;
};

// Line 1 is a header; every further line holds its numbers, and whatever follows them on the
// line is ignored; blank lines are passed over. A pen above 15, a missing or malformed number,
// or a number that is not finite refuses the file by line. A negative pen ends the data; a run
// still open at the end of the file is kept. `colour` is the colour of runs before the first
// pen number. False with the error when the file is refused.
bool ReadUgf(std::istream& in, const std::string& fileName, std::int16_t colour,
             std::vector<PlotRun>& runs, base::FileError& error);
bool ReadGeo(std::istream& in, const std::string& fileName, std::int16_t colour,
             std::vector<PlotRun>& runs, base::FileError& error);

}  // namespace exchange
