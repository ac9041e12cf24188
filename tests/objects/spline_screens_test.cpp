// Every curve type drawn from the object store, with its nodes as points, into PNG files under
// <build>/screens/ for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "objects/kinds.h"
#include "objects/spline_tangents.h"
#include "platform/media/png_file.h"
#include "store_fixture.h"

namespace objects {
namespace {

using stack::Triple;
using testing::StoreScene;
using Triples = std::vector<Triple>;

// The colour also identifies the curve: the test later counts pixels of it to see that the curve
// was drawn, so no two curves may share one.
struct Drawn {
  int colour;
  SplineCurve curve;
};

// Six curves side by side, each in a square of 10 units.
std::vector<Drawn> Curves() {
  // With junctions at the middles of a square's edges this f makes the closed chain below a
  // circle, here shrunk by its offset of 1.
  const float f = std::sqrt(2.0f) - 1;
  SplineCurve cubic{CurveType::kCubic, 8, {{0, 0, 0}, {3, 8, 0}, {6, 2, 0}, {9, 9, 0}}, Triples(4), 0};
  SplineTangents(cubic.nodes, false, false, cubic.seconds);
  return {
      {14, cubic},
      {10, {CurveType::kBezier, 30, {{12, 0, 0}, {13, 9, 0}, {18, 9, 0}, {21, 0, 0}}, {}, 0}},
      {11, {CurveType::kDiscriminant, 20, {{24, 0, 0}, {28, 9, 0}, {33, 0, 0}}, {}, 0.7f}},
      {12,
       {CurveType::kOpenChain, 8, {{0, -12, 0}, {3, -3, 0}, {6, -12, 0}, {9, -3, 0}}, Triples(4, {0.5f, 0.5f, 0}), 0}},
      {13,
       {CurveType::kClosedChain, 8, {{12, -12, 0}, {21, -12, 0}, {21, -3, 0}, {12, -3, 0}}, Triples(4, {f, 0.5f, 0}),
        1}},
      {9, {CurveType::kBlended, 8, {{24, -12, 0}, {27, -4, 0}, {30, -11, 0}, {33, -3, 0}}, {}, 0}},
  };
}

// Fills the store while measuring the picture, fits the view to the result, then clears the screen
// and redraws from the store alone. What reaches the file and the pixel counts therefore comes
// from stored records.
TEST(SplineScreens, EveryCurveTypeWithItsNodes) {
  std::filesystem::create_directories(SCREENS_DIR);
  for (const platform::Size size : {platform::Size{640, 480}, platform::Size{1920, 1080}}) {
    StoreScene scene("", size);
    scene.view.matrix = display::kIdentity;
    const std::vector<Drawn> curves = Curves();
    // Never called directly: PictureExtent runs it, and that run is also what puts the curves and
    // points into the store for RedrawObjects.
    const auto draw = [&] {
      for (const Drawn& d : curves) {
        scene.s.screen.SetDrawingColour(static_cast<std::int16_t>(d.colour));
        // NewSpline gives 0 when it makes no record, and then there is nothing to commit.
        if (NewSpline(scene.store, d.curve)) scene.store.CommitObject(kSplineKind);
        // None of the curves uses colour 15, so the node marks add nothing to the counts below.
        scene.s.screen.SetDrawingColour(15);
        for (const Triple& p : d.curve.nodes) scene.Point(p.x, p.y, p.z);
      }
    };
    scene.view.FitRectangle(scene.renderer.PictureExtent(draw));
    scene.s.device.ClearViewport();
    scene.store.RedrawObjects();
    platform::WritePng(scene.s.window.Pixels(),
                       std::string(SCREENS_DIR) + "/curves_" + std::to_string(size.width) + "x" +
                           std::to_string(size.height) + ".png");
    // The least number of pixels grows with the picture: more than 32 at a width of 640, more than
    // 96 at 1920.
    for (const Drawn& d : curves) EXPECT_GT(scene.Count(d.colour), size.width / 20) << "colour " << d.colour;
  }
}

}  // namespace
}  // namespace objects
