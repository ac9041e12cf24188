#pragma once
// The layout of a drawing object in the paged array: a header of eight cells, then the real
// parameters, the referenced object numbers and the text-line numbers, optionally followed by
// its stored geometry. Integers live in the cells as reals; every packed value stays below 2^24.

#include <cstdint>

namespace objects {

// Kind numbers; 8..10 are named by picking but have no procedures.
enum Kind : std::int16_t {
  kNoKind = 0,
  kPointKind = 1,
  kLineKind = 2,
  kArcKind = 3,
  kPolylineKind = 4,
  kSplineKind = 5,
  kPlaneKind = 6,
  kTextKind = 7,
};
inline constexpr std::int16_t kLastKind = 10;

enum Status : std::int16_t { kDisplayed = 1, kHidden = 2, kDeleted = 3 };

inline constexpr std::int32_t kHeaderCells = 8;
// A record's text-line count shares a cell with P (256 T + P).
inline constexpr std::int16_t kMaxIntParams = 255;
// Cells hold reals: integers, addresses included, stay exact only below 2^24.
inline constexpr std::int32_t kExactCells = 1 << 24;

// Object numbers, references to them and the store's counts live in cells too.
using ObjectNumber = std::int32_t;
inline constexpr ObjectNumber kMaxObjectNumber = kExactCells - 1;

// Cell offsets within a record.
enum HeaderCell : std::int32_t {
  kLengthCell = 0,
  kGeometryCell = 1,
  kAttributeCell = 2,
  kReservedCell = 3,
  kNumberCell = 4,
  kCommandCell = 5,
  kRealCountCell = 6,
  kCountsCell = 7,
};

struct Attributes {
  std::int16_t status = kDisplayed;
  std::int16_t kind = kNoKind;
  std::int16_t colour = 0;
  std::int16_t level = 0;
  friend bool operator==(const Attributes&, const Attributes&) = default;
};

// level + 256 (colour + 64 (kind + 64 status)); each field is kept to its bits.
std::int32_t PackAttributes(const Attributes& a);
Attributes UnpackAttributes(std::int32_t word);

// The unpacked header of the record at `address`.
struct ObjectHeader {
  std::int32_t address = 0;
  std::int32_t next = 0;             // address + record length
  std::int32_t geometryOffset = 0;  // 0: no stored geometry
  Attributes attributes;
  std::int16_t reservedA = 0;  // the reserved pair 10 b + a
  std::int16_t reservedB = 0;
  ObjectNumber number = 0;
  std::int16_t command = 0;       // c of 256 h + c
  std::int16_t commandHigh = 0;  // h
  std::int32_t r = 0;             // real parameters
  std::int16_t p = 0;             // integer parameters
  std::int16_t t = 0;             // text lines

  std::int32_t Reals() const { return address + kHeaderCells; }
  std::int32_t Ints() const { return Reals() + r; }
  std::int32_t Texts() const { return Ints() + p; }
  // The length of the record without stored geometry.
  std::int32_t OwnLength() const { return kHeaderCells + r + p + t; }
  std::int32_t Geometry() const { return geometryOffset ? address + geometryOffset : 0; }
};

}  // namespace objects
