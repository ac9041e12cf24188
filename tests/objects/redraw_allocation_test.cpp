// A redraw allocates nothing per object: once its buffers have grown, redrawing a drawing of
// lines, points, polylines and arcs, from memory or from "MAS.TMP", takes no memory at all.
// Every allocation of this test program is counted, so it runs apart from the others.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "objects/kinds.h"
#include "store_fixture.h"

namespace {

long allocations = 0;

}  // namespace

// Kept out of line, so that the compiler pairs no inlined free with a new it sees.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace objects {
namespace {

struct HeapCase {
  const char* name;
  std::int64_t heap;
  bool file;
};

const HeapCase kHeaps[] = {
    {"memory", testing::kPlentifulHeap, false},
    {"mas_tmp", storage::kPageBytes + storage::kPageReserve, true},
};

class RedrawAllocationTest : public ::testing::TestWithParam<HeapCase> {};

TEST_P(RedrawAllocationTest, ASecondRedrawAllocatesNothing) {
  testing::StoreScene scene("", {640, 480}, GetParam().heap);
  for (int i = 0; i < 600; ++i) {
    const auto x = static_cast<float>(i % 60 * 5 - 150), y = static_cast<float>(i / 60 * 20 - 100);
    scene.s.screen.SetDrawingColour(static_cast<std::int16_t>(i % 16));
    scene.Line(x, y, x + 4, y + 15);
    scene.Point(x + 2, y + 2);
    const std::vector<float> px{x, x + 3, x + 1, x + 4}, py{y, y + 3, y + 6, y + 9}, pz(4);
    NewPolyline(scene.store, static_cast<std::int16_t>(i % 2 ? 4 : -4), px, py, pz);
    scene.store.CommitObject(kPolylineKind);
    if (i % 10 == 0) scene.Circle(x, y, 8, 12);
  }
  ASSERT_EQ(scene.cells.FileOpen(), GetParam().file);
  scene.store.RedrawObjects();
  const long before = allocations;
  scene.store.RedrawObjects();
  EXPECT_EQ(allocations - before, 0);
  EXPECT_GT(scene.Count(15), 100) << "the drawing is there";
}

INSTANTIATE_TEST_SUITE_P(Stores, RedrawAllocationTest, ::testing::ValuesIn(kHeaps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace objects
