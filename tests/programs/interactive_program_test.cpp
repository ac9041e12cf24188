#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cantilever_picture.h"
#include "frame/model/model_file.h"
#include "platform/png_file.h"
#include "programs/command_line.h"
#include "run_folder.h"

namespace {

namespace fs = std::filesystem;

class InteractiveProgram : public ::testing::Test {
 protected:

  int Run(const frame::Variant& v, const std::string& script, std::vector<std::string> extra) {
    std::ofstream(dir_ / "run.keys") << script;
    std::vector<std::string> args{"--headless", "--keys", (dir_ / "run.keys").string(), "--screenshot",
                                  (dir_ / "end.png").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return programs::RunProgram(v, args, out_, err_);
  }

  RunFolder folder_{"interactive_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  const fs::path& dir_ = folder_.path();
  std::ostringstream out_, err_;
};

TEST_F(InteractiveProgram, ShowsTheMainMenuUntilTheScriptRunsOut) {
  // The start message takes a key, the key help another; then the main menu waits.
  EXPECT_EQ(Run(frame::kSpaceFrame, "key Enter\nkey Enter\n", {}), 3) << err_.str();
  EXPECT_NE(err_.str().find("run.keys"), std::string::npos) << err_.str();
  EXPECT_GT(fs::file_size(dir_ / "end.png"), 1000u);
}

TEST_F(InteractiveProgram, ClosingTheWindowEndsTheRunNormally) {
  EXPECT_EQ(Run(frame::kPlaneFrame, "key Enter\nkey Enter\nclose no\nclose yes\n", {}), 0) << err_.str();
  EXPECT_FALSE(fs::exists(dir_ / "MAT.TMP")) << "made without a calculation";
}

TEST_F(InteractiveProgram, CalculatesTheModelNamedOnTheCommandLine) {
  // A zero-length bar: the plane frame's refusal reaches standard output, so the model was
  // read from the parameter (given without its extension) and calculated from the menu.
  frame::FrameModel m(frame::kPlaneFrame);
  m.nn = 2;
  m.nb = 1;
  m.bar(1).start = 1;
  m.bar(1).end = 2;
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(dir_ / "short.PLK", m, "short", message)) << message;
  EXPECT_EQ(Run(frame::kPlaneFrame, "key Enter\ntext 2\nkey Enter\n", {(dir_ / "short").string()}), 3)
      << err_.str();
  EXPECT_NE(out_.str().find(" ***   nulewaq dlina stervnq 1   ***"), std::string::npos) << out_.str();
  EXPECT_TRUE(fs::exists(dir_ / "MAT.TMP"));
}

TEST_F(InteractiveProgram, TheCalculationOfTheModelOnTheCommandLineIsDrawnFittedToBeSeen) {
  programs::testing::WriteCantilever(dir_ / "LONG.PLK");
  // The start message's key, then "2"; the summary of the calculation waits for the next key.
  EXPECT_EQ(Run(frame::kPlaneFrame, "key Enter\ntext 2\n", {(dir_ / "LONG").string()}), 3) << err_.str();
  const platform::Framebuffer end = platform::ReadPng((dir_ / "end.png").string());
  // A fifteenth of the 600 long bar is some 30 pixels in the 640 x 480 window.
  EXPECT_GT(programs::testing::ReachFromTheBar(end, 10), 20) << "normal force";
  EXPECT_GT(programs::testing::ReachFromTheBar(end, 14), 20) << "shear";
  EXPECT_GT(programs::testing::ReachFromTheBar(end, 9), 10) << "moments";
}

TEST_F(InteractiveProgram, AModelReadThroughTheFileMenuIsDrawnAtScalesFittedToIt) {
  programs::testing::WriteCantilever(dir_ / "LONG.PLK");
  ASSERT_EQ(Run(frame::kPlaneFrame, "", {"--calc", (dir_ / "LONG.PLK").string(), "-o", (dir_ / "DONE.PLK").string()}),
            0)
      << err_.str();
  fs::remove(dir_ / "LONG.PLK");
  // Start message, key help, File menu 2 and the chooser's only model.
  EXPECT_EQ(Run(frame::kPlaneFrame, "key Enter\nkey Enter\ntext 4\ntext 2\nkey Enter\n", {}), 3) << err_.str();
  const platform::Framebuffer end = platform::ReadPng((dir_ / "end.png").string());
  // In the start view, some 2.6 units a pixel: the constant N and Q some 15 pixels from the bar.
  EXPECT_GT(programs::testing::ReachFromTheBar(end, 10), 8) << "normal force";
  EXPECT_GT(programs::testing::ReachFromTheBar(end, 14), 8) << "shear";
}

}  // namespace
