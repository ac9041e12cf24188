// The bundled example models: exactly what the writer writes, and solvable as they stand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "frame/model/model_file.h"
#include "model_fixtures.h"

namespace frame {
namespace {

struct Example {
  const char* file;
  const Variant* variant;
};

const Example kExamples[] = {
    {"frame3d.SFK", &kSpaceFrame}, {"portal.PLK", &kPlaneFrame}, {"frame3d_wind.SFK", &kSpaceFrame}};

FrameModel Load(const Example& example) {
  FrameModel m(*example.variant);
  base::FileError error;
  EXPECT_TRUE(LoadModelFile(std::filesystem::path(EXAMPLES_DIR) / example.file, m, error))
      << base::Describe(error);
  return m;
}

TEST(ExamplesTest, ReadAndRewriteByteForByte) {
  for (const Example& example : kExamples) {
    std::ifstream in(std::filesystem::path(EXAMPLES_DIR) / example.file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    FrameModel m = Load(example);
    EXPECT_EQ(testing::Write(m, m.title), text) << example.file;
  }
}

// Every node on an element, and every base node (Y = 0) held in all its directions.
TEST(ExamplesTest, ConnectedAndFixedAtTheBase) {
  for (const Example& example : kExamples) {
    const FrameModel m = Load(example);
    std::set<int> used, held;
    for (int e = 1; e <= m.nb; ++e)
      for (int node : {m.bar(e).start, m.bar(e).end}) used.insert(std::abs(node));
    for (int p = 1; p <= m.np; ++p) used.insert(m.panel(p).nodes, m.panel(p).nodes + 4);
    for (int s = 1; s <= m.ns; ++s) held.insert(m.support(s).equation);
    for (int k = 1; k <= m.nn; ++k) {
      EXPECT_TRUE(used.count(k)) << example.file << " node " << k;
      for (int d = 1; d <= m.dof() && m.node(k).y == 0; ++d)
        EXPECT_TRUE(held.count(EquationNumber(m.dof(), k, d))) << example.file << " node " << k;
    }
  }
}

TEST(ExamplesTest, ShowTheirVariantsFeatures) {
  const FrameModel space = Load(kExamples[0]);
  EXPECT_GE(space.nn, 8);
  EXPECT_LE(space.nn, 16);
  EXPECT_GE(space.np, 1);
  const FrameModel plane = Load(kExamples[1]);
  bool hinged = false;
  for (int e = 1; e <= plane.nb; ++e)
    hinged = hinged || plane.bar(e).start < 0 || plane.bar(e).end < 0;
  EXPECT_TRUE(hinged);
  // The frame under its weight and wind: two load cases, and combinations beside it.
  const FrameModel windy = Load(kExamples[2]);
  EXPECT_EQ(windy.nlc, 2);
  EXPECT_EQ(windy.combinations.size(), 2u);
}

}  // namespace
}  // namespace frame
