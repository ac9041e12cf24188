// Every file a run writes and its standard output, onto targets that take nothing or must not
// be replaced, and runs side by side onto one target: each run tells its failure with exit
// status 2, leaves the target as it was and never reports a write it did not make.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "../platform/full_device.h"
#include "../platform/side_by_side.h"
#include "frame/model/model_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kPortal = EXAMPLES_DIR "/portal.PLK";
const std::string kPlan = EXAMPLES_DIR "/PLAN.SGA";

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Outcome {
  int status;
  std::string out, err;
};

Outcome RunPlk(const std::vector<std::string>& args, std::ostream& out) {
  std::ostringstream err;
  const int status = programs::RunProgram(frame::kPlaneFrame, args, out, err);
  return {status, "", err.str()};
}

Outcome RunPlk(const std::vector<std::string>& args) {
  std::ostringstream out;
  Outcome r = RunPlk(args, out);
  r.out = out.str();
  return r;
}

// The arguments of a run, the target "@" replaced by name.
std::vector<std::string> Args(std::vector<std::string> args, const std::string& name) {
  for (std::string& a : args)
    if (a == "@") a = name;
  return args;
}

// A temporary file of the target's left beside it (the scratch files are the run's own).
bool TemporaryLeft(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("OUT") && name != "OUT" && name != "OUT.PLK") return true;
  }
  return false;
}

TEST(OutputTargets, EveryWriterTellsAFullDeviceAndARefusedFileAndLeavesThem) {
  const std::vector<std::vector<std::string>> writers = {
      {"--calc", "portal.PLK", "-o", "@"},
      {"--calc", "portal.PLK", "-o", "R.PLK", "--json", "@"},
      {"--pdf", "@", "portal.PLK"},
      {"--picture", "@", "portal.PLK"},
      {"--drawing", kPlan, "--picture", "@"},
      {"--drawing", kPlan, "--geo", "@"},
      {"--drawing", kPlan, "--ugf", "@"},
      {"--headless", "--screenshot", "@", "portal.PLK"},
  };
  struct Target {
    const char* name;
    void (*make)(const fs::path&);
    bool (*unchanged)(const fs::path&);
  } targets[] = {
      {"a full device", platform_test::MakeFullDevice, platform_test::IsStillTheDevice},
      {"a read-only file",
       [](const fs::path& p) {
         std::ofstream(p) << "old";
         fs::permissions(p, fs::perms::owner_read);
       },
       [](const fs::path& p) { return fs::is_regular_file(p) && Bytes(p) == "old"; }},
  };
  for (const Target& t : targets)
    for (const std::vector<std::string>& writer : writers) {
      RunFolder folder("output_targets");
      fs::copy_file(kPortal, "portal.PLK");
      t.make("OUT");
      const std::vector<std::string> args = Args(writer, "OUT");
      const Outcome r = RunPlk(args);
      const std::string what = std::string(t.name) + ", " + ::testing::PrintToString(args);
      EXPECT_EQ(r.status, 2) << what << "\n" << r.out << r.err;
      EXPECT_NE(r.err.find("OUT"), std::string::npos) << what << ": " << r.err;
      EXPECT_TRUE(t.unchanged("OUT")) << what;
      EXPECT_FALSE(TemporaryLeft(folder.path())) << what;
    }
}

// Standard output that takes nothing (a full disk behind it).
class FullOutput : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(OutputTargets, AStandardOutputThatTakesNothingFailsTheRun) {
  const std::vector<std::vector<std::string>> runs = {
      {"--calc", "portal.PLK", "-o", "R.PLK"},
      {"--drawing", kPlan, "--list"},
  };
  for (const std::vector<std::string>& args : runs) {
    RunFolder folder("full_output");
    fs::copy_file(kPortal, "portal.PLK");
    FullOutput full;
    std::ostream out(&full);
    const Outcome r = RunPlk(args, out);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find("ошибка записи в стандартный вывод"), std::string::npos) << r.err;
  }
}

// Runs side by side, each calculating its own model onto one target over and over: every run
// succeeds and the target ends as one of them wrote it.
TEST(OutputTargets, RunsSideBySideOntoOneTargetEachReplaceItWhole) {
  RunFolder folder("side_by_side_target");
  constexpr int kRuns = 8, kRepeats = 6;
  std::vector<std::string> alone;
  for (int r = 0; r < kRuns; ++r) {
    frame::FrameModel m(frame::kPlaneFrame);
    base::FileError error;
    ASSERT_TRUE(frame::LoadModelFile(kPortal, m, error)) << base::Describe(error);
    m.load(1, frame::EquationNumber(3, 2, 1)) += static_cast<float>(r + 1);
    std::string message;
    const std::string model = "m" + std::to_string(r) + ".PLK";
    ASSERT_TRUE(frame::SaveModelFile(model, m, m.title, message)) << message;
    ASSERT_EQ(RunPlk({"--calc", model, "-o", "alone.PLK"}).status, 0);
    alone.push_back(Bytes("alone.PLK"));
  }
  const std::vector<int> failures = platform_test::RunSideBySide(kRuns, [](int r) {
    int failed = 0;
    for (int i = 0; i < kRepeats; ++i)
      failed += RunPlk({"--calc", "m" + std::to_string(r) + ".PLK", "-o", "OUT.PLK"}).status != 0;
    return failed;
  });
  EXPECT_EQ(failures, std::vector<int>(kRuns, 0)) << "runs that failed to write OUT.PLK, by run";
  const std::string out = Bytes("OUT.PLK");
  EXPECT_NE(std::find(alone.begin(), alone.end(), out), alone.end()) << "OUT.PLK is not as a run wrote it";
  EXPECT_FALSE(TemporaryLeft(folder.path()));
}

}  // namespace
