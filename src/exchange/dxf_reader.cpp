/*
 * Turns DXF text into a DxfDrawing in one pass, looking at a single code and value pair at a time.
 * Reader keeps that pair in pair_, which its methods share: the section and entity methods start
 * on the pair that announces their part and leave the pair that ends it, or the next entity's
 * name, current for the caller. Thanks to this hand-over no pair is ever put back. Running out of
 * pairs between sections ends the reading normally, while running out inside one refuses the file.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "exchange/dxf_pairs.h"
#include "exchange/dxf_records.h"

namespace exchange {
namespace {

constexpr int kClosedFlag = 1;
constexpr int kFitVertex = 8;
constexpr int kFrameVertex = 16;
constexpr int kMeshFlag = 16;
constexpr int k3dFlag = 8;
constexpr int kPolyfaceFlag = 64;
constexpr int kFaceRecord = 128;
constexpr double kFullTurn = 6.283185307179586;

class Reader {
 public:
  explicit Reader(std::string_view text) : pairs_(text) {}

  DxfDrawing Run() {
    while (pairs_.Next(pair_)) {
      // Passes over whatever stands between sections, including the ENDSEC that the previous
      // section left current.
      if (!IsEntity("SECTION")) continue;
      Require("секции");
      if (pair_.code == 2 && pair_.value == "ENTITIES") {
        Require("секции ENTITIES");
        // Entities appends, so a second ENTITIES section adds to the first instead of replacing
        // it.
        Entities(drawing_.entities, "ENDSEC", "секции ENTITIES");
      } else if (pair_.code == 2 && pair_.value == "BLOCKS") {
        Blocks();
      } else {
        while (!IsEntity("ENDSEC")) Require("секции");
      }
    }
    return std::move(drawing_);
  }

 private:
  bool IsEntity(std::string_view name) const { return pair_.code == 0 && pair_.value == name; }

  // Advances where the text may not end yet. The loops of the section and entity methods have no
  // other stop at the end of the text, so they count on RefuseDxf not returning.
  void Require(const std::string& where) {
    if (!pairs_.Next(pair_)) RefuseDxf(pairs_.Line() + 1, "файл кончается внутри " + where);
  }

  // From the current pair to the terminating entity, which stays current.
  void Entities(std::vector<DxfEntity>& into, std::string_view terminator, const std::string& where) {
    // An entity of another type needs no skipping code of its own: its name falls to the last
    // branch, and its pairs, whose codes are not 0, are then stepped over one by one. The SEQEND
    // that Polyline leaves current goes the same way.
    while (!IsEntity(terminator)) {
      if (pair_.code != 0) {
        Require(where);
        continue;
      }
      const std::string_view name = pair_.value;
      if (name == "POINT") into.push_back(Simple(DxfType::kPoint, where));
      else if (name == "LINE") into.push_back(Simple(DxfType::kLine, where));
      else if (name == "CIRCLE") into.push_back(Simple(DxfType::kCircle, where));
      else if (name == "ARC") into.push_back(Simple(DxfType::kArc, where));
      else if (name == "ELLIPSE") into.push_back(Simple(DxfType::kEllipse, where));
      else if (name == "INSERT") into.push_back(Simple(DxfType::kInsert, where));
      else if (name == "LWPOLYLINE") into.push_back(LightPolyline(where));
      else if (name == "POLYLINE") into.push_back(Polyline(where));
      else Require(where);
    }
  }

  void Blocks() {
    Require("секции BLOCKS");
    while (!IsEntity("ENDSEC")) {
      if (!IsEntity("BLOCK")) {
        Require("секции BLOCKS");
        continue;
      }
      std::string name;
      Vec3 base;
      const std::string where = "блока";
      // Stops on the block's first entity, or on ENDBLK when the block is empty; Entities expects
      // exactly that pair to be current.
      for (Require(where); pair_.code != 0; Require(where)) {
        if (pair_.code == 2) name = pair_.value;
        else Coordinate(base, {10, 20, 30});
      }
      // A name defined twice keeps its last definition: the map hands back the old block, whose
      // base is overwritten and whose entities are cleared before the new ones are read.
      DxfBlock& block = drawing_.blocks[name];
      block.base = base;
      block.entities.clear();
      const std::string inside = "блока " + name;
      Entities(block.entities, "ENDBLK", inside);
      // ENDBLK may have pairs of its own. It is itself a code 0, so one step must come before the
      // test, or the loop would stop at once.
      do Require(inside); while (pair_.code != 0);
    }
  }

  // x, y, z of the codes given; true when the pair was one of them.
  bool Coordinate(Vec3& v, std::initializer_list<int> codes) {
    // The list must hold three codes, in the order x, y, z; its length is not checked.
    const int* c = codes.begin();
    if (pair_.code == c[0]) v.x = DxfReal(pair_);
    else if (pair_.code == c[1]) v.y = DxfReal(pair_);
    else if (pair_.code == c[2]) v.z = DxfReal(pair_);
    else return false;
    return true;
  }

  // Colour, layer and normal, which every entity may give.
  bool Common(DxfEntity& e) {
    if (pair_.code == 62) e.colour = static_cast<int>(DxfInteger(pair_));
    else if (pair_.code == 8) e.level = DxfLevel(pair_.value);
    else return Coordinate(e.normal, {210, 220, 230});
    return true;
  }

  // To be called while the entity's type name is still the current pair, because the line number
  // is taken from it.
  DxfEntity Start(DxfType type) {
    DxfEntity e;
    e.type = type;
    e.line = pair_.line;
    e.colour = kDxfByLayer;
    return e;
  }

  // The entity's pairs up to the next code 0, which becomes current.
  DxfEntity Simple(DxfType type, const std::string& where) {
    DxfEntity e = Start(type);
    // An ellipse that gives no codes 41 and 42 is whole, so the full range is set before the pairs
    // that may narrow it.
    if (type == DxfType::kEllipse) e.end = kFullTurn;
    // Built before the first Require, which replaces the type name in pair_.
    const std::string inside = std::string(pair_.value) + " в " + where;
    for (Require(inside); pair_.code != 0; Require(inside)) {
      if (Common(e) || Coordinate(e.p1, {10, 20, 30})) continue;
      switch (type) {
        case DxfType::kLine:
        case DxfType::kEllipse:
          if (Coordinate(e.p2, {11, 21, 31})) continue;
          break;
        // Column and row counts below 1 are raised to 1, so a count of 0 still means one copy.
        case DxfType::kInsert:
          if (pair_.code == 2) e.block = pair_.value;
          else if (Coordinate(e.scale, {41, 42, 43})) continue;
          else if (pair_.code == 50) e.rotation = DxfReal(pair_);
          else if (pair_.code == 70) e.columns = std::max(1L, DxfInteger(pair_));
          else if (pair_.code == 71) e.rows = std::max(1L, DxfInteger(pair_));
          else if (pair_.code == 44) e.columnSpacing = DxfReal(pair_);
          else if (pair_.code == 45) e.rowSpacing = DxfReal(pair_);
          // Continues the for loop, not only the switch, so the codes of an INSERT never reach the
          // radius and angle tests below.
          continue;
        default:
          break;
      }
      if (pair_.code == 40 && type != DxfType::kPoint && type != DxfType::kLine) e.radius = DxfReal(pair_);
      else if (type == DxfType::kArc && pair_.code == 50) e.start = DxfReal(pair_);
      else if (type == DxfType::kArc && pair_.code == 51) e.end = DxfReal(pair_);
      else if (type == DxfType::kEllipse && pair_.code == 41) e.start = DxfReal(pair_);
      else if (type == DxfType::kEllipse && pair_.code == 42) e.end = DxfReal(pair_);
    }
    e.planar = type == DxfType::kCircle || type == DxfType::kArc || type == DxfType::kInsert;
    return e;
  }

  DxfEntity LightPolyline(const std::string& where) {
    DxfEntity e = Start(DxfType::kPolyline);
    e.planar = true;
    std::vector<DxfNode> nodes;
    double elevation = 0;
    long flags = 0;
    const std::string inside = "LWPOLYLINE в " + where;
    for (Require(inside); pair_.code != 0; Require(inside)) {
      if (Common(e)) continue;
      // Code 10 opens a node, and 20 and 42 complete the last one, so both are ignored before the
      // first 10. The pairs 10=1, 20=2, 42=1, 10=5, 20=2 give (1,2) with bulge 1 and (5,2) with
      // bulge 0.
      if (pair_.code == 10) nodes.push_back({{DxfReal(pair_), 0, 0}, 0});
      else if (pair_.code == 20 && !nodes.empty()) nodes.back().p.y = DxfReal(pair_);
      else if (pair_.code == 42 && !nodes.empty()) nodes.back().bulge = DxfReal(pair_);
      else if (pair_.code == 38) elevation = DxfReal(pair_);
      else if (pair_.code == 70) flags = DxfInteger(pair_);
    }
    // Done after the loop, so that code 38 counts wherever it stands among the pairs.
    for (DxfNode& n : nodes) n.p.z = elevation;
    e.closed = (flags & kClosedFlag) != 0;
    e.pieces.push_back(std::move(nodes));
    return e;
  }

  DxfEntity Polyline(const std::string& where) {
    DxfEntity e = Start(DxfType::kPolyline);
    long flags = 0, nCount = 0;
    const std::string inside = "POLYLINE в " + where;
    for (Require(inside); pair_.code != 0; Require(inside)) {
      if (Common(e) || Coordinate(e.p1, {10, 20, 30})) continue;
      if (pair_.code == 70) flags = DxfInteger(pair_);
      else if (pair_.code == 72) nCount = DxfInteger(pair_);
    }
    // Flags 9 (8+1) give a closed polyline that is not planar. Flags 17 (16+1) give a mesh, which
    // is neither: its pieces are separate rows, and the closed bit must not close each of them.
    e.planar = (flags & (k3dFlag | kMeshFlag | kPolyfaceFlag)) == 0;
    e.closed = (flags & kClosedFlag) != 0 && (flags & kMeshFlag) == 0;
    std::vector<DxfNode> nodes;
    while (IsEntity("VERTEX")) {
      DxfNode node;
      long vertexFlags = 0;
      const std::string inVertex = "VERTEX в " + inside;
      for (Require(inVertex); pair_.code != 0; Require(inVertex)) {
        if (Coordinate(node.p, {10, 20, 30})) continue;
        if (pair_.code == 70) vertexFlags = DxfInteger(pair_);
        else if (pair_.code == 42) node.bulge = DxfReal(pair_);
      }
      // Frame points of a spline and the faces of a polyface mesh are no nodes.
      if (vertexFlags & (kFrameVertex | kFaceRecord)) continue;
      if (vertexFlags & kFitVertex) e.spline = true;
      // A planar polyline has one height for all nodes, the z of its own point p1, whatever the
      // vertex says.
      if (e.planar) node.p.z = e.p1.z;
      nodes.push_back(node);
      // Cuts the nodes into rows of nCount: with 3, six vertices give two pieces of three. The
      // clear makes the moved-from vector surely empty for the next row.
      if (nCount >= 1 && static_cast<long>(nodes.size()) == nCount) {
        e.pieces.push_back(std::move(nodes));
        nodes.clear();
      }
    }
    // Two or more nodes left over form a last piece, and a single one after complete rows is
    // dropped. A polyline without nodes still gets one empty piece, so pieces is never empty.
    if (nodes.size() >= 2 || e.pieces.empty()) e.pieces.push_back(std::move(nodes));
    return e;
  }

  DxfPairs pairs_;
  DxfPair pair_;
  DxfDrawing drawing_;
};

}  // namespace

// Outer spaces are ignored, but the rest must be digits to its end: " 12 " gives 12, while "12A",
// "256", "-1" and a number too large for int give 0.
int DxfLevel(std::string_view layer) {
  while (!layer.empty() && layer.front() == ' ') layer.remove_prefix(1);
  while (!layer.empty() && layer.back() == ' ') layer.remove_suffix(1);
  int level = 0;
  const auto [end, ec] = std::from_chars(layer.data(), layer.data() + layer.size(), level);
  if (layer.empty() || ec != std::errc() || end != layer.data() + layer.size() || level < 0 || level > 255) return 0;
  return level;
}

// The range is tested on the long before the cast, so a huge number cannot wrap into 1..15.
int DxfColour(long colour) { return colour >= 1 && colour <= 15 ? static_cast<int>(colour) : kDxfOtherColour; }

DxfDrawing ReadDxf(std::string_view text) { return Reader(text).Run(); }

}  // namespace exchange
