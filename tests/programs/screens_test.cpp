// Reference pictures under <build>/screens/ for a person to look at, made by key scripts on the
// whole program: each bundled example as a scheme, then calculated with all its diagrams, each
// diagram alone, the moment diagrams on the other side and in four windows, at 640 x 480 and
// 1920 x 1080. The diagrams switched in the results menu show in the pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/media/png_file.h"
#include "platform/window.h"
#include "programs/command_line.h"
#include "drawing_pixels.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

// The results menu switches M with item 3 in both programs; item 1 switches N (and Q in the
// space frame), item 2 Mk in the space frame and Q in the plane frame.
struct Example {
  const frame::Variant* variant;
  const char* file;
  const char* view;  // keys that set the view the pictures are taken in
};

// The space frame in the axonometric standard view 4, fitted; the plane frame as it starts.
const Example kExamples[] = {{&frame::kSpaceFrame, "frame3d.SFK", "text V\ntext 0\ntext 4\ntext B\n"},
                             {&frame::kPlaneFrame, "portal.PLK", ""}};

constexpr int kMomentColour = 9, kNormalColour = 10, kShearColour = 14, kTorsionColour = 13;

std::string SizeName(platform::Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class ScreensTest : public ::testing::TestWithParam<platform::Size> {
 protected:
  void SetUp() override { fs::create_directories(SCREENS_DIR); }
  std::string Shot(const std::string& what) const {
    return (fs::path(SCREENS_DIR) / (what + "_" + SizeName(GetParam()) + ".png")).string();
  }
  int Run(const frame::Variant& v, const std::string& script, std::vector<std::string> extra = {}) {
    std::ofstream(folder_.path() / "run.keys") << script;
    std::vector<std::string> args{"--headless", "--size", SizeName(GetParam()), "--keys",
                                  (folder_.path() / "run.keys").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return programs::RunProgram(v, args, out_, err_);
  }

  RunFolder folder_{"screens_" + SizeName(GetParam())};
  std::ostringstream out_, err_;
};

TEST_P(ScreensTest, SchemesAndTheirDiagrams) {
  for (const Example& e : kExamples) {
    SCOPED_TRACE(e.file);
    fs::copy_file(fs::path(EXAMPLES_DIR) / e.file, e.file, fs::copy_options::overwrite_existing);
    const std::string p = std::string(e.variant->name) + "_";
    const auto shot = [&](const std::string& what) { return "screenshot " + Shot(p + what) + "\n"; };
    // The main menu, the calculation, the side flipped and back, then the results menu: every
    // diagram but M off, then M alone off and the others on in turn; four windows, fitted, last.
    std::string script = "key Enter\n" + std::string(e.view) + shot("scheme") + "text 2\n" + shot("results") + "text 5\n" +
                         shot("results_other_side") + "text 5\ntext 3\n";
    script += "text 1\ntext 2\n" + shot("m_only");
    script += "text 3\ntext 1\n" + shot("diagram_1_only");
    script += "text 1\ntext 2\n" + shot("diagram_2_only");
    script += "text 1\ntext 3\nkey Esc\ntext $\nkey Ctrl+B\n" + shot("results_four_windows") + "key Ctrl+Z\ntext 0\n";
    ASSERT_EQ(Run(*e.variant, script, {e.file}), 0) << err_.str();

    const auto picture = [&](const char* what) { return platform::ReadPng(Shot(p + what)); };
    const platform::Framebuffer scheme = picture("scheme"), results = picture("results");
    const platform::Framebuffer m = picture("m_only"), one = picture("diagram_1_only"), two = picture("diagram_2_only");
    EXPECT_LT(CountInDrawing(scheme, kMomentColour), 20) << "no results yet";
    EXPECT_GT(CountInDrawing(results, kMomentColour), 200);
    EXPECT_GT(CountInDrawing(m, kMomentColour), 200);
    EXPECT_LT(CountInDrawing(m, kNormalColour), 20);
    EXPECT_LT(CountInDrawing(one, kMomentColour), 20);
    EXPECT_GT(CountInDrawing(one, kNormalColour), 200);
    EXPECT_LT(CountInDrawing(two, kNormalColour), 20);
    // The second switch: Mk in the space frame, Q in the plane frame.
    EXPECT_GT(CountInDrawing(two, e.variant->hasPanels ? kTorsionColour : kShearColour), 100);
    // The flipped side moves the moment diagrams: the two pictures differ in their pixels.
    EXPECT_NE(picture("results_other_side").pixels(), results.pixels());
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensTest, ::testing::Values(platform::Size{640, 480}, platform::Size{1920, 1080}),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
