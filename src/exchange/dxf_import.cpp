/*
 * Checks a DXF drawing and then turns its entities into objects in the store. ReadCheckedDxf reads
 * the text and has BlockCensus measure the nesting and the number of objects before Place creates
 * the first one. Place hands entities to PlaceEntity, which sets colour and level and calls the
 * maker for the type; an insert calls PlaceEntity again for the block's contents with a combined
 * transform. A false from a maker or from GoOn travels up through these calls and ends the import.
 */
#include "exchange/dxf_import.h"

#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <set>

#include "base/code_page.h"
#include "base/file_error_report.h"
#include "base/fixed_width.h"
#include "base/message_host.h"
#include "exchange/dxf_pairs.h"
#include "objects/kinds.h"
#include "objects/spline_tangents.h"

namespace exchange {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The store's colour and level as they were before the import, whatever ends it.
class KeepColourAndLevel {
 public:
  explicit KeepColourAndLevel(ui::TextScreen& screen)
      : screen_(screen), colour_(screen.DrawingColour()), level_(screen.Level()) {}
  ~KeepColourAndLevel() {
    screen_.SetDrawingColour(colour_);
    screen_.SetLevel(level_);
  }
  KeepColourAndLevel(const KeepColourAndLevel&) = delete;
  KeepColourAndLevel& operator=(const KeepColourAndLevel&) = delete;

 private:
  ui::TextScreen& screen_;
  std::int16_t colour_, level_;
};

void Push(stack::ValueStack& values, const Vec3& p) {
  values.Push3(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

// How deep a block's inserts go and how many objects it makes, each block reckoned once.
class BlockCensus {
 public:
  explicit BlockCensus(const DxfDrawing& drawing) : drawing_(drawing) {}

  struct Count {
    int depth = 0;
    long objects = 0;
  };

  // Depth is 0 for a list that inserts no known block, and otherwise one more than that of the
  // deepest block inserted.
  Count Of(const std::vector<DxfEntity>& entities) {
    Count total;
    for (const DxfEntity& e : entities) {
      // Counting stops at one above the limit, which is enough to tell that there are too many and
      // cannot overflow.
      total.objects = std::min(total.objects + 1, kMostBlockObjects + 1);
      if (e.type != DxfType::kInsert) continue;
      const auto found = drawing_.blocks.find(e.block);
      if (found == drawing_.blocks.end()) continue;
      const Count inner = OfBlock(found->first, found->second, e.line);
      total.depth = std::max(total.depth, inner.depth + 1);
      // Saturating: columns and rows may each be as large as a file can say; a copy of an empty
      // block costs its placing all the same.
      const double copies = static_cast<double>(e.columns) * static_cast<double>(e.rows);
      // A block of 3 objects inserted in 2 columns and 5 rows adds 10 * (3 + 1) = 40 to the 1
      // already counted for the insert.
      const double objects = static_cast<double>(total.objects) + copies * static_cast<double>(inner.objects + 1);
      total.objects = static_cast<long>(std::min(objects, static_cast<double>(kMostBlockObjects + 1)));
    }
    return total;
  }

 private:
  Count OfBlock(const std::string& name, const DxfBlock& block, long line) {
    if (const auto known = counted_.find(name); known != counted_.end()) return known->second;
    // open_ holds the blocks whose counting has begun but not ended, so meeting a name there again
    // means that the block contains itself. Finished blocks were answered from counted_ above.
    if (!open_.insert(name).second) RefuseDxf(line, "блок " + name + " вставляет сам себя");
    const Count c = Of(block.entities);
    // A block may have a depth of 15 at most, so the drawing that inserts it reaches 16.
    if (c.depth >= kDeepestBlock)
      RefuseDxf(line, "блоки вложены глубже " + std::to_string(kDeepestBlock));
    open_.erase(name);
    counted_[name] = c;
    return c;
  }

  const DxfDrawing& drawing_;
  std::map<std::string, Count> counted_;
  std::set<std::string> open_;
};

}  // namespace

DxfImport::DxfImport(objects::ObjectStore& store, double tolerance) : store_(store), tolerance_(tolerance) {}

DxfDrawing ReadCheckedDxf(std::string_view text, const std::string& fileName) {
  try {
    DxfDrawing drawing = ReadDxf(text);
    const BlockCensus::Count c = BlockCensus(drawing).Of(drawing.entities);
    if (c.objects > kMostBlockObjects)
      RefuseDxf(0, "блоки дают больше " + std::to_string(kMostBlockObjects) + " объектов");
    return drawing;
  } catch (const base::FileError& e) {
    // The errors are raised without a file name; this one keeps the line and the expectation and
    // adds the name.
    throw base::FileError(fileName, e.line(), e.expected());
  }
}

void DxfImport::Import(std::string_view text, const std::string& name) {
  DxfDrawing drawing;
  try {
    drawing = ReadCheckedDxf(text, name);
  } catch (const base::FileError& e) {
    base::ReportFileError(store_.Screen(), e);
    return;
  }
  Place(drawing);
}

// PlaceInsert follows nested blocks without a depth check of its own, so the drawing must have
// passed ReadCheckedDxf: a block inserting itself would recurse without end.
bool DxfImport::Place(const DxfDrawing& drawing) {
  const KeepColourAndLevel keep(store_.Screen());
  // PlaceInsert looks blocks up through this pointer, so the caller's drawing must live until
  // Place returns.
  drawing_ = &drawing;
  for (const DxfEntity& e : drawing.entities)
    if (!PlaceEntity(e, {}) || !GoOn()) return false;
  return true;
}

bool DxfImport::GoOn() {
  display::GraphicsDevice& device = store_.Screen().Device();
  if (!device.KeyWaiting()) return true;
  // A 0 announces a key that comes as two codes. The second is read too, or it would be left
  // waiting as the answer to the question.
  if (device.ReadKey() == 0) device.ReadKey();
  return !store_.Screen().AskYes(" Прервать ввод (Y/N) ?"_cp);
}

bool DxfImport::PlaceEntity(const DxfEntity& e, const Context& context) {
  // A BYBLOCK entity takes the colour of the insert around it; outside blocks the default Context
  // supplies kDxfOtherColour.
  const int colour = e.colour == kDxfByBlock ? context.colour : DxfColour(e.colour);
  store_.Screen().SetDrawingColour(static_cast<std::int16_t>(colour));
  store_.Screen().SetLevel(static_cast<std::int16_t>(e.level));
  const DxfTransform& t = context.transform;
  // Planar entities give their points in the plane of their normal, so they go to world axes first
  // and through the enclosing inserts after that.
  const DxfTransform plane = e.planar ? t.After(PlaneToWorld(e.normal)) : t;
  switch (e.type) {
    case DxfType::kPoint:
      return Point(t.Apply(e.p1));
    case DxfType::kLine:
      return Line(t.Apply(e.p1), t.Apply(e.p2));
    case DxfType::kCircle:
    case DxfType::kArc: {
      double a0 = 0, a1 = 2 * std::numbers::pi;
      if (e.type == DxfType::kArc) {
        // An arc from 350 to 10 degrees ends at 370, so it runs 20 degrees through zero and not
        // 340 backwards.
        const double end = e.end < e.start ? e.end + 360 : e.end;
        a0 = e.start * kRadiansPerDegree;
        a1 = end * kRadiansPerDegree;
      }
      const Vec3 centre = plane.Apply(e.p1);
      // The axes are passed with the length the transform gives them, so an insert's scale reaches
      // the arc although the radius stays as read.
      return Arc(centre, plane.ApplyLinear({1, 0, 0}), plane.ApplyLinear({0, 1, 0}), e.radius, a0, a1) &&
             Point(centre);
    }
    case DxfType::kEllipse: {
      std::vector<Vec3> nodes = EllipseNodes(e);
      // EllipseNodes has already used the normal, so t is applied here and not plane.
      for (Vec3& n : nodes) n = t.Apply(n);
      return Polyline(nodes, false) && Point(t.Apply(e.p1));
    }
    case DxfType::kPolyline:
      return PlacePolyline(e, {plane, colour});
    case DxfType::kInsert:
      // InsertTransform brings in the insert's normal itself; passing plane would apply it twice.
      return PlaceInsert(e, {t, colour});
  }
  return true;
}

bool DxfImport::PlacePolyline(const DxfEntity& e, const Context& context) {
  std::vector<Vec3> nodes;
  for (const std::vector<DxfNode>& piece : e.pieces) {
    if (piece.size() < 2) continue;
    // A spline runs through its fit points; bulges belong to straight polylines.
    const auto way = [&](const DxfNode& from, const DxfNode& to) {
      // The bulge is taken from the node a segment starts at, so the closing segment uses that of
      // the last node.
      AppendBulge(from.p, to.p, e.spline ? 0 : from.bulge, tolerance_, nodes);
    };
    nodes.clear();
    nodes.push_back(piece.front().p);
    for (std::size_t i = 1; i < piece.size(); ++i) way(piece[i - 1], piece[i]);
    if (e.closed) way(piece.back(), piece.front());
    // Bulges are defined in the entity's own plane, so the arcs are divided before the transform.
    // The tolerance therefore holds before any insert scale.
    for (Vec3& n : nodes) n = context.transform.Apply(n);
    if (!Polyline(nodes, e.spline)) return false;
  }
  return true;
}

bool DxfImport::PlaceInsert(const DxfEntity& e, const Context& context) {
  const auto found = drawing_->blocks.find(e.block);
  // An insert of an unknown block places nothing and the import goes on; the census skips it
  // likewise.
  if (found == drawing_->blocks.end()) return true;
  const double c = std::cos(e.rotation * kRadiansPerDegree), s = std::sin(e.rotation * kRadiansPerDegree);
  for (long row = 0; row < e.rows; ++row)
    for (long column = 0; column < e.columns; ++column) {
      DxfEntity copy = e;
      const double dx = static_cast<double>(column) * e.columnSpacing, dy = static_cast<double>(row) * e.rowSpacing;
      // The spacing turns with the insert but is not scaled: at 90 degrees and a column spacing of
      // 10, column 1 moves by (0, 10).
      copy.p1.x += c * dx - s * dy;
      copy.p1.y += s * dx + c * dy;
      const Context inner{context.transform.After(InsertTransform(copy, found->second.base)), context.colour};
      for (const DxfEntity& child : found->second.entities)
        if (!PlaceEntity(child, inner) || !GoOn()) return false;
    }
  return true;
}

bool DxfImport::Point(const Vec3& p) {
  Push(store_.Values(), p);
  if (!objects::NewPoint(store_)) return false;
  store_.CommitObject(objects::kPointKind);
  return true;
}

bool DxfImport::Line(const Vec3& a, const Vec3& b) {
  Push(store_.Values(), a);
  Push(store_.Values(), b);
  if (!objects::NewLine(store_)) return false;
  store_.CommitObject(objects::kLineKind);
  return true;
}

bool DxfImport::Arc(const Vec3& centre, const Vec3& u, const Vec3& v, double radius, double a0,
                    double a1) {
  stack::ValueStack& values = store_.Values();
  Push(values, centre);
  Push(values, u);
  Push(values, v);
  // With these the stack has received twelve values: centre, u, v, then the radius and the two
  // angles in radians.
  Push(values, {radius, a0, a1});
  objects::ArcPointCount(values, static_cast<float>(tolerance_), nullptr);
  if (!objects::NewArc(store_)) return false;
  store_.CommitObject(objects::kArcKind);
  return true;
}

bool DxfImport::Polyline(const std::vector<Vec3>& nodes, bool spline) {
  // Stepping one less than the limit makes neighbouring pieces share a node: 1000 nodes give
  // pieces of 907 and 94, both holding node 906. The condition keeps a single leftover node from
  // becoming a piece.
  for (std::size_t first = 0; first + 1 < nodes.size(); first += kMostPolylineNodes - 1) {
    const std::span<const Vec3> piece(nodes.data() + first,
                                           std::min(nodes.size(), first + kMostPolylineNodes) - first);
    if (!(spline ? Spline(piece) : PolylinePiece(piece))) return false;
  }
  return true;
}

bool DxfImport::PolylinePiece(std::span<const Vec3> nodes) {
  std::vector<float> x, y, z;
  for (const Vec3& n : nodes) {
    x.push_back(static_cast<float>(n.x));
    y.push_back(static_cast<float>(n.y));
    z.push_back(static_cast<float>(n.z));
  }
  // Polyline hands over at most kMostPolylineNodes nodes, so the count fits in 16 bits.
  if (!objects::NewPolyline(store_, static_cast<std::int16_t>(x.size()), x, y, z)) return false;
  store_.CommitObject(objects::kPolylineKind);
  return true;
}

bool DxfImport::Spline(std::span<const Vec3> nodes) {
  objects::SplineCurve curve;
  for (const Vec3& n : nodes)
    curve.nodes.push_back({static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)});
  // Sized before the call so that there is one entry for each node.
  curve.seconds.resize(curve.nodes.size());
  objects::SplineTangents(curve.nodes, false, false, curve.seconds);
  if (!objects::NewSpline(store_, curve)) return false;
  store_.CommitObject(objects::kSplineKind);
  return true;
}

void ImportDXF(objects::ObjectStore& store, std::istream& file, std::string_view name) {
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The name was typed on the screen, in code page 866.
  DxfImport(store, objects::kStartTolerance).Import(text, text::Cp866ToUtf8(name));
}

}  // namespace exchange
