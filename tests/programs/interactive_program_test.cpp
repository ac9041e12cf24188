#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cantilever_picture.h"
#include "frame/model/model_file.h"
#include "platform/media/png_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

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

TEST_F(InteractiveProgram, SavingTheCommandLineModelWithTheDefaultsKeepsItsNameAndTitle) {
  // The File menu's save: the name prompt, the overwrite question and the title prompt, each
  // answered with its default.
  for (const frame::Variant* v : {&frame::kSpaceFrame, &frame::kPlaneFrame}) {
    frame::FrameModel m(*v);
    m.nn = 2;
    m.node(2).x = 100;
    std::string message;
    const fs::path file = dir_ / ("kept" + std::string(v->extension));
    ASSERT_TRUE(frame::SaveModelFile(file, m, "A title of the file", message)) << message;
    const fs::file_time_type written = fs::last_write_time(file);
    EXPECT_EQ(Run(*v, "key Enter\nkey Ctrl+Z\ntext 1\nkey Enter\ntext Y\nkey Enter\nkey Ctrl+Z\ntext 0\n",
                  {(dir_ / "kept").string()}),
              0)
        << err_.str();
    frame::FrameModel read(*v);
    base::FileError error;
    ASSERT_TRUE(frame::LoadModelFile(file, read, error)) << base::Describe(error);
    EXPECT_EQ(read.title, "A title of the file") << v->name;
    EXPECT_NE(fs::last_write_time(file), written) << v->name << ": saved again";
  }
}

struct LeaveCase {
  const char* name;
  const char* keys;    // after the calculation, which changes the model: its results are saved
  int status;          // 3: the script ran out with the program still running
  bool written;        // the model file holds the results afterwards
};

class LeavingWithUnsavedWork : public InteractiveProgram, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingWithUnsavedWork, AsksWhetherToSave) {
  for (const auto& [variant, example] : {std::pair{&frame::kSpaceFrame, "frame3d.SFK"}, std::pair{&frame::kPlaneFrame, "portal.PLK"}}) {
    SCOPED_TRACE(example);
    fs::copy_file(fs::path(EXAMPLES_DIR) / example, dir_ / example, fs::copy_options::overwrite_existing);
    std::ifstream in(dir_ / example, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const int status = Run(*variant, std::string("key Enter\ntext 2\n") + GetParam().keys, {(dir_ / example).string()});
    EXPECT_EQ(status, GetParam().status) << err_.str();
    std::ifstream afterIn(dir_ / example, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(afterIn)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after != before, GetParam().written);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CloseBox, LeavingWithUnsavedWork,
    ::testing::Values(LeaveCase{"NoLeavesWithoutSaving", "close yes\ntext N\n", 0, false},
                      LeaveCase{"EscStays", "close yes\nkey Esc\n", 3, false},
                      LeaveCase{"NoToClosingAsksNothing", "close no\n", 3, false},
                      // The save's questions: the name and the title keep their defaults.
                      LeaveCase{"YesSavesAndLeaves", "close yes\ntext Y\nkey Enter\ntext Y\nkey Enter\n", 0, true},
                      LeaveCase{"ASaveNotDoneStays", "close yes\ntext Y\nkey Enter\ntext N\n", 3, false},
                      LeaveCase{"SavedWorkLeavesAtOnce", "key Ctrl+Z\ntext 1\nkey Enter\ntext Y\nkey Enter\nclose yes\n", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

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
