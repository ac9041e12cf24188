#include "exchange/plot_file_reader.h"

#include <climits>
#include <utility>

#include "frame/model/model_line_reader.h"

namespace exchange {
namespace {

constexpr int kHighestPen = 15;

class RunCollector {
 public:
  explicit RunCollector(std::vector<PlotRun>& runs) : runs_(runs) {}

  void Start(const stack::Triple& p) {
    nodes_.assign(1, p);
    continued_ = false;
  }
  // A run that reaches the limit is stored and goes on from its last point.
  void Continue(const stack::Triple& p, std::int16_t colour) {
    nodes_.push_back(p);
    if (nodes_.size() < kMaxRunNodes) return;
    Flush(colour);
    Start(p);
    continued_ = true;
  }
  // The continuation of a cut run that got no further point adds nothing.
  void Flush(std::int16_t colour) {
    if (!nodes_.empty() && !(continued_ && nodes_.size() == 1)) runs_.push_back({colour, std::move(nodes_)});
    nodes_.clear();
    continued_ = false;
  }

 private:
  std::vector<PlotRun>& runs_;
  std::vector<stack::Triple> nodes_;
  bool continued_ = false;
};

struct PlotLine {
  stack::Triple point;
  int pen = 0;
};

// Calls take(line) for every data line until it returns false; a refused line throws.
template <class Take>
void ReadLines(frame::LineReader& reader, bool withZ, Take take) {
  reader.Title();
  PlotLine line;
  while (reader.NextDataLine("точка")) {
    reader.Real(line.point.x, 0, 0, "x");
    reader.Real(line.point.y, 0, 0, "y");
    line.point.z = 0;
    if (withZ) reader.Real(line.point.z, 0, 0, "z");
    reader.Int(line.pen, 0, INT_MIN, kHighestPen, "перо");
    if (!take(line)) return;
  }
}

template <class Parse>
bool ReadPlotFile(std::istream& in, const std::string& fileName, std::vector<PlotRun>& runs,
                  base::FileError& error, Parse parse) {
  frame::LineReader reader(in, fileName);
  std::vector<PlotRun> read;
  try {
    parse(reader, read);
  } catch (const base::FileError& failure) {
    error = failure;
    return false;
  }
  runs = std::move(read);
  return true;
}

}  // namespace

// The first data line fixes the file's convention: with a pen number there, pens lift and 0
// draws; with 0 there, 0 lifts and pens draw.
bool ReadUgf(std::istream& in, const std::string& fileName, std::int16_t colour,
             std::vector<PlotRun>& runs, base::FileError& error) {
  return ReadPlotFile(in, fileName, runs, error, [colour](frame::LineReader& reader, std::vector<PlotRun>& read) {
    RunCollector collector(read);
    std::int16_t current = colour;
    bool first = true, penNumbers = false;
    ReadLines(reader, false, [&](const PlotLine& line) {
      if (first) penNumbers = line.pen != 0;
      first = false;
      const bool starts = line.pen < 0 || (line.pen == 0) != penNumbers;
      if (starts) {
        collector.Flush(current);
        if (line.pen < 0) return false;
        collector.Start(line.point);
      } else {
        collector.Continue(line.point, current);
      }
      if (line.pen >= 1) current = static_cast<std::int16_t>(line.pen);
      return true;
    });
    collector.Flush(current);
  });
}

bool ReadGeo(std::istream& in, const std::string& fileName, std::int16_t colour,
             std::vector<PlotRun>& runs, base::FileError& error) {
  return ReadPlotFile(in, fileName, runs, error, [colour](frame::LineReader& reader, std::vector<PlotRun>& read) {
    RunCollector collector(read);
    std::int16_t current = colour;
    ReadLines(reader, true, [&](const PlotLine& line) {
      if (line.pen == 0) {
        collector.Continue(line.point, current);
        return true;
      }
      collector.Flush(current);
      if (line.pen < 0) return false;
      collector.Start(line.point);
      current = static_cast<std::int16_t>(line.pen);
      return true;
    });
    collector.Flush(current);
  });
}

}  // namespace exchange
