// The walk-through key scripts of tests/programs/scripts run in the real programs: each builds
// a frame from an empty scheme through the menus, calculates it and saves it through the File
// menu. The saved file must be the model the steps describe, calculated, byte for byte, and its
// results must agree with the double-precision reference.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/code_page.h"
#include "frame/app/scheme_edits.h"
#include "frame/model/model_file.h"
#include "frame/model/section.h"
#include "programs/command_line.h"
#include "reference_frame.h"
#include "run_folder.h"
#include "solver/calculation.h"
#include "storage/matrix_store.h"
#include "recording_host.h"

namespace {

namespace fs = std::filesystem;
using display::Vec3;
using frame::FrameModel;

frame::SectionValues Section(const frame::Variant& v, frame::SectionKind kind, std::vector<long double> dims) {
  return *frame::ComputeSection(v, kind, dims);
}

// The plane portal of portal.plk.keys, step by step.
FrameModel Portal() {
  const frame::Variant& v = frame::kPlaneFrame;
  FrameModel m(v);
  m.NewScheme(m.modulus(1));
  frame::AppendNode(m, {0, 0, 0});
  frame::AppendNode(m, {0, 300, 0});
  frame::AppendNode(m, {400, 300, 0});
  frame::AppendBar(m, -2, 3, Section(v, frame::SectionKind::Explicit, {10, 1000}));
  frame::AppendNode(m, {400, 0, 0});
  frame::AppendBar(m, 3, 4, Section(v, frame::SectionKind::RectangularBar, {20, 10}));
  frame::AppendBar(m, 1, 2, Section(v, frame::SectionKind::Pipe, {20, 16}));
  for (const auto& [node, direction] : {std::pair{1, 1}, {1, 2}, {1, 3}, {4, 1}, {4, 2}})
    frame::AppendSupport(m, node, direction);
  const float loads[] = {10, 0, 0};
  frame::SetNodeLoads(m, 2, loads);
  frame::AddLineLoad(m, 1, 2, 3, -2.0f);
  return m;
}

// The space frame of frame.sfk.keys, step by step.
FrameModel SpaceFrame() {
  const frame::Variant& v = frame::kSpaceFrame;
  FrameModel m(v);
  m.NewScheme(m.modulus(1));
  m.defaultModulus = 200000;
  m.modulus(1) = m.defaultModulus;
  frame::AppendNode(m, {0, 0, 0});
  frame::AppendNode(m, {0, 300, 0});
  frame::AppendBar(m, 1, 2, Section(v, frame::SectionKind::Explicit, {10, 1000, 500, 800}));
  frame::AppendNode(m, {400, 300, 0});
  frame::AppendBar(m, 2, 3, Section(v, frame::SectionKind::Pipe, {20, 16}));
  frame::AppendNode(m, {400, 0, 0});
  frame::AppendBar(m, 3, 4, Section(v, frame::SectionKind::Box, {30, 20, 2, 3}));
  const frame::SectionValues beam = Section(v, frame::SectionKind::IBeam, {40, 1, 10, 12});
  frame::AppendNode(m, {200, 300, 300});
  frame::AppendBar(m, 3, 5, beam);
  frame::AppendNode(m, {200, 0, 300});
  frame::AppendBar(m, 5, 6, beam);
  const frame::SectionValues bar = Section(v, frame::SectionKind::RectangularBar, {20, 10});
  frame::AppendBar(m, 5, 2, bar);
  frame::AppendPanel(m, {2, 3, 4, 1}, 1);
  for (const int node : {1, 4, 6})
    for (int d = 1; d <= 6; ++d) frame::AppendSupport(m, node, d);
  const float loads[] = {5, -10, 0, 0, 0, 100};
  frame::SetNodeLoads(m, 5, loads);
  frame::AddLineLoad(m, 1, 2, 3, -1.0f);
  frame::PlaceNode(m, 5, {200, 300, 250});
  frame::RotateNode(m, 6, {200, 0, 0}, {200, 300, 0}, 90.0f / 57.295779);
  frame::AppendNode(m, frame::NodePoint(m, 5) + Vec3{100, 0, 0});
  frame::AppendBar(m, 5, 7, bar);
  return m;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Walk {
  const char* name;
  const frame::Variant* variant;
  const char* script;
  const char* saved;
  std::string_view title;
  FrameModel (*expected)();
};

class Walkthrough : public ::testing::TestWithParam<Walk> {
 protected:
  RunFolder folder_{"walkthrough_" + std::string(GetParam().name)};
};

TEST_P(Walkthrough, BuildsCalculatesAndSavesTheFrameOfTheSteps) {
  const Walk& w = GetParam();
  std::ostringstream out, err;
  const fs::path script = fs::path(SCRIPTS_DIR) / w.script;
  ASSERT_EQ(programs::RunProgram(*w.variant, {"--headless", "--size", "1024x768", "--keys", script.string()}, out, err),
            0)
      << err.str();
  // The pictures of the steps, kept for looking at.
  const fs::path screens = fs::path(SCREENS_DIR) / "walkthrough";
  fs::create_directories(screens);
  for (const fs::directory_entry& e : fs::directory_iterator(folder_.path()))
    if (e.path().extension() == ".png") fs::copy_file(e.path(), screens / e.path().filename(), fs::copy_options::overwrite_existing);

  FrameModel expected = w.expected();
  storage::MatrixStore store(w.variant->store, storage::kDefaultHeapBudget);
  store.Allocate();
  solver::testing::RecordingHost host;
  ASSERT_EQ(solver::RunCalculation(expected, store, host).result, solver::CalculationResult::Solved);
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(folder_.path() / "expected", expected, std::string(w.title), message)) << message;
  const std::string saved = Bytes(folder_.path() / w.saved);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved, Bytes(folder_.path() / "expected"));

  FrameModel read(*w.variant);
  frame::ReadError error;
  ASSERT_TRUE(frame::LoadModelFile(folder_.path() / w.saved, read, error)) << error.Describe();
  const solver::testing::ReferenceResults reference = solver::testing::ReferenceSolve(read);
  double largest = 0;
  for (double u : reference.displacement) largest = std::max(largest, std::abs(u));
  ASSERT_GT(largest, 0);
  // The file holds 4 decimals of each displacement.
  for (int e = 1; e <= read.Equations(); ++e)
    EXPECT_NEAR(read.displacement(1, e), reference.displacement[static_cast<std::size_t>(e - 1)], 1e-3 * largest + 1e-4)
        << "equation " << e;
  for (int s = 1; s <= read.ns; ++s) {
    const double r = reference.reaction[static_cast<std::size_t>(s - 1)];
    EXPECT_NEAR(read.loadCase(1).reaction[static_cast<std::size_t>(s - 1)], r, 1e-3 * std::abs(r) + 0.02)
        << "support " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, Walkthrough,
    ::testing::Values(Walk{"PlanePortal", &frame::kPlaneFrame, "portal.plk.keys", "PORTAL.PLK", "Портал"_cp, Portal},
                      Walk{"SpaceFrame", &frame::kSpaceFrame, "frame.sfk.keys", "KARKAS.SFK", "Каркас"_cp, SpaceFrame}),
    [](const ::testing::TestParamInfo<Walk>& info) { return info.param.name; });

}  // namespace
