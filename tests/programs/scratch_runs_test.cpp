// The standalone calculation's scratch file "MAT.TMP" is each run's own: calculations run side
// by side in one folder give the results each gives alone, and a folder that may not be
// written still calculates.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/side_by_side.h"
#include "../storage/unwritable_folder.h"
#include "frame/model/model_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

// Two matrix blocks: ten nodes fit, and most of the support rows go to "MAT.TMP".
const std::string kTwoBlocks = std::to_string(2 * 3072 + 6001);

// A chain of ten plane bars along X, fixed at node 1 and held along X at the others (which
// changes nothing but adds support rows), loaded at its tip by load; the modulus
// makes the stiffness rows that the file holds differ from one model to the next.
void WriteChain(const fs::path& file, float load, float modulus = 72000) {
  frame::FrameModel m(frame::kPlaneFrame);
  m.modulus(1) = modulus;
  m.title = "chain";
  m.nn = 10;
  for (int k = 1; k <= 10; ++k) m.node(k) = {static_cast<float>(k - 1), 0, 0};
  m.nb = 9;
  for (int e = 1; e <= 9; ++e) m.bar(e) = frame::Bar{e, e + 1, 1, 0, 10, 0, 100, 0};
  m.ns = 12;
  for (int s = 1; s <= 3; ++s) m.support(s).equation = s;
  for (int k = 2; k <= 10; ++k) m.support(k + 2).equation = frame::EquationNumber(3, k, 1);
  m.load(1, frame::EquationNumber(3, 10, 2)) = load;
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(file, m, m.title, message)) << message;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int Calculate(const fs::path& model, const fs::path& output) {
  std::ostringstream out, err;
  return programs::RunProgram(frame::kPlaneFrame,
                              {"--calc", model.string(), "-o", output.string(), "--heap-budget", kTwoBlocks}, out,
                              err);
}

TEST(ScratchRuns, CalculationsSideBySideInOneFolderEachGiveTheirOwnResults) {
  RunFolder folder("scratch_side_by_side");
  constexpr int kRuns = 4, kRepeats = 25;
  std::vector<std::string> alone;
  for (int r = 0; r < kRuns; ++r) {
    const fs::path model = folder.path() / ("m" + std::to_string(r) + ".PLK");
    WriteChain(model, -1.0f - 7.0f * static_cast<float>(r), 1000.0f * static_cast<float>(r + 1));
    ASSERT_EQ(Calculate(model, folder.path() / ("alone" + std::to_string(r) + ".PLK")), 0);
    alone.push_back(Bytes(folder.path() / ("alone" + std::to_string(r) + ".PLK")));
  }

  const std::vector<int> failures = platform_test::RunSideBySide(kRuns, [&](int r) {
    int failed = 0;
    for (int i = 0; i < kRepeats; ++i) {
      const fs::path out = folder.path() / ("out" + std::to_string(r) + "_" + std::to_string(i) + ".PLK");
      if (Calculate(folder.path() / ("m" + std::to_string(r) + ".PLK"), out) != 0 ||
          Bytes(out) != alone[static_cast<std::size_t>(r)])
        ++failed;
    }
    return failed;
  });
  EXPECT_EQ(failures, std::vector<int>(kRuns, 0)) << "runs whose results differ from the run alone, by run";
}

TEST(ScratchRuns, AFolderThatMayNotBeWrittenStillCalculates) {
  RunFolder models("scratch_models");
  const scratch_test::UnwritableFolder unwritable("scratch_cwd");
  if (unwritable.path().empty()) GTEST_SKIP() << "no folder this user may not write";
  WriteChain(models.path() / "m.PLK", -3);
  fs::current_path(unwritable.path());
  const int status = Calculate(models.path() / "m.PLK", models.path() / "out.PLK");
  fs::current_path(models.path());
  ASSERT_EQ(status, 0);
  frame::FrameModel result(frame::kPlaneFrame);
  base::FileError error;
  ASSERT_TRUE(frame::LoadModelFile(models.path() / "out.PLK", result, error)) << base::Describe(error);
  EXPECT_NEAR(result.loadCase(1).reaction[1], 3, 0.01);
}

}  // namespace
