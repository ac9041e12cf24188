#include "exchange/plot_file_writers.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "exchange/plot_file_reader.h"
#include "shape_fixture.h"

namespace exchange {
namespace {

using display::Vec3;
using objects::testing::ShapeScene;
using stack::Triple;

// Pen setup (the colour choice and the pass offset) and the header, each taken as offered.
constexpr const char* kUgfKeys = "key enter\nkey esc\nkey enter\n";
constexpr const char* kGeoKeys = "key enter\n";

// One drawing object of the picture: its sections in one colour.
struct Shape {
  int colour;
  std::vector<std::vector<Vec3>> polylines;
  std::vector<Vec3> pieces = {};
};

struct Picture {
  explicit Picture(const char* keys) : scene(keys) {
    scene.PlanView();
    writers.emplace(scene.renderer, scene.s.screen, scene.view, [this] { Redraw(); });
  }

  void Redraw() {
    for (const Shape& shape : shapes) {
      scene.s.device.SetColour(shape.colour);
      scene.buffer.BeginShape();
      for (const auto& line : shape.polylines) {
        scene.buffer.StartPolyline();
        for (const Vec3& p : line) scene.buffer.AddPoint(float(p.x), float(p.y), float(p.z));
      }
      if (!shape.pieces.empty()) {
        scene.buffer.StartPieces();
        for (const Vec3& p : shape.pieces) scene.buffer.AddPoint(float(p.x), float(p.y), float(p.z));
      }
      scene.buffer.EndShape();
      scene.renderer.DrawShape();
    }
  }

  std::string Ugf() {
    std::ostringstream out;
    EXPECT_TRUE(writers->AskAndWriteUgf(out));
    EXPECT_EQ(scene.renderer.Mode(), objects::OutputMode::kScreen);
    return out.str();
  }
  std::string Geo() {
    std::ostringstream out;
    EXPECT_TRUE(writers->AskAndWriteGeo(out));
    EXPECT_EQ(scene.renderer.Mode(), objects::OutputMode::kScreen);
    return out.str();
  }

  ShapeScene scene;
  std::vector<Shape> shapes;
  std::optional<PlotFileWriters> writers;
};

std::vector<PlotRun> ReadBack(bool ugf, const std::string& text) {
  std::istringstream in(text);
  std::vector<PlotRun> runs;
  base::FileError error;
  EXPECT_TRUE(ugf ? ReadUgf(in, "R.UGF", 1, runs, error) : ReadGeo(in, "R.GEO", 1, runs, error)) << base::Describe(error);
  return runs;
}

TEST(PlotFileWriters, EmptyPictureGivesHeaderAndClosingLine) {
  EXPECT_EQ(Picture(kUgfKeys).Ugf(), "     X     Y  PenNo\r\n 0.00  0.00 -1\r\n");
  EXPECT_EQ(Picture(kGeoKeys).Geo(), "     X     Y    Z  PenNo\r\n 0 0 0 -1\r\n");
}

// The default header rubbed out, even to nothing.
TEST(PlotFileWriters, HeaderIsWhatTheUserLeaves) {
  std::string keys = "key";
  for (int i = 0; i < 24; ++i) keys += " backspace";
  EXPECT_EQ(Picture((keys + " enter\n").c_str()).Geo(), "\r\n 0 0 0 -1\r\n");
  EXPECT_EQ(Picture((keys + "\ntext Рама 1\nkey enter\n").c_str()).Geo(), std::string("Рама 1"_cp) + "\r\n 0 0 0 -1\r\n");
}

TEST(PlotFileWriters, GeoLineOfColour12) {
  Picture picture(kGeoKeys);
  picture.shapes = {{12, {{{0, 0, 0}, {1, 2, 3}}}}};
  EXPECT_EQ(picture.Geo(), "     X     Y    Z  PenNo\r\n0.000 0.000 0.000 12\r\n1.000 2.000 3.000 0\r\n 0 0 0 -1\r\n");
}

// The odd last point of a pieces section pairs with nothing; a one-point section is one line.
TEST(PlotFileWriters, GeoPiecesPairWithinTheirSection) {
  Picture picture(kGeoKeys);
  picture.shapes = {{9, {}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}, {10, {{{5, 5, 5}}}}};
  EXPECT_EQ(picture.Geo(),
            "     X     Y    Z  PenNo\r\n0.000 0.000 0.000 9\r\n1.000 0.000 0.000 0\r\n5.000 5.000 5.000 10\r\n"
            " 0 0 0 -1\r\n");
}

// What the coordinate file gets back: every path of every shape as its own run, a shape of the
// background colour in the writers' pen.
TEST(PlotFileWriters, GeoReadsBackAsTheSamePaths) {
  Picture picture(kGeoKeys);
  picture.shapes = {{3, {{{0, 0, 0}, {1.5, 0, 0.25}, {1.5, 2, -4}}}},
                    {12, {{{0, 0, 0}, {1, 2, 3}}, {{7, 7, 7}}}},
                    {0, {{{-1, -2, -3}, {4, 5, 6}}}},
                    {15, {}, {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}}};
  const std::vector<PlotRun> expected = {{3, {{0, 0, 0}, {1.5f, 0, 0.25f}, {1.5f, 2, -4}}},
                                         {12, {{0, 0, 0}, {1, 2, 3}}},
                                         {12, {{7, 7, 7}}},
                                         {kBackgroundFilePen, {{-1, -2, -3}, {4, 5, 6}}},
                                         {15, {{0, 0, 1}, {0, 1, 1}}},
                                         {15, {{1, 0, 1}, {1, 1, 1}}}};
  EXPECT_EQ(ReadBack(false, picture.Geo()), expected);
}

// The pen-plot file in plan view holds the world's x and y. Solid colours only: the dark ones
// are plotted dashed.
TEST(PlotFileWriters, UgfReadsBackAsTheSamePaths) {
  Picture picture(kUgfKeys);
  picture.shapes = {{12, {{{0, 0, 0}, {1, 2, 3}}}},
                    {9, {{{10, 10, 0}, {20, 10, 0}, {20, 30, 0}}}},
                    {0, {{{-5, -5, 0}, {5, 5, 0}}}}};
  const std::vector<PlotRun> expected = {{12, {{0, 0, 0}, {1, 2, 0}}},
                                         {9, {{10, 10, 0}, {20, 10, 0}, {20, 30, 0}}},
                                         {kBackgroundFilePen, {{-5, -5, 0}, {5, 5, 0}}}};
  EXPECT_EQ(ReadBack(true, picture.Ugf()), expected);
  EXPECT_EQ(picture.scene.renderer.pens.backgroundPen, 0);
}

}  // namespace
}  // namespace exchange
