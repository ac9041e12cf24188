// The spline kind in the store: sampled once, stored behind the record, read back.

#include <gtest/gtest.h>

#include "objects/kinds.h"
#include "objects/spline_sampling.h"
#include "objects/spline_tangents.h"
#include "store_fixture.h"

namespace objects {
namespace {

using display::Vec3;
using testing::StoreScene;

SplineCurve RoofSpline() {
  SplineCurve curve{CurveType::kCubic, 4, {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}}, {}, 0};
  curve.seconds.resize(3);
  SplineTangents(curve.nodes, false, false, curve.seconds);
  return curve;
}

void ExpectPoints(const std::vector<Vec3>& got, const std::vector<Vec3>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].x, static_cast<float>(expected[i].x)) << i;
    EXPECT_EQ(got[i].y, static_cast<float>(expected[i].y)) << i;
    EXPECT_EQ(got[i].z, static_cast<float>(expected[i].z)) << i;
  }
}

TEST(SplineKind, GeometryIsStoredBehindTheRecordAndReadBack) {
  StoreScene scene;
  EXPECT_EQ(scene.store.Kinds()[kSplineKind].name, "SPL");
  const SplineCurve curve = RoofSpline();
  const std::int32_t a = NewSpline(scene.store, curve);
  ASSERT_EQ(a, 1);
  scene.store.CommitObject(kSplineKind);

  const ObjectHeader h = scene.store.LoadHeader(a);
  EXPECT_EQ(h.r, 6 * 3 + 3);
  EXPECT_EQ(h.geometryOffset, 8 + h.r);
  // One section: its count, first index and end marker, then 11 points of three cells.
  EXPECT_EQ(scene.cells.GetCell(a), 8 + h.r + 3 + 3 * 11);
  EXPECT_EQ(scene.store.End(), a + 8 + h.r + 3 + 3 * 11);

  const std::vector<Vec3> expected = SampleSpline(curve);
  scene.store.LoadGeometry(a);
  ASSERT_EQ(scene.Sections().size(), 1u);
  ExpectPoints(scene.Sections()[0], expected);

  // Without the stored block the same points are generated again.
  scene.store.CompactStore();
  EXPECT_EQ(scene.store.LoadHeader(a).geometryOffset, 0);
  scene.store.LoadGeometry(a);
  ASSERT_EQ(scene.Sections().size(), 1u);
  ExpectPoints(scene.Sections()[0], expected);
}

// A record its kind refuses (here too few nodes for its cells) draws nothing, whatever is
// behind it in the store, and the check tells the file reader why.
TEST(SplineKind, RefusedRecordDrawsNothing) {
  StoreScene scene;
  const std::vector<float> cells = {5, 1, 4, 0, 0, 0, 1, 1, 1};
  EXPECT_NE(scene.store.Kinds()[kSplineKind].check(cells, 0, 0), "");
  const std::int32_t a = scene.Record(kSplineKind, cells);
  scene.Line(0, 0, 9, 9);
  scene.store.LoadGeometry(a);
  EXPECT_TRUE(scene.Sections().empty() || scene.Sections()[0].empty());
  const std::vector<float> fitting = {2, 1, 4, 0, 0, 0, 1, 1, 1};
  EXPECT_EQ(scene.store.Kinds()[kSplineKind].check(fitting, 0, 0), "");
}

}  // namespace
}  // namespace objects
