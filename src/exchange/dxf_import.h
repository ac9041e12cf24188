#pragma once
// DXF drawings into the object store: the one place where DXF records become drawing objects.
// The file is read whole first, so a malformed one is refused by line with nothing created;
// then each entity becomes points, lines, arcs and polylines in its colour and level, blocks
// placed where they are inserted. A key pressed meanwhile asks whether to stop; what was
// created by then stays.

#include <istream>
#include <span>
#include <string_view>

#include "exchange/dxf_geometry.h"
#include "exchange/dxf_pairs.h"
#include "exchange/dxf_records.h"
#include "objects/object_store.h"

namespace exchange {

// Blocks inside blocks deeper than this are refused, as is a drawing whose blocks would make
// more objects than kMostBlockObjects.
inline constexpr int kDeepestBlock = 16;
inline constexpr long kMostBlockObjects = 10000000;
// Nodes of one polyline object; a longer one goes on in a new object from its last node.
inline constexpr int kMostPolylineNodes = 907;

// ReadDxf, then refuses blocks nested too deep (recursive ones too) or making too many objects.
// Throws base::FileError naming file_name (UTF-8).
DxfDrawing ReadCheckedDxf(std::string_view text, const std::string& fileName);

class DxfImport {
 public:
  // Arcs of polylines get points no farther than `tolerance` from the arc.
  DxfImport(objects::ObjectStore& store, double tolerance);

  // The drawing `text` of the file `name` (UTF-8): objects created, or the refusal shown.
  void Import(std::string_view text, const std::string& name);
  // The objects of a drawing read before; false when the user stopped or the store was full.
  bool Place(const DxfDrawing& drawing);

 private:
  struct Context {
    DxfTransform transform;
    int colour = kDxfOtherColour;  // for BYBLOCK
  };

  bool PlaceEntity(const DxfEntity& e, const Context& context);
  bool PlacePolyline(const DxfEntity& e, const Context& context);
  bool PlaceInsert(const DxfEntity& e, const Context& context);
  bool Point(const Vec3& p);
  bool Line(const Vec3& a, const Vec3& b);
  bool Arc(const Vec3& centre, const Vec3& u, const Vec3& v, double radius, double a0, double a1);
  // The nodes as polylines, or splines through them, of at most kMostPolylineNodes, each going
  // on from the last.
  bool Polyline(const std::vector<Vec3>& nodes, bool spline);
  bool PolylinePiece(std::span<const Vec3> nodes);
  bool Spline(std::span<const Vec3> nodes);
  // A waiting key asks " Прервать ввод (Y/N) ?"; true to go on.
  bool GoOn();

  objects::ObjectStore& store_;
  double tolerance_;
  const DxfDrawing* drawing_ = nullptr;
};

// The File menu's DXF hook: reads the open file and imports it; `name` in code page 866.
void ImportDXF(objects::ObjectStore& store, std::istream& file, std::string_view name);

}  // namespace exchange
