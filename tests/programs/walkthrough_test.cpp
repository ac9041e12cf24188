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
#include "frame/model/model_deletion.h"
#include "frame/model/model_file.h"
#include "frame/model/section.h"
#include "programs/command_line.h"
#include "reference_frame.h"
#include "../platform/run_folder.h"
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

// The edit menu's "Новая схема" with a modulus typed at its question.
void NewSchemeWithModulus(FrameModel& m, float modulus) {
  m.NewScheme(m.modulus(1));
  m.defaultModulus = modulus;
  m.modulus(1) = modulus;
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
  NewSchemeWithModulus(m, 200000);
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

// What both correction walk-throughs draw: nodes at the corners (0, 0), (0, 300), (400, 300) and
// (400, 0); the left column, by mistake a diagonal from node 2 to node 4 (bar 2), the right
// column from node 4 up, and the beam from node 3 to node 2.
void CornersAndBars(FrameModel& m, const frame::SectionValues& column, const frame::SectionValues& beam) {
  for (const Vec3& at : {Vec3{0, 0, 0}, Vec3{0, 300, 0}, Vec3{400, 300, 0}, Vec3{400, 0, 0}}) frame::AppendNode(m, at);
  frame::AppendBar(m, 1, 2, column);
  frame::AppendBar(m, 2, 4, column);
  frame::AppendBar(m, 4, 3, column);
  frame::AppendBar(m, 3, 2, beam);
}

// The plane frame of correction.plk.keys, its mistakes and corrections step by step: a wrong
// bar deleted, the modulus corrected and a second material given to the beam, the beam's
// area corrected on its results screen. The node cancelled at "Y=" and the node deleted and
// taken back leave nothing.
FrameModel CorrectedPlaneFrame() {
  const frame::Variant& v = frame::kPlaneFrame;
  FrameModel m(v);
  m.NewScheme(m.modulus(1));
  CornersAndBars(m, Section(v, frame::SectionKind::Explicit, {10, 1000}),
                 Section(v, frame::SectionKind::RectangularBar, {20, 10}));
  frame::DeleteBar(m, 2);
  EXPECT_EQ(frame::SetModulus(m, 1, 21000), "");
  frame::AppendMaterial(m, 7000);
  EXPECT_EQ(frame::SetBarMaterial(m, 3, 2), "");
  for (const int node : {1, 4})
    for (int d = 1; d <= 3; ++d) frame::AppendSupport(m, node, d);
  const float loads[] = {10, 0, 0};
  frame::SetNodeLoads(m, 2, loads);
  frame::AddLineLoad(m, 1, 2, 3, -1.0f);
  m.bar(3).f = 12;
  return m;
}

// The space frame of correction.sfk.keys, the same way: the modulus typed 20000 and corrected
// to 200000, material 2 given to the beam and the panel, the left column's area corrected on
// its results screen. The node moved by mistake and moved back by the undo leaves nothing.
FrameModel CorrectedSpaceFrame() {
  const frame::Variant& v = frame::kSpaceFrame;
  FrameModel m(v);
  NewSchemeWithModulus(m, 20000);
  CornersAndBars(m, Section(v, frame::SectionKind::Explicit, {10, 1000, 500, 800}),
                 Section(v, frame::SectionKind::Pipe, {20, 16}));
  frame::AppendPanel(m, {2, 3, 4, 1}, 1);
  for (const int node : {1, 4})
    for (int d = 1; d <= 6; ++d) frame::AppendSupport(m, node, d);
  frame::DeleteBar(m, 2);
  EXPECT_EQ(frame::SetModulus(m, 1, 200000), "");
  frame::AppendMaterial(m, 70000);
  EXPECT_EQ(frame::SetBarMaterial(m, 3, 2), "");
  EXPECT_EQ(frame::SetPanelMaterial(m, 1, 2), "");
  const float loads[] = {10, 0, 0, 0, 0, 0};
  frame::SetNodeLoads(m, 2, loads);
  frame::AddLineLoad(m, 1, 2, 3, -1.0f);
  m.bar(1).f = 12;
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
  const char* size;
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
  ASSERT_EQ(programs::RunProgram(*w.variant, {"--headless", "--size", w.size, "--keys", script.string()}, out, err),
            0)
      << err.str();
  // The pictures of the steps, kept for looking at, named with the window's size.
  const fs::path screens = fs::path(SCREENS_DIR) / "walkthrough";
  fs::create_directories(screens);
  for (const fs::directory_entry& e : fs::directory_iterator(folder_.path()))
    if (e.path().extension() == ".png")
      fs::copy_file(e.path(), screens / (e.path().stem().string() + "-" + w.size + ".png"),
                    fs::copy_options::overwrite_existing);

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
  base::FileError error;
  ASSERT_TRUE(frame::LoadModelFile(folder_.path() / w.saved, read, error)) << base::Describe(error);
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
    ::testing::Values(
        Walk{"PlanePortal", &frame::kPlaneFrame, "portal.plk.keys", "1024x768", "PORTAL.PLK", "Портал"_cp, Portal},
        Walk{"SpaceFrame", &frame::kSpaceFrame, "frame.sfk.keys", "1024x768", "KARKAS.SFK", "Каркас"_cp, SpaceFrame},
        // The corrections at the smallest window and at a large one: the same keys, the same file.
        Walk{"PlaneCorrections640", &frame::kPlaneFrame, "correction.plk.keys", "640x480", "RAMA.PLK", "Рама"_cp,
             CorrectedPlaneFrame},
        Walk{"PlaneCorrections1920", &frame::kPlaneFrame, "correction.plk.keys", "1920x1080", "RAMA.PLK", "Рама"_cp,
             CorrectedPlaneFrame},
        Walk{"SpaceCorrections640", &frame::kSpaceFrame, "correction.sfk.keys", "640x480", "KORPUS.SFK",
             "Корпус"_cp, CorrectedSpaceFrame},
        Walk{"SpaceCorrections1920", &frame::kSpaceFrame, "correction.sfk.keys", "1920x1080", "KORPUS.SFK",
             "Корпус"_cp, CorrectedSpaceFrame}),
    [](const ::testing::TestParamInfo<Walk>& info) { return info.param.name; });

}  // namespace
