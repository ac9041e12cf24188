#pragma once
// A DXF drawing as plain records: the entities of the ENTITIES section and the block
// definitions they insert, with every value the import uses and DXF's defaults for what an
// entity leaves out. Nothing here knows the object store.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/view/view_math.h"

namespace exchange {

using display::Vec3;

inline constexpr Vec3 kDxfUp{0, 0, 1};
// Colours BYBLOCK and BYLAYER, and what any colour outside the palette's 1..15 draws in.
inline constexpr int kDxfByBlock = 0;
inline constexpr int kDxfByLayer = 256;
inline constexpr int kDxfOtherColour = 10;

// A polyline's node; a bulge b != 0 makes the way to the next node an arc turning through
// 4 atan(b), anticlockwise when positive.
struct DxfNode {
  Vec3 p;
  double bulge = 0;
};

enum class DxfType { kPoint, kLine, kCircle, kArc, kEllipse, kPolyline, kInsert };

struct DxfEntity {
  DxfType type = DxfType::kPoint;
  long line = 0;              // where its type name stands
  int colour = kDxfByLayer;   // as the file gives it (0: the inserting block's)
  int level = 0;              // already 0..255
  Vec3 p1, p2;                // 10/20/30, 11/21/31
  Vec3 normal = kDxfUp;       // 210/220/230
  double radius = 0;          // 40: radius, or the ellipse's axis ratio
  double start = 0, end = 0;  // 50/51 degrees (arc), 41/42 radians (ellipse)
  // Polyline pieces in their order: a mesh gives one a row, a plain polyline one. Nodes are in
  // the entity's own coordinates (see `planar`).
  std::vector<std::vector<DxfNode>> pieces;
  bool closed = false;  // the last node runs back to the first (with its bulge)
  bool planar = false;  // the nodes are in the coordinates of the plane `normal` (2-D polylines)
  bool spline = false;  // fitted by a spline: the nodes are its fit points
  // INSERT: the block, its scale and rotation (degrees) about the insertion point p1.
  std::string block;
  Vec3 scale{1, 1, 1};
  double rotation = 0;
  // MINSERT: columns x rows copies, spaced along the turned axes.
  long columns = 1, rows = 1;
  double columnSpacing = 0, rowSpacing = 0;
};

struct DxfBlock {
  Vec3 base;
  std::vector<DxfEntity> entities;
};

struct DxfDrawing {
  std::vector<DxfEntity> entities;
  std::map<std::string, DxfBlock, std::less<>> blocks;
};

// The BLOCKS and ENTITIES sections of the text; entity types other than POINT, LINE, CIRCLE,
// ARC, ELLIPSE, POLYLINE (with its VERTEX and SEQEND), LWPOLYLINE and INSERT are skipped, as
// are the other sections. A file without an ENTITIES section has no entities. Refuses (RefuseDxf)
// for a file that breaks off inside a section or an entity, a code line that is no integer, or
// a used value that is no finite number.
DxfDrawing ReadDxf(std::string_view text);

// The level of a layer name: a whole number 0..255, otherwise 0.
int DxfLevel(std::string_view layer);
// The palette colour of a DXF colour number: itself when 1..15, otherwise 10 (BYBLOCK is
// resolved before).
int DxfColour(long colour);

}  // namespace exchange
