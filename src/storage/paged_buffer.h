#pragma once
// The geometry of the shape being generated or drawn: points (x, y, z), segments (first point,
// kind, colour) and a few text labels. The first 1400 points and 200 segments are held in
// memory, further ones in the scratch files "BUF.TMP" and "BUFN.TMP".

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stack/value_stack.h"
#include "storage/item_file.h"
#include "storage/store_host.h"

namespace storage {

inline constexpr std::int16_t kMemoryPoints = 1400;
inline constexpr std::int16_t kMemorySegments = 200;
// The end marker holds point count + 1 in a 16-bit first-point index.
inline constexpr std::int16_t kMaxShapePoints = 32766;
inline constexpr std::int16_t kMaxShapeSegments = 32766;
inline constexpr int kMaxLabels = 32;
inline constexpr std::size_t kMaxLabelLength = 80;

// Segment kinds: 1 polyline, 2 separate pieces (first point stored negative), 3 shaded
// triangle, 4 shaded quadrilateral.
struct Segment {
  std::int16_t first = 0;
  std::int16_t kind = 0;
  std::int16_t colour = 0;
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct Label {
  std::string text;               // at most 80 characters
  std::array<float, 9> values{};  // placement: P1, P2, P3
  std::int16_t number = 0;        // the font
  int colour = 0;                 // the shape colour when it was added
};

class PagedBuffer {
 public:
  // drawingColour: the graphics layer's current colour, taken when a shape begins. dir: where
  // the scratch files are created. Destruction deletes them.
  PagedBuffer(StoreHost& host, std::function<int()> drawingColour, const std::filesystem::path& dir);

  void BeginShape();
  void StartPolyline();
  void StartPieces();
  void AddPoint(float x, float y, float z);
  // Writes the end marker after the last segment; the segment count stays.
  void EndShape();

  // A label beyond the 32nd is ignored. Longer texts keep their first 80 characters.
  void AddLabel(std::string_view text, const std::array<float, 9>& values, std::int16_t number);
  // Labels 1 .. LabelCount(); nothing for any other number.
  std::optional<Label> GetLabel(int k) const;

  // Point k >= 0. A full shape, a negative number or a failing scratch file throws
  // base::IoError.
  void PutPoint(std::int16_t k, float x, float y, float z);
  // False, leaving point as it was, when point k is not in the buffer.
  bool GetPoint(std::int16_t k, stack::Triple& point);
  // Segment k >= 0; kind and colour are kept as bytes in memory, as 16 bits in the file.
  void PutSegment(std::int16_t k, std::int16_t first, std::int16_t kind, std::int16_t colour);
  bool GetSegment(std::int16_t k, Segment& segment);

  // What "BUF.TMP" and "BUFN.TMP" hold in their caches, to the disk.
  void Flush() {
    pointFile_.Flush();
    segmentFile_.Flush();
  }

  std::int16_t PointCount() const { return points_; }
  std::int16_t SegmentCount() const { return segments_; }
  int LabelCount() const { return labelCount_; }
  int ShapeColour() const { return colour_; }

 private:
  void StartSegment(bool pieces);

  StoreHost& host_;
  std::function<int()> drawingColour_;
  std::vector<float> x_, y_, z_;
  std::vector<std::int16_t> first_;
  std::vector<std::uint8_t> kind_, segmentColour_;
  std::array<Label, kMaxLabels> labels_;
  std::int16_t points_ = 0;
  std::int16_t segments_ = 0;
  int labelCount_ = 0;
  int colour_ = 0;
  ItemFile pointFile_;
  ItemFile segmentFile_;
};

}  // namespace storage
