// Reading DXF text into entity records: pairs kept in step, DXF's defaults for what an entity
// leaves out, polylines by their flags, and malformed files refused by line.

#include <gtest/gtest.h>

#include "base/file_error.h"
#include "dxf_text.h"
#include "exchange/dxf_pairs.h"
#include "exchange/dxf_records.h"

namespace exchange {
namespace {

using testing::DxfLines;
using testing::EntitiesFile;

// Checks that code lines are trimmed while values keep every blank. The text mixes CRLF and LF on
// purpose, so a stray carriage return would show up in "LINE".
TEST(DxfPairs, CodesWithBlanksValuesWholeAndLineEndsOfEitherKind) {
  const std::string text = "  0\r\nLINE\r\n 10\n" + std::string(5000, 'x') + "\n999\n  leading and trailing  \n";
  DxfPairs pairs(text);
  DxfPair p;
  ASSERT_TRUE(pairs.Next(p));
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.value, "LINE");
  EXPECT_EQ(p.line, 1);
  ASSERT_TRUE(pairs.Next(p));
  EXPECT_EQ(p.code, 10);
  EXPECT_EQ(p.value.size(), 5000u);
  ASSERT_TRUE(pairs.Next(p));
  EXPECT_EQ(p.code, 999);
  EXPECT_EQ(p.value, "  leading and trailing  ");
  EXPECT_EQ(p.line, 5);
  // The newline after the last value ends that line and does not start an empty pair.
  EXPECT_FALSE(pairs.Next(p));
}

// Blanks around a number and a leading plus or point are accepted; trailing text, a decimal comma
// and an empty value are not. 1e39 would fit a double, so its refusal comes from the 4-byte limit
// of about 3.4e38.
TEST(DxfPairs, NumbersMustBeWholeAndFitAFourByteReal) {
  struct Case {
    const char* value;
    bool good;
    double number;
  } cases[] = {{" 12.5 ", true, 12.5}, {"+3", true, 3}, {"-1.5E+02", true, -150}, {".25", true, 0.25},
               {"1e999", false, 0},    {"nan", false, 0}, {"inf", false, 0},      {"12,5", false, 0},
               {"", false, 0},         {"7 x", false, 0},
               // What a 4-byte real holds, and no more.
               {"-3.4e38", true, -3.4e38}, {"1e39", false, 0}, {"-1e300", false, 0}};
  for (const Case& c : cases) {
    const DxfPair p{10, c.value, 4};
    if (c.good) {
      // Compared as doubles: -3.4e38 rounded through a float would differ and fail here, so the
      // limit restricts the range and not the precision.
      EXPECT_DOUBLE_EQ(DxfReal(p), c.number) << c.value;
    } else {
      try {
        DxfReal(p);
        // ADD_FAILURE rather than FAIL, so the remaining cases still run.
        ADD_FAILURE() << c.value << " was read";
      } catch (const base::FileError& e) {
        EXPECT_EQ(e.line(), 5) << c.value;  // the value's line
      }
    }
  }
}

// The name becomes the suffix of the test's name, so it has to be unique and made of letters and
// digits; line is what FileError::line() must give for the text.
struct MalformedCase {
  const char* name;
  std::string text;
  long line;
};

class MalformedDxf : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedDxf, IsRefusedByLine) {
  try {
    ReadDxf(GetParam().text);
    // Reached only when ReadDxf returns, since a refusal leaves the block by the exception.
    FAIL() << "read without complaint";
  } catch (const base::FileError& e) {
    EXPECT_EQ(e.line(), GetParam().line) << e.what();
  }
}

// Defined above the suite because the cases build their text from it, and initialization within a
// source file follows the order of definition.
const std::string kSection = DxfLines({{0, "SECTION"}, {2, "ENTITIES"}});

// Text that stops too early is reported at the line after its last one: EndsInsideTheSection has 4
// + 6 lines and gives 11, EndsInsideAPolyline 4 + 8 and gives 13. A bad code is reported at its
// own line, so "1O", with a letter O after the 5th and 6th lines, gives 7. A bad value is reported
// one line below its code: LINE takes 5 and 6, code 10 is on 7 and "abc" on 8. Sections that are
// skipped must be closed too.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDxf,
    ::testing::Values(
        // Lines 1-4 open the section.
        MalformedCase{"EndsInsideTheSection", kSection + DxfLines({{0, "LINE"}, {10, "1"}, {0, "POINT"}}), 11},
        MalformedCase{"EndsInsideAnEntity", kSection + DxfLines({{0, "LINE"}, {10, "1"}, {20, "2"}}), 11},
        MalformedCase{"EndsInsideAPolyline",
                      kSection + DxfLines({{0, "POLYLINE"}, {70, "0"}, {0, "VERTEX"}, {10, "1"}}), 13},
        MalformedCase{"ValueMissingAtTheEnd", kSection + "0\nLINE\n10\n", 8},
        MalformedCase{"CodeNotAnInteger", kSection + DxfLines({{0, "LINE"}}) + "1O\n5\n", 7},
        MalformedCase{"CoordinateNotANumber", kSection + DxfLines({{0, "LINE"}, {10, "abc"}}), 8},
        MalformedCase{"CoordinateNotFinite", kSection + DxfLines({{0, "CIRCLE"}, {40, "1e400"}}), 8},
        MalformedCase{"ColourNotANumber", kSection + DxfLines({{0, "POINT"}, {62, "red"}}), 8},
        MalformedCase{"SkippedSectionNeverEnds", DxfLines({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}}), 7},
        MalformedCase{"BlocksNeverEnd",
                      DxfLines({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {0, "LINE"}}), 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadDxf, WithoutAnEntitiesSectionThereIsNothing) {
  EXPECT_TRUE(ReadDxf(DxfLines({{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "EOF"}})).entities.empty());
  // Empty text is a drawing with no entities; only a section that was opened and not closed is an
  // error.
  EXPECT_TRUE(ReadDxf("").entities.empty());
}

TEST(ReadDxf, WhatAnEntityLeavesOutTakesDxfDefaultsNotThePreviousEntitys) {
  // The first LINE sets layer, colour and both z values; the second omits them all, so anything
  // carried over would show as 5, 3 or 6. The ELLIPSE gives neither a normal nor an end parameter.
  const DxfDrawing d = ReadDxf(EntitiesFile({{0, "LINE"}, {8, "5"}, {62, "3"}, {10, "1"}, {20, "2"}, {30, "3"},
                                             {11, "4"}, {21, "5"}, {31, "6"}, {0, "LINE"}, {10, "7"}, {20, "8"},
                                             {11, "9"}, {21, "10"}, {0, "ELLIPSE"}, {11, "1"}, {40, "0.5"}}));
  ASSERT_EQ(d.entities.size(), 3u);
  const DxfEntity& second = d.entities[1];
  EXPECT_EQ(d.entities[0].colour, 3);
  EXPECT_EQ(d.entities[0].level, 5);
  EXPECT_DOUBLE_EQ(d.entities[0].p2.z, 6);
  EXPECT_DOUBLE_EQ(second.p1.z, 0);
  EXPECT_DOUBLE_EQ(second.p2.z, 0);
  EXPECT_EQ(second.colour, kDxfByLayer);
  EXPECT_EQ(second.level, 0);
  const DxfEntity& ellipse = d.entities[2];
  EXPECT_DOUBLE_EQ(ellipse.normal.z, 1);
  // Without an end parameter the ellipse is a full one, ending at two pi.
  EXPECT_DOUBLE_EQ(ellipse.end, 2 * 3.14159265358979323846);
}

// A trailing blank, small letters and "LINE" as the value of a code other than 0 all fail to start
// a LINE. TEXT and SPLINE are passed over with their pairs, and reading picks up again at POINT.
TEST(ReadDxf, TypeNamesMatchOnlyAsWholeLines) {
  const DxfDrawing d = ReadDxf(EntitiesFile({{0, "LINE "}, {10, "1"}, {0, "line"}, {10, "1"}, {0, "TEXT"},
                                             {1, "LINE"}, {0, "SPLINE"}, {10, "1"}, {0, "POINT"}}));
  ASSERT_EQ(d.entities.size(), 1u);
  EXPECT_EQ(d.entities[0].type, DxfType::kPoint);
}

// Layer names that are whole numbers up to 255 become the level; everything else tried here falls
// back to 0. Colours 1 and 15 stay as they are, while those outside the palette become 10.
TEST(DxfLevelAndColour, WholeLayerNumbersAndPaletteColours) {
  EXPECT_EQ(DxfLevel("5"), 5);
  EXPECT_EQ(DxfLevel("255"), 255);
  EXPECT_EQ(DxfLevel("256"), 0);
  EXPECT_EQ(DxfLevel("-1"), 0);
  EXPECT_EQ(DxfLevel("WALLS"), 0);
  EXPECT_EQ(DxfLevel("5.5"), 0);
  EXPECT_EQ(DxfLevel("0"), 0);
  EXPECT_EQ(DxfColour(1), 1);
  EXPECT_EQ(DxfColour(15), 15);
  EXPECT_EQ(DxfColour(16), 10);
  EXPECT_EQ(DxfColour(256), 10);
  EXPECT_EQ(DxfColour(-3), 10);  // a layer turned off
}

// Reduces a piece to its x values. The vertices in these tests have distinct x, so one comparison
// checks both which nodes were kept and their order.
std::vector<double> Xs(const std::vector<DxfNode>& nodes) {
  std::vector<double> xs;
  for (const DxfNode& n : nodes) xs.push_back(n.p.x);
  return xs;
}

// The polyline's own 70 is 12, that is 8 (3-D) + 4 (spline fitted), hence spline set and planar
// clear.
TEST(ReadDxf, PolylineVertexFlagsByBit) {
  // A 3-D polyline fitted by a spline: fit vertices (8 + 32) are nodes, frame points (16 + 32)
  // and face records (128) are not.
  const DxfDrawing d = ReadDxf(EntitiesFile({{0, "POLYLINE"}, {62, "2"}, {70, "12"}, {0, "VERTEX"}, {10, "1"},
                                             {70, "40"}, {0, "VERTEX"}, {10, "2"}, {70, "48"}, {0, "VERTEX"},
                                             {10, "3"}, {70, "40"}, {0, "VERTEX"}, {10, "4"}, {70, "128"},
                                             {0, "VERTEX"}, {10, "5"}, {70, "32"}, {0, "SEQEND"}, {0, "POINT"}}));
  // The POINT after SEQEND must come out as an entity of its own, not be swallowed with the
  // vertices.
  ASSERT_EQ(d.entities.size(), 2u);
  const DxfEntity& p = d.entities[0];
  EXPECT_TRUE(p.spline);
  EXPECT_FALSE(p.planar);
  EXPECT_EQ(p.colour, 2);
  ASSERT_EQ(p.pieces.size(), 1u);
  // Vertices 2 (48 = 16 + 32) and 4 (128) drop out; 5 stays because bit 32 alone does not exclude
  // a node.
  EXPECT_EQ(Xs(p.pieces[0]), (std::vector<double>{1, 3, 5}));
}

TEST(ReadDxf, MeshRowsAndClosedPolylines) {
  // Flag 16 marks a mesh; 71 and 72 give 3 rows of 4 vertices.
  testing::Pairs mesh = {{0, "POLYLINE"}, {70, "16"}, {71, "3"}, {72, "4"}};
  for (int i = 1; i <= 12; ++i) mesh.insert(mesh.end(), {{0, "VERTEX"}, {10, std::to_string(i)}, {70, "64"}});
  // The second polyline gives its z only in the POLYLINE's code 30; its vertices have none.
  mesh.insert(mesh.end(), {{0, "SEQEND"}, {0, "POLYLINE"}, {70, "1"}, {30, "7"}, {0, "VERTEX"}, {10, "1"},
                           {20, "1"}, {42, "0.5"}, {0, "VERTEX"}, {10, "2"}, {0, "SEQEND"}});
  const DxfDrawing d = ReadDxf(EntitiesFile(mesh));
  ASSERT_EQ(d.entities.size(), 2u);
  ASSERT_EQ(d.entities[0].pieces.size(), 3u);
  // Each row becomes a piece, so the third starts after 2 * 4 vertices, at 9.
  EXPECT_EQ(Xs(d.entities[0].pieces[2]), (std::vector<double>{9, 10, 11, 12}));
  EXPECT_FALSE(d.entities[0].closed);
  const DxfEntity& closed = d.entities[1];
  EXPECT_TRUE(closed.closed);
  EXPECT_TRUE(closed.planar);
  ASSERT_EQ(closed.pieces.size(), 1u);
  EXPECT_DOUBLE_EQ(closed.pieces[0][0].bulge, 0.5);
  EXPECT_DOUBLE_EQ(closed.pieces[0][1].p.z, 7);  // the elevation of a 2-D polyline
}

TEST(ReadDxf, LightweightPolylineNodesBulgesAndElevation) {
  // Here nodes have no entities of their own: each code 10 starts a node, and the 20 and 42 that
  // follow belong to it. The 42 before the second 10 is therefore the first node's bulge.
  const DxfDrawing d = ReadDxf(EntitiesFile({{0, "LWPOLYLINE"}, {90, "3"}, {70, "1"}, {38, "2.5"}, {10, "0"},
                                             {20, "0"}, {42, "1"}, {10, "2"}, {20, "0"}, {10, "2"}, {20, "3"},
                                             {210, "0"}, {220, "0"}, {230, "-1"}}));
  ASSERT_EQ(d.entities.size(), 1u);
  const DxfEntity& e = d.entities[0];
  ASSERT_EQ(e.pieces.size(), 1u);
  ASSERT_EQ(e.pieces[0].size(), 3u);
  EXPECT_TRUE(e.closed);
  EXPECT_DOUBLE_EQ(e.pieces[0][0].bulge, 1);
  // A bulge does not run on to the next node, which has no 42 and stays straight.
  EXPECT_DOUBLE_EQ(e.pieces[0][1].bulge, 0);
  EXPECT_DOUBLE_EQ(e.pieces[0][2].p.y, 3);
  // Code 38 comes once, before the nodes, yet supplies the z of the last one as well.
  EXPECT_DOUBLE_EQ(e.pieces[0][2].p.z, 2.5);
  EXPECT_DOUBLE_EQ(e.normal.z, -1);
}

// A block's entities stay with the block, and an INSERT is kept as a reference by name instead of
// being expanded.
TEST(ReadDxf, BlocksWithTheirBasesAndEntities) {
  const DxfDrawing d = ReadDxf(testing::BlocksAndEntitiesFile(
      {{"DOOR", 5, 6, {{0, "LINE"}, {11, "1"}}}, {"EMPTY", 0, 0, {}}},
      {{0, "INSERT"}, {2, "DOOR"}, {10, "1"}, {41, "2"}, {50, "90"}}));
  ASSERT_EQ(d.blocks.size(), 2u);
  const DxfBlock& door = d.blocks.at("DOOR");
  EXPECT_DOUBLE_EQ(door.base.x, 5);
  EXPECT_DOUBLE_EQ(door.base.y, 6);
  // The default z of the base aside, the LINE inside DOOR must be counted here and not among the
  // drawing's entities, where only the INSERT stands.
  ASSERT_EQ(door.entities.size(), 1u);
  ASSERT_EQ(d.entities.size(), 1u);
  EXPECT_EQ(d.entities[0].block, "DOOR");
  EXPECT_DOUBLE_EQ(d.entities[0].scale.x, 2);
  // Each scale factor has its own default of 1; the x factor given in code 41 does not spread to
  // y.
  EXPECT_DOUBLE_EQ(d.entities[0].scale.y, 1);
  EXPECT_DOUBLE_EQ(d.entities[0].rotation, 90);
}

}  // namespace
}  // namespace exchange
