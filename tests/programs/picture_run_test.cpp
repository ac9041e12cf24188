// Pictures without a display: the bundled models as the main window shows them, before and
// after the calculation, in one and four windows, and the refusals.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "display/device/palette.h"
#include "platform/media/png_file.h"
#include "programs/command_line.h"
#include "ui/screen_metrics.h"
#include "cantilever_picture.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

struct Example {
  const frame::Variant* variant;
  const char* file;
  int supportColour;
};
const Example kExamples[] = {{&frame::kSpaceFrame, "frame3d.SFK", 8}, {&frame::kPlaneFrame, "portal.PLK", 11}};

int RunWith(const Example& e, const std::vector<std::string>& args, std::string* errors = nullptr) {
  std::ostringstream out, err;
  const int status = programs::RunProgram(*e.variant, args, out, err);
  if (errors) *errors = err.str();
  return status;
}

// Pixels of a palette colour in the rectangle [x0, x1) x [y0, y1) of the picture.
int Count(const platform::Framebuffer& p, int colour, int x0, int y0, int x1, int y1) {
  const display::Palette palette;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += p.At(x, y) == palette[colour];
  return n;
}
// Inside the single drawing window, clear of its frame and of the text area (both drawn in
// the colours of the diagrams).
int CountInDrawing(const platform::Framebuffer& p, int colour) {
  const int top = ui::ComputeMetrics(static_cast<std::int16_t>(p.width()), static_cast<std::int16_t>(p.height()))
                      .textAreaTop;
  return Count(p, colour, 4, 4, p.width() - 4, top - 4);
}

class PictureRunTest : public ::testing::Test {
 protected:
  RunFolder folder_{"picture_run"};
};

TEST_F(PictureRunTest, SchemeThenResultsOfTheCalculation) {
  for (const Example& e : kExamples) {
    SCOPED_TRACE(e.file);
    fs::copy_file(fs::path(EXAMPLES_DIR) / e.file, e.file, fs::copy_options::overwrite_existing);
    ASSERT_EQ(RunWith(e, {"--picture", "scheme.png", "--size", "800x600", e.file}), 0);
    const platform::Framebuffer scheme = platform::ReadPng("scheme.png");
    EXPECT_EQ(scheme.width(), 800);
    EXPECT_EQ(scheme.height(), 600);
    EXPECT_GT(CountInDrawing(scheme, 15), 500);
    EXPECT_GT(CountInDrawing(scheme, e.supportColour), 20);
    // No results yet: the diagrams lie on their bars, under the bars' own lines.
    EXPECT_LT(CountInDrawing(scheme, 9) + CountInDrawing(scheme, 10), 20);

    ASSERT_EQ(RunWith(e, {"--picture", "results.png", "--size", "800x600", "--calc", e.file, "-o", "out.model"}), 0);
    EXPECT_TRUE(fs::exists("out.model"));
    const platform::Framebuffer results = platform::ReadPng("results.png");
    EXPECT_GT(CountInDrawing(results, 9), 200) << "moments";
    EXPECT_GT(CountInDrawing(results, 10), 200) << "normal forces";
  }
}

TEST_F(PictureRunTest, DiagramsAreFittedToTheModelToBeSeenAtOnce) {
  const Example& e = kExamples[1];
  programs::testing::WriteCantilever("LONG.PLK");
  ASSERT_EQ(RunWith(e, {"--picture", "long.png", "--size", "800x600", "--calc", "LONG.PLK", "-o", "out.PLK"}), 0);
  const platform::Framebuffer picture = platform::ReadPng("long.png");
  // The largest ordinate of each diagram is about a fifteenth of the 600 long bar, some 40
  // pixels here: the constant N and Q all along, the moment at the root, half of it at
  // mid-span.
  EXPECT_GT(programs::testing::ReachFromTheBar(picture, 10), 25) << "normal force";
  EXPECT_GT(programs::testing::ReachFromTheBar(picture, 14), 25) << "shear";
  EXPECT_GT(programs::testing::ReachFromTheBar(picture, 9), 12) << "moments";
}

TEST_F(PictureRunTest, FourWindowsEachShowTheScheme) {
  const Example& e = kExamples[0];
  ASSERT_EQ(RunWith(e, {"--picture", "four.png", "--size", "1024x768", "--windows", "4",
                    (fs::path(EXAMPLES_DIR) / e.file).string()}),
            0);
  const platform::Framebuffer p = platform::ReadPng("four.png");
  const int w = p.width() / 2, h = 300;  // the windows' tops, clear of the text area
  for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}})
    EXPECT_GT(Count(p, 15, x, y, x + w, y + h), 200) << "window at " << x << ", " << y;
}

TEST_F(PictureRunTest, Refusals) {
  const Example& e = kExamples[0];
  const std::string model = (fs::path(EXAMPLES_DIR) / e.file).string();
  std::ofstream("broken.SFK") << "title\r\nnot a model\r\n";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--picture", "a.png", "missing.SFK"}, "missing.SFK"},
      {{"--picture", "a.png", "broken.SFK"}, "broken.SFK"},
      {{"--picture", "no/such/folder/a.png", model}, "a.png"},
      {{"--picture", "a.png", "--view", "10", model}, "--view"},
      {{"--picture", "a.png", "--windows", "3", model}, "--windows"},
      {{"--view", "2", model}, "--picture"},
      {{"--picture", "a.png"}, "нужна одна модель"},
      {{"--picture", "a.png", "--keys", "k.keys", model}, "--keys"},
  };
  for (const Case& c : cases) {
    std::string errors;
    EXPECT_EQ(RunWith(e, c.args, &errors), 2) << c.args.back();
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists("a.png"));
  }
}

}  // namespace
