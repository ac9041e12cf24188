/*
 * Collects one shape's points, segments and labels, the low numbers in vectors and the higher ones
 * in two scratch files opened on first need. BeginShape has to come first, as it resets the counts
 * and fixes the colour that segments and labels take. Each segment records the number of its first
 * point, and EndShape closes the list with a marker. The adding methods number their entries from
 * 1 and store them through PutPoint and PutSegment, which leave the counts alone.
 */
#include "storage/paged_buffer.h"

#include <string>

#include "base/code_page.h"
#include "base/io_error.h"

namespace storage {
namespace {

// Numbers index the vectors after a cast to an unsigned type, where a negative one would become
// huge.
void CheckNumber(const char* place, std::int16_t k) {
  if (k < 0) throw base::IoError(place, 0, std::string(place) + ": отрицательный номер " + std::to_string(k));
}

[[noreturn]] void ShapeFull(const char* place, const char* what) {
  throw base::IoError(place, 0, std::string(place) + ": больше 32766 " + what + " в одной фигуре");
}

}  // namespace

// The vectors have one element more than their limit because numbers are used as indices directly,
// 0 included.
PagedBuffer::PagedBuffer(StoreHost& host, std::function<int()> drawingColour,
                         const std::filesystem::path& dir)
    : host_(host),
      drawingColour_(std::move(drawingColour)),
      x_(kMemoryPoints + 1),
      y_(kMemoryPoints + 1),
      z_(kMemoryPoints + 1),
      first_(kMemorySegments + 1),
      kind_(kMemorySegments + 1),
      segmentColour_(kMemorySegments + 1),
      pointFile_(dir, "BUF.TMP", sizeof(float)),
      segmentFile_(dir, "BUFN.TMP", sizeof(std::int16_t)) {}

// Only the counts are reset: old points and segments stay until overwritten, and open scratch
// files stay open.
void PagedBuffer::BeginShape() {
  points_ = 0;
  segments_ = 0;
  labelCount_ = 0;
  colour_ = drawingColour_();
}

void PagedBuffer::StartSegment(bool pieces) {
  if (segments_ >= kMaxShapeSegments) ShapeFull("BUF_PUTNA", "отрезков");
  // The segment begins at the next point to be added. After 4 points a polyline stores 5 with kind
  // 1, separate pieces store -5 with kind 2.
  const auto first = static_cast<std::int16_t>(points_ + 1);
  PutSegment(static_cast<std::int16_t>(segments_ + 1), pieces ? static_cast<std::int16_t>(-first) : first,
            pieces ? 2 : 1, static_cast<std::int16_t>(colour_));
  ++segments_;
}

void PagedBuffer::StartPolyline() { StartSegment(false); }

void PagedBuffer::StartPieces() { StartSegment(true); }

void PagedBuffer::AddPoint(float x, float y, float z) {
  if (points_ >= kMaxShapePoints) ShapeFull("BUF_PUT", "точек");
  PutPoint(static_cast<std::int16_t>(points_ + 1), x, y, z);
  // Counted only once stored, so a PutPoint that throws leaves the count as it was.
  ++points_;
}

// The marker makes the last segment's length a difference like the others: polylines of 4 and 3
// points start at 1 and 5, and the marker holds 8. It is not counted, so a shape of 200 segments
// puts its marker, number 201, into the segment file.
void PagedBuffer::EndShape() {
  Segment last;
  GetSegment(segments_, last);
  PutSegment(static_cast<std::int16_t>(segments_ + 1), static_cast<std::int16_t>(points_ + 1), last.kind,
            last.colour);
}

void PagedBuffer::AddLabel(std::string_view text, const std::array<float, 9>& values, std::int16_t number) {
  if (labelCount_ >= kMaxLabels) return;
  labels_[static_cast<std::size_t>(labelCount_)] = {std::string(text.substr(0, kMaxLabelLength)), values,
                                                    number, colour_};
  ++labelCount_;
}

std::optional<Label> PagedBuffer::GetLabel(int k) const {
  if (k < 1 || k > labelCount_) return std::nullopt;
  return labels_[static_cast<std::size_t>(k - 1)];
}

void PagedBuffer::PutPoint(std::int16_t k, float x, float y, float z) {
  CheckNumber("BUF_PUT", k);
  if (k <= kMemoryPoints) {
    const auto i = static_cast<std::size_t>(k);
    x_[i] = x;
    y_[i] = y;
    z_[i] = z;
    return;
  }
  if (!pointFile_.IsOpen()) CreateWithNotice(pointFile_, host_, "BUF_PUT-Открытие файла"_cp);
  const float xyz[3] = {x, y, z};
  // Three items a point: point 1401 takes items 4 to 6. The arithmetic is done in int, so 3 * k
  // does not overflow 16 bits.
  pointFile_.Write(3 * (k - kMemoryPoints) + 1, 3, xyz);
}

bool PagedBuffer::GetPoint(std::int16_t k, stack::Triple& point) {
  CheckNumber("BUF_GET", k);
  // PointCount() is not consulted: a number above it yields whatever that place holds, zeros or an
  // earlier shape's point.
  if (k <= kMemoryPoints) {
    const auto i = static_cast<std::size_t>(k);
    point = {x_[i], y_[i], z_[i]};
    return true;
  }
  if (!pointFile_.IsOpen()) {
    host_.ShowMessage(0, "BUF_GET-Файл не открыт"_cp);
    return false;
  }
  float xyz[3];
  if (!pointFile_.Read(3 * (k - kMemoryPoints) + 1, 3, xyz)) return false;
  point = {xyz[0], xyz[1], xyz[2]};
  return true;
}

void PagedBuffer::PutSegment(std::int16_t k, std::int16_t first, std::int16_t kind, std::int16_t colour) {
  CheckNumber("BUF_PUTNA", k);
  if (k <= kMemorySegments) {
    const auto i = static_cast<std::size_t>(k);
    first_[i] = first;
    // The cast keeps the low 8 bits: colour 300 comes back as 44 from segment 200, but as 300 from
    // segment 201.
    kind_[i] = static_cast<std::uint8_t>(kind);
    segmentColour_[i] = static_cast<std::uint8_t>(colour);
    return;
  }
  if (!segmentFile_.IsOpen())
    CreateWithNotice(segmentFile_, host_, "BUF_PUTNA-Открытие файла"_cp);
  const std::int16_t items[3] = {first, kind, colour};
  // Segment 201 takes items 3 to 5, without the extra 1 of the point file; GetSegment must use the
  // same formula.
  segmentFile_.Write(3 * (k - kMemorySegments), 3, items);
}

bool PagedBuffer::GetSegment(std::int16_t k, Segment& segment) {
  CheckNumber("BUF_GETNA", k);
  if (k <= kMemorySegments) {
    const auto i = static_cast<std::size_t>(k);
    segment = {first_[i], kind_[i], segmentColour_[i]};
    return true;
  }
  if (!segmentFile_.IsOpen()) {
    host_.ShowMessage(0, "BUF_GETNA-Файл не открыт"_cp);
    host_.Pause(500);
    return false;
  }
  std::int16_t items[3];
  if (!segmentFile_.Read(3 * (k - kMemorySegments), 3, items)) return false;
  segment = {items[0], items[1], items[2]};
  return true;
}

}  // namespace storage
