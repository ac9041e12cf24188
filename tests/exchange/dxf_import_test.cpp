// DXF drawings into the object store: every entity read, its colour and level, polylines cut
// without losing a segment, bulges as arcs, blocks placed, refusals that create nothing, and
// the question on a waiting key.

#include "exchange/dxf_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/code_page.h"
#include "dxf_text.h"
#include "objects/spline_record.h"
#include "platform/program_end.h"
#include "store_fixture.h"
#include "text_area.h"

namespace exchange {
namespace {

using objects::testing::StoreScene;
using testing::EntitiesFile;
using testing::Pairs;

constexpr double kPi = std::numbers::pi;

// An object as read back from the store. What the reals mean depends on the kind: three for a
// point, six for the two ends of a line, thirteen for an arc.
struct Made {
  objects::Attributes attributes;
  std::vector<float> reals;
};

class DxfImportTest : public ::testing::Test {
 protected:
  // The script holds the keys the headless screen will deliver. It is empty by default, so an
  // import that waits for a key ends the program instead of hanging.
  explicit DxfImportTest(std::string_view script = "") : scene(script) {}

  // Each call uses a new importer on the same store. The file name passed here is the one that
  // starts the messages expected in the refused cases.
  void Import(const std::string& text) { DxfImport(scene.store, objects::kStartTolerance).Import(text, "PLAN.DXF"); }

  // Copies out the objects in the order the store visits them. The tests index the result and so
  // depend on this being the order in which the import made them.
  std::vector<Made> Objects() {
    std::vector<Made> out;
    scene.store.ForEachObject([&](std::int32_t a) {
      const objects::ObjectHeader h = scene.store.LoadHeader(a);
      out.push_back({h.attributes, scene.store.GetReals(a, h.r)});
    });
    return out;
  }
  // The nodes of a polyline record.
  static std::vector<Vec3> Nodes(const Made& m) {
    std::vector<Vec3> nodes;
    // The first cell is not a coordinate, so triples start at index 1: seven reals give nodes at 1
    // and 4. Adding 2 to i, rather than subtracting from the size, keeps the unsigned comparison
    // right for an empty record.
    for (std::size_t i = 1; i + 2 < m.reals.size(); i += 3) nodes.push_back({m.reals[i], m.reals[i + 1], m.reals[i + 2]});
    return nodes;
  }

  // GoogleTest builds the fixture anew for each test, so each starts with its own store and
  // screen.
  StoreScene scene;
};

::testing::AssertionResult Near(const Vec3& a, const Vec3& b, double tolerance = 1e-4) {
  // Each coordinate is compared by itself, so the points may be further apart than the tolerance
  // along a diagonal.
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

TEST_F(DxfImportTest, EachEntityInItsColourAndLevelWhichAreThenRestored) {
  // A colour and level that no entity in the drawing uses, so the last two checks can tell that
  // the import put them back.
  scene.s.screen.SetDrawingColour(7);
  scene.s.screen.SetLevel(3);
  Import(EntitiesFile({{0, "POINT"}, {8, "5"}, {62, "12"}, {10, "1"}, {20, "2"}, {30, "3"},
                       {0, "LINE"}, {8, "WALLS"}, {62, "256"}, {10, "0"}, {20, "0"}, {11, "4"}, {21, "5"}, {31, "6"},
                       {0, "CIRCLE"}, {10, "10"}, {20, "20"}, {40, "2"}, {0, "TEXT"}, {1, "skipped"}}));
  const std::vector<Made> made = Objects();
  // The TEXT entity makes nothing. The count must be right before the elements are indexed, hence
  // an assertion that ends the test.
  ASSERT_EQ(made.size(), 4u);  // point, line, circle and its centre
  EXPECT_EQ(made[0].attributes.kind, objects::kPointKind);
  EXPECT_EQ(made[0].attributes.colour, 12);
  EXPECT_EQ(made[0].attributes.level, 5);
  EXPECT_EQ(made[0].reals, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(made[1].attributes.kind, objects::kLineKind);
  EXPECT_EQ(made[1].attributes.colour, 10);  // by layer
  EXPECT_EQ(made[1].attributes.level, 0);    // a layer that is no number
  EXPECT_EQ(made[1].reals, (std::vector<float>{0, 0, 0, 4, 5, 6}));
  EXPECT_EQ(made[2].attributes.kind, objects::kArcKind);
  ASSERT_EQ(made[2].reals.size(), 13u);
  // The cells of an arc: centre, X axis and Y axis of its plane with three reals each, then radius
  // and start angle. The end angle follows in cell 11, a full turn for a circle.
  EXPECT_EQ(std::vector<float>(made[2].reals.begin(), made[2].reals.begin() + 11),
            (std::vector<float>{10, 20, 0, 1, 0, 0, 0, 1, 0, 2, 0}));
  EXPECT_FLOAT_EQ(made[2].reals[11], static_cast<float>(2 * kPi));
  EXPECT_EQ(made[3].reals, (std::vector<float>{10, 20, 0}));
  EXPECT_EQ(scene.s.screen.DrawingColour(), 7);
  EXPECT_EQ(scene.s.screen.Level(), 3);
}

TEST_F(DxfImportTest, AnArcFrom350To10DegreesRunsThroughZero) {
  Import(EntitiesFile({{0, "ARC"}, {10, "1"}, {20, "1"}, {40, "5"}, {50, "350"}, {51, "10"}}));
  const std::vector<Made> made = Objects();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_NEAR(made[0].reals[10], 350 * kPi / 180, 1e-5);
  // Angles are stored in radians and the end must not be less than the start, so 10 degrees
  // becomes 10 + 360 = 370. The arc then sweeps 20 degrees and not 340 backwards.
  EXPECT_NEAR(made[0].reals[11], 370 * kPi / 180, 1e-5);
}

TEST_F(DxfImportTest, AMirroredArcLiesWhereItsNormalPutsIt) {
  // Normal (0, 0, -1): the plane's X axis is the world's -X, so the centre (3, 4) is (-3, 4).
  Import(EntitiesFile({{0, "CIRCLE"}, {10, "3"}, {20, "4"}, {40, "1"}, {210, "0"}, {220, "0"}, {230, "-1"}}));
  const std::vector<Made> made = Objects();
  ASSERT_EQ(made.size(), 2u);
  // The mirroring is carried by the axes: X becomes (-1, 0, 0) while Y stays (0, 1, 0), and the
  // centre is 3 * X + 4 * Y = (-3, 4, 0).
  EXPECT_EQ(std::vector<float>(made[0].reals.begin(), made[0].reals.begin() + 9),
            (std::vector<float>{-3, 4, 0, -1, 0, 0, 0, 1, 0}));
}

TEST_F(DxfImportTest, ALongPolylineGoesOnFromTheLastNodeOfEachPiece) {
  // Flag 8 marks a 3-D polyline and 32 its vertices. Each x is the vertex's own number, so a lost,
  // doubled or misplaced node can be recognised.
  Pairs p = {{0, "POLYLINE"}, {70, "8"}};
  for (int i = 0; i < 2000; ++i) p.insert(p.end(), {{0, "VERTEX"}, {10, std::to_string(i)}, {20, "0"}, {70, "32"}});
  p.push_back({0, "SEQEND"});
  Import(EntitiesFile(p));
  const std::vector<Made> made = Objects();
  ASSERT_EQ(made.size(), 3u);
  std::vector<float> xs;
  for (std::size_t k = 0; k < made.size(); ++k) {
    const std::vector<Vec3> nodes = Nodes(made[k]);
    EXPECT_LE(nodes.size(), static_cast<std::size_t>(kMostPolylineNodes));
    // Each cut must repeat a node: if a piece began with the next vertex instead, the segment
    // between the two pieces would be missing.
    if (k > 0) {
      EXPECT_EQ(nodes.front().x, xs.back()) << "piece " << k << " does not go on from the last";
    }
    // The repeated first node of each later piece is left out, so the three pieces with their 2002
    // nodes join up to the 2000 vertices of the drawing.
    for (std::size_t i = k > 0 ? 1 : 0; i < nodes.size(); ++i) xs.push_back(static_cast<float>(nodes[i].x));
  }
  ASSERT_EQ(xs.size(), 2000u);
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(xs[static_cast<std::size_t>(i)], i);
}

TEST_F(DxfImportTest, AClosedPolylineEndsWhereItBegan) {
  Import(EntitiesFile({{0, "POLYLINE"}, {70, "1"}, {0, "VERTEX"}, {10, "0"}, {20, "0"}, {0, "VERTEX"}, {10, "4"},
                       {20, "0"}, {0, "VERTEX"}, {10, "4"}, {20, "3"}, {0, "SEQEND"}}));
  const std::vector<Made> made = Objects();
  ASSERT_EQ(made.size(), 1u);
  const std::vector<Vec3> nodes = Nodes(made[0]);
  // Three vertices and flag 1 give four nodes, the first being stored again at the end to draw the
  // closing side.
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_TRUE(Near(nodes.back(), {0, 0, 0}));
}

// The polyline's flag 12 is 8 for 3-D plus 4 for spline-fit. Of the four vertices the frame point
// (9, 9) must be dropped, which leaves three nodes.
TEST_F(DxfImportTest, ASplineFitPolylineIsOneSplineThroughItsFitPoints) {
  // Fit vertices (8 + 32) and frame points (16 + 32) of a 3-D polyline; a bulge is no arc here.
  Import(EntitiesFile({{0, "POLYLINE"}, {62, "5"}, {70, "12"}, {0, "VERTEX"}, {10, "0"}, {42, "1"}, {70, "40"},
                       {0, "VERTEX"}, {10, "9"}, {20, "9"}, {70, "48"}, {0, "VERTEX"}, {10, "1"}, {20, "1"},
                       {70, "40"}, {0, "VERTEX"}, {10, "2"}, {30, "3"}, {70, "40"}, {0, "SEQEND"}}));
  const std::vector<Made> made = Objects();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].attributes.kind, objects::kSplineKind);
  EXPECT_EQ(made[0].attributes.colour, 5);
  const objects::SplineRead read = objects::ReadSplineCells(made[0].reals);
  // The error text is shown on failure, and the test ends here because the next lines dereference
  // the curve.
  ASSERT_TRUE(read.curve) << read.error;
  EXPECT_EQ(read.curve->type, objects::CurveType::kCubic);
  EXPECT_EQ(read.curve->nodes,
            (std::vector<stack::Triple>{{0, 0, 0}, {1, 1, 0}, {2, 0, 3}}));
  ASSERT_EQ(read.curve->seconds.size(), 3u);
}

TEST_F(DxfImportTest, AMeshOfFourByThreeIsThreePolylinesOfFour) {
  // Groups 71 and 72 give the mesh size, three rows of four. The vertices come row by row, and
  // each row becomes one polyline. No polylines are made across the rows, or there would be more
  // than three objects.
  Pairs p = {{0, "POLYLINE"}, {70, "16"}, {71, "3"}, {72, "4"}};
  for (int i = 0; i < 12; ++i) p.insert(p.end(), {{0, "VERTEX"}, {10, std::to_string(i)}, {70, "64"}});
  p.push_back({0, "SEQEND"});
  Import(EntitiesFile(p));
  const std::vector<Made> made = Objects();
  ASSERT_EQ(made.size(), 3u);
  for (const Made& m : made) EXPECT_EQ(Nodes(m).size(), 4u);
}

TEST_F(DxfImportTest, ABulgeIsDrawnAsItsArcWithinTheTolerance) {
  // Bulge 1 from (0, 0) to (2, 0): the half circle about (1, 0) anticlockwise, through (1, -1);
  // then a straight side back up and the closing bulge -0.5.
  Import(EntitiesFile({{0, "LWPOLYLINE"}, {70, "1"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "2"}, {20, "0"},
                       {10, "2"}, {20, "2"}, {42, "-0.5"}}));
  const std::vector<Made> made = Objects();
  ASSERT_EQ(made.size(), 1u);
  const std::vector<Vec3> nodes = Nodes(made[0]);
  // The drawing has only three vertices, so this many nodes means that the bulges were split into
  // chords.
  ASSERT_GT(nodes.size(), 10u);
  // Starts at 1 because each step also looks at the node before. The loop walks the half circle
  // and leaves i at its end, the vertex (2, 0), from which the later checks count.
  std::size_t i = 1;
  for (; nodes[i].x < 2 - 1e-6 || nodes[i].y < -1e-6; ++i) {
    EXPECT_NEAR(std::hypot(nodes[i].x - 1, nodes[i].y), 1, 1e-5) << i;
    // The distance alone would also accept the upper half circle. Anticlockwise from (0, 0) to (2,
    // 0) runs below the x axis.
    EXPECT_LE(nodes[i].y, 1e-6);
    // Each chord stays within the tolerance of the arc.
    const double mid = std::hypot((nodes[i].x + nodes[i - 1].x) / 2 - 1, (nodes[i].y + nodes[i - 1].y) / 2);
    // A chord is furthest from its arc at the middle, and the radius is 1, so 1 less the middle's
    // distance from the centre is the largest gap.
    EXPECT_LE(1 - mid, objects::kStartTolerance) << i;
  }
  EXPECT_TRUE(Near(nodes[i], {2, 0, 0}));
  // The straight side adds no nodes between its ends, so (2, 2) comes directly after (2, 0).
  EXPECT_TRUE(Near(nodes[i + 1], {2, 2, 0}));
  EXPECT_TRUE(Near(nodes.back(), {0, 0, 0}));
  // Bulge -0.5 from (2, 2) to (0, 0) turns clockwise through 4 atan(0.5), about the centre
  // (1, 1) + 0.375 (-2, 2) on the right of the way: every point keeps one distance from it.
  const double r = std::hypot(2 - 0.25, 2 - 1.75);
  // Node i + 1 is the corner (2, 2). At least two more must follow, since a closing side drawn
  // straight would add only one.
  ASSERT_GT(nodes.size(), i + 3);
  for (std::size_t k = i + 2; k < nodes.size(); ++k)
    EXPECT_NEAR(std::hypot(nodes[k].x - 0.25, nodes[k].y - 1.75), r, 1e-4) << k;
}

TEST_F(DxfImportTest, NestedBlocksArePlacedScaledAndTurned) {
  // B: a line (0, 0)-(1, 0) about its base (0, 0). A inserts B at (10, 0) turned by 90 degrees,
  // about A's base (0, 0). The drawing inserts A at (100, 100) at scale 2: the line runs from
  // (120, 100) to (120, 102). BYBLOCK colour takes the colour of the insert, through both.
  Import(testing::BlocksAndEntitiesFile(
      {{"B", 0, 0, {{0, "LINE"}, {62, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}}},
       {"A", 0, 0, {{0, "INSERT"}, {2, "B"}, {62, "0"}, {10, "10"}, {20, "0"}, {50, "90"}}}},
      {{0, "INSERT"}, {2, "A"}, {62, "4"}, {10, "100"}, {20, "100"}, {41, "2"}, {42, "2"}, {43, "2"},
       {0, "INSERT"}, {2, "MISSING"}}));
  const std::vector<Made> made = Objects();
  // The insert of MISSING names a block that is not in the drawing. It is passed over without
  // refusing the rest.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].attributes.colour, 4);
  // The inner insert acts first: the line is turned to (0, 0)-(0, 1) and moved to (10, 0)-(10, 1).
  // The outer one then doubles it to (20, 0)-(20, 2) and adds (100, 100). In the other order the
  // ends would differ.
  EXPECT_TRUE(Near({made[0].reals[0], made[0].reals[1], made[0].reals[2]}, {120, 100, 0}));
  EXPECT_TRUE(Near({made[0].reals[3], made[0].reals[4], made[0].reals[5]}, {120, 102, 0}));
}

TEST_F(DxfImportTest, ABlockBasePointIsTakenOff) {
  Import(testing::BlocksAndEntitiesFile({{"P", 5, 5, {{0, "POINT"}, {10, "6"}, {20, "7"}}}},
                                        {{0, "INSERT"}, {2, "P"}, {10, "1"}, {20, "1"}}));
  const std::vector<Made> made = Objects();
  ASSERT_EQ(made.size(), 1u);
  // (6, 7) less the base (5, 5) is (1, 2), and the insertion point (1, 1) is added to that.
  EXPECT_EQ(made[0].reals, (std::vector<float>{2, 3, 0}));
}

TEST_F(DxfImportTest, AMultipleInsertPlacesItsColumnsAndRowsAlongTheTurnedAxes) {
  Import(testing::BlocksAndEntitiesFile({{"P", 0, 0, {{0, "POINT"}}}},
                                        {{0, "INSERT"}, {2, "P"}, {10, "100"}, {20, "100"}, {50, "90"}, {70, "3"},
                                         {71, "2"}, {44, "10"}, {45, "5"}}));
  std::vector<std::vector<float>> points;
  for (const Made& m : Objects()) points.push_back(m.reals);
  // Three columns 10 apart and two rows 5 apart. After the turn by 90 degrees columns advance
  // along +Y and rows along -X, so the second row stands at x = 100 - 5 = 95. The order is also
  // fixed: all columns of a row before the next row.
  EXPECT_EQ(points, (std::vector<std::vector<float>>{
                        {100, 100, 0}, {100, 110, 0}, {100, 120, 0}, {95, 100, 0}, {95, 110, 0}, {95, 120, 0}}));
}

// One drawing that must be refused. The text is a whole DXF file, and the name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct RefusedCase {
  const char* name;
  std::string text;
  std::string message;  // UTF-8; empty: any
};

class RefusedDxf : public DxfImportTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDxf, CreatesNothingAndSaysWhereAndWhy) {
  // With one object there beforehand, a count of 1 afterwards shows both that the refused import
  // left nothing behind and that it did not remove what was already stored.
  scene.Point(0, 0);  // already in the store
  // The message waits for a key, which the script has not got.
  EXPECT_THROW(Import(GetParam().text), platform::ProgramEnd);
  EXPECT_EQ(Objects().size(), 1u);
  if (!GetParam().message.empty()) {
    // The screen's text is in code page 866, so the expected message has to be converted before
    // the comparison.
    EXPECT_TRUE(testing::TextAreaShows(scene.s, {text::Utf8ToCp866(GetParam().message)}));
  }
}

// Returns depth + 1 blocks, L0 to L<depth>. Each inserts the next and the last holds a point, so a
// drawing that inserts L0 nests depth + 1 blocks.
std::vector<testing::BlockText> Chain(int depth) {
  std::vector<testing::BlockText> blocks;
  for (int i = 0; i < depth; ++i)
    blocks.push_back({"L" + std::to_string(i), 0, 0, {{0, "INSERT"}, {2, "L" + std::to_string(i + 1)}}});
  blocks.push_back({"L" + std::to_string(depth), 0, 0, {{0, "POINT"}}});
  return blocks;
}

// A block of ten inserts of the next, seven deep: ten million points.
std::vector<testing::BlockText> Fan() {
  std::vector<testing::BlockText> blocks;
  for (int i = 0; i < 7; ++i) {
    Pairs inserts;
    for (int k = 0; k < 10; ++k) inserts.insert(inserts.end(), {{0, "INSERT"}, {2, "F" + std::to_string(i + 1)}});
    blocks.push_back({"F" + std::to_string(i), 0, 0, inserts});
  }
  // Seven levels of ten inserts make 10^7 copies of F7, and two points in each bring the total to
  // twice the limit of 10000000 named in the message, from a file of only eight blocks.
  blocks.push_back({"F7", 0, 0, {{0, "POINT"}, {0, "POINT"}}});
  return blocks;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDxf,
    ::testing::Values(
        RefusedCase{"Truncated", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n",
                    "PLAN.DXF:9: файл кончается внутри LINE в секции ENTITIES"},
        RefusedCase{"NotANumber", EntitiesFile({{0, "POINT"}, {10, "1"}, {0, "POINT"}, {10, "x"}}),
                    "PLAN.DXF:12: ожидалось число в группе 10"},
        RefusedCase{"BeyondAFourByteReal", EntitiesFile({{0, "POINT"}, {10, "1"}, {0, "POINT"}, {20, "1e39"}}),
                    "PLAN.DXF:12: число в группе 20 вне пределов одинарной точности"},
        RefusedCase{"BlockInsertsItself",
                    testing::BlocksAndEntitiesFile({{"A", 0, 0, {{0, "POINT"}, {0, "INSERT"}, {2, "B"}}},
                                                    {"B", 0, 0, {{0, "INSERT"}, {2, "A"}}}},
                                                   {{0, "POINT"}, {0, "INSERT"}, {2, "A"}}),
                    "PLAN.DXF:43: блок A вставляет сам себя"},
        // With the drawing's own insert, seventeen deep.
        RefusedCase{"BlocksTooDeep", testing::BlocksAndEntitiesFile(Chain(16), {{0, "INSERT"}, {2, "L0"}}), ""},
        RefusedCase{"BlocksMakeTooMuch", testing::BlocksAndEntitiesFile(Fan(), {{0, "INSERT"}, {2, "F0"}}),
                    "PLAN.DXF: блоки дают больше 10000000 объектов"},
        RefusedCase{"CopiesOfAnEmptyBlockWithoutEnd",
                    testing::BlocksAndEntitiesFile({{"E", 0, 0, {}}},
                                                   {{0, "INSERT"}, {2, "E"}, {70, "100000"}, {71, "100000"}}),
                    "PLAN.DXF: блоки дают больше 10000000 объектов"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DxfImportTest, SixteenBlocksDeepAreStillPlaced) {
  // The other side of the limit: Chain(15) nests sixteen blocks, one fewer than the refused case,
  // and its single point must arrive.
  Import(testing::BlocksAndEntitiesFile(Chain(15), {{0, "INSERT"}, {2, "L0"}}));
  EXPECT_EQ(Objects().size(), 1u);
}

// For imports during which a key is pressed. Each script needs its own derived class, because
// TEST_F builds the fixture without arguments.
class DxfImportKeys : public DxfImportTest {
 protected:
  explicit DxfImportKeys(std::string_view script) : DxfImportTest(script) {}
  // The first line of the script arrives while the import runs.
  void KeyArrives() {
    display::MouseState pointer;
    // Asking for the pointer lets the scripted input move on. The limit of 1000 polls turns a key
    // that never comes into a failure instead of an endless loop. Call this before Import, so that
    // the key is already waiting when the import looks for one.
    for (int polls = 0; !scene.s.device.KeyWaiting() && polls < 1000; ++polls) scene.s.device.PointerPosition(pointer);
    ASSERT_TRUE(scene.s.device.KeyWaiting());
  }
  std::string Points(int n) {
    Pairs p;
    for (int i = 0; i < n; ++i) p.insert(p.end(), {{0, "POINT"}, {10, std::to_string(i)}});
    return EntitiesFile(p);
  }
};

class DxfImportStopped : public DxfImportKeys {
 protected:
  // The first key only raises the question and the second answers it.
  DxfImportStopped() : DxfImportKeys("text a\ntext y\n") {}
};

TEST_F(DxfImportStopped, AKeyAsksAndYesStopsWithWhatWasMadeKept) {
  KeyArrives();
  Import(Points(50));
  // One point was made before the key was noticed, and it stays: stopping by key keeps the work
  // done, unlike a refusal.
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_FALSE(scene.s.device.KeyWaiting());
}

class DxfImportGoesOn : public DxfImportKeys {
 protected:
  // A cursor key arrives as more than one code. If only the first were read, the rest would be
  // taken as the answer and the n would be left over.
  DxfImportGoesOn() : DxfImportKeys("key left\ntext n\n") {}
};

TEST_F(DxfImportGoesOn, ACursorKeyIsReadWholeAndNoGoesOn) {
  KeyArrives();
  Import(Points(50));
  // All 50 points are there, so the question neither skipped nor repeated the entity at which it
  // was asked.
  EXPECT_EQ(Objects().size(), 50u);
  EXPECT_FALSE(scene.s.device.KeyWaiting());
}

}  // namespace
}  // namespace exchange
