/*
 * Checks the points a pen plot sends to its hook for paths, markers and stroke labels. The tests
 * fill the pen settings, run drawing calls through a recorder's hook and compare what was recorded
 * with literal points. In such a point a non-zero pen starts a stroke there, and a pen of 0 draws
 * on from the point before.
 */
#include "objects/pen_plot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "case_name.h"
#include "plot_recorder.h"

namespace objects {
namespace {

using display::PlanePoint;
using testing::ExpectPoints;
using testing::PlotPoint;
using testing::PlotRecorder;

struct PathCase {
  const char* what;
  int pen;
  // Extra passes on each side of the line: 2 gives parallels at 0.25 and 0.5 to the left and
  // right, five passes with the line itself.
  std::int16_t thickness;
  std::vector<PlanePoint> points;
  // True takes the points in pairs as separate strokes, and the dash pattern starts afresh for
  // each: the second dark piece is drawn from (0, 1) at once, where a continued pattern would
  // still be blank.
  bool pieces;
  std::vector<PlotPoint> expected;
};

class PenPlotPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PenPlotPathTest, PlotsThePath) {
  const PathCase& c = GetParam();
  PenSettings settings;
  settings.thickness[static_cast<std::size_t>(c.pen)] = c.thickness;
  PlotRecorder recorder;
  const PlotPointHook hook = recorder.Hook();
  PenPlot(hook, settings, c.pen).Polyline(c.points, c.pieces);
  ExpectPoints(recorder.points, c.expected);
}

// Pens 1 to 5 come out dashed by distance along the path: 2 drawn, 2 blank, 4 drawn, 2 blank, with
// no restart at a corner. In the blank across a corner the first side is 3 long, so the blank from
// 2 to 4 ends at (3, 1) and the next one starts at length 8, which is (3, 5).
INSTANTIATE_TEST_SUITE_P(
    Cases, PenPlotPathTest,
    ::testing::Values(
        // Drawn 0-2 and 4-8; the pattern turns the pen down again exactly at the end.
        PathCase{"dark segment of ten", 3, 0, {{0, 0}, {10, 0}}, false,
                 {{0, 0, 3}, {2, 0, 0}, {4, 0, 3}, {8, 0, 0}, {10, 0, 3}, {10, 0, 0}}},
        PathCase{"dash turning a corner", 5, 0, {{0, 0}, {5, 0}, {5, 5}}, false,
                 {{0, 0, 5}, {2, 0, 0}, {4, 0, 5}, {5, 0, 0}, {5, 3, 0}, {5, 5, 5}, {5, 5, 0}}},
        PathCase{"blank across a corner", 1, 0, {{0, 0}, {3, 0}, {3, 7}}, false,
                 {{0, 0, 1}, {2, 0, 0}, {3, 1, 1}, {3, 5, 0}, {3, 7, 1}, {3, 7, 0}}},
        PathCase{"bright line with one pass each side", 12, 1, {{0, 0}, {10, 0}}, false,
                 {{0, 0, 12}, {10, 0, 0}, {0, 0.25, 12}, {10, 0.25, 0}, {0, -0.25, 12}, {10, -0.25, 0}}},
        PathCase{"two passes each side, around a corner", 9, 2, {{0, 0}, {4, 0}, {4, 4}}, false,
                 {{0, 0, 9}, {4, 0, 0}, {4, 4, 0},
                  {0, 0.25, 9}, {3.75, 0.25, 0}, {3.75, 4, 0},
                  {0, -0.25, 9}, {4.25, -0.25, 0}, {4.25, 4, 0},
                  {0, 0.5, 9}, {3.5, 0.5, 0}, {3.5, 4, 0},
                  {0, -0.5, 9}, {4.5, -0.5, 0}, {4.5, 4, 0}}},
        PathCase{"every dash thickened", 2, 1, {{0, 0}, {5, 0}}, false,
                 {{0, 0, 2}, {2, 0, 0}, {0, 0.25, 2}, {2, 0.25, 0}, {0, -0.25, 2}, {2, -0.25, 0},
                  {4, 0, 2}, {5, 0, 0}, {4, 0.25, 2}, {5, 0.25, 0}, {4, -0.25, 2}, {5, -0.25, 0}}},
        PathCase{"pieces in pairs, never thick, a lone point left out", 12, 2,
                 {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {9, 9}}, true,
                 {{0, 0, 12}, {1, 0, 0}, {2, 0, 12}, {3, 0, 0}}},
        PathCase{"dark pieces dash each on its own", 4, 0, {{0, 0}, {3, 0}, {0, 1}, {3, 1}}, true,
                 {{0, 0, 4}, {2, 0, 0}, {0, 1, 4}, {2, 1, 0}}},
        PathCase{"a repeated point is no segment", 3, 0, {{0, 0}, {0, 0}, {3, 0}}, false,
                 {{0, 0, 3}, {0, 0, 0}, {2, 0, 0}}}),
    testing::CaseName());

// The marker is a closed path of five points, each the marker size away from the centre: size 1
// round (5, 5) starts and ends at (4, 5).
TEST(PenPlot, OnePointIsADiamondOfTheMarkerSize) {
  PenSettings settings;
  PlotRecorder recorder;
  const PlotPointHook hook = recorder.Hook();
  PenPlot(hook, settings, 7).Diamond({5, 5});
  settings.markerSize = 2;
  PenPlot(hook, settings, 7).Diamond({0, 0});
  ExpectPoints(recorder.points, {{4, 5, 7}, {5, 4, 0}, {6, 5, 0}, {5, 6, 0}, {4, 5, 0},
                                 {-2, 0, 7}, {0, -2, 0}, {2, 0, 0}, {0, 2, 0}, {-2, 0, 0}});
}

// A font of two glyphs: "I" a stroke up the middle of its cell, "-" one across at half height.
ui::StrokeFont TinyFont() {
  static constexpr std::uint8_t kTable[] = {'I', 255, 256 - 35, 0, 35, 70,
                                            '-', 255, 256 - 10, 35, 60, 35, 255, 0};
  return ui::StrokeFont(kTable);
}

class PenPlotLabelTest : public ::testing::Test {
 protected:
  // The baseline is fixed, so the length of the text sets the cell width: 30 / 3 = 10, 30 / 4 =
  // 7.5.
  void Plot(std::string_view text, int pen = 12) {
    const PlotPointHook hook = recorder.Hook();
    PenPlot(hook, settings, pen).Label(font, 0, text, {0, 0}, {30, 0}, {0, 10});
  }
  ui::StrokeFont font = TinyFont();
  PenSettings settings;
  PlotRecorder recorder;
};

// The baseline of 30 over three characters gives cells 10 wide; the marker takes a cell in the
// advance but is not drawn, and the script character is 70/100 of the size, a quarter of the
// height lower.
TEST_F(PenPlotLabelTest, SubscriptIsSmallerAndLowerInTheNextCell) {
  Plot("I\\I");
  ExpectPoints(recorder.points, {{5, 0, 12}, {5, 10, 0}, {10 + 3.5, -2.5, 12}, {10 + 3.5, -2.5 + 7, 0}});
}

// Four characters, markers included, make cells 7.5 wide. The raised stroke stands at 0.7 * 7.5 /
// 2 = 2.625 and starts at three quarters of the height; the next character is full size again, in
// the cell from 7.5 to 15.
TEST_F(PenPlotLabelTest, SuperscriptIsRaisedAndASecondMarkerEndsIt) {
  Plot("|I|I");
  ExpectPoints(recorder.points, {{3.5 * 0.75, 7.5, 12}, {3.5 * 0.75, 7.5 + 7, 0}, {7.5 + 3.75, 0, 12},
                                 {7.5 + 3.75, 10, 0}});
}

TEST_F(PenPlotLabelTest, ThickStrokesGetParallelsOnBothSides) {
  settings.thickness[12] = 1;
  settings.passOffset = 0.5f;
  Plot("-I-");
  // "-" of the first cell: a move, then the stroke and its two parallels 0.5 above and below.
  const std::vector<PlotPoint> first(recorder.points.begin(), recorder.points.begin() + 6);
  ExpectPoints(first, {{10.0 / 7, 5, 12}, {60.0 / 7, 5, 0}, {10.0 / 7, 5.5, 12}, {60.0 / 7, 5.5, 0},
                       {10.0 / 7, 4.5, 12}, {60.0 / 7, 4.5, 0}});
  // Three glyphs of one stroke, each in three passes of two points: 3 * 3 * 2 = 18.
  EXPECT_EQ(recorder.points.size(), 18u);
}

TEST_F(PenPlotLabelTest, EmptyTextOrUnknownCharactersPlotNothing) {
  Plot("");
  Plot("xyz");
  EXPECT_TRUE(recorder.points.empty());
}

}  // namespace
}  // namespace objects
