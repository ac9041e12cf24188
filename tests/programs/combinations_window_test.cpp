// Load combinations in the window, driven by a key script on the bundled portal given a second
// load case (wind): two combinations typed in main menu 6, the envelope stepped to, the results
// menu and a node's screen over it. The pictures land in <build>/screens/ to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/model/combination_file.h"
#include "frame/model/model_file.h"
#include "platform/media/png_file.h"
#include "programs/command_line.h"
#include "drawing_pixels.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMomentColour = 9;

std::string Shot(const std::string& what) { return (fs::path(SCREENS_DIR) / ("combinations_" + what + ".png")).string(); }

TEST(CombinationsWindow, TypedCombinationsAndTheirEnvelopeAreShown) {
  fs::create_directories(SCREENS_DIR);
  RunFolder folder("combinations_window");
  frame::FrameModel portal(frame::kPlaneFrame);
  base::FileError error;
  ASSERT_TRUE(frame::LoadModelFile(fs::path(EXAMPLES_DIR) / "portal.PLK", portal, error)) << base::Describe(error);
  // Case 2: wind from the left on the columns' heads.
  portal.Reserve(portal.nn, portal.nb, 0, portal.ns, 2, portal.nm);
  portal.nlc = 2;
  portal.load(2, frame::EquationNumber(3, 3, 1)) = 80;
  portal.load(2, frame::EquationNumber(3, 5, 1)) = 40;
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile("portal.PLK", portal, portal.title, message)) << message;

  const auto shot = [](const std::string& what) { return "screenshot " + Shot(what) + "\n"; };
  // Calculated; main menu 6 at once: ULS typed and shown, WL typed and shown, then item 1 steps
  // on to the envelope's largest values; the results menu over it, and node 3's screen.
  const std::string script = "key Enter\ntext 2\n" + shot("case_1") + "text 6\n" +
                             "text 2\ntext ULS=1.35*1+1.5*2\nkey Enter\n" + shot("uls") +
                             "text 2\ntext WL=1*1-1.5*2\nkey Enter\n" + shot("wl") + "text 3\n" +
                             shot("list") + "key Esc\n" + "text 1\n" + shot("envelope") +
                             "key Esc\ntext 3\n" + shot("results_menu") + "text 7\ntext K\ntext 0\nkey Enter\n"
                             "text 600\nkey Enter\ntext Q\n" + shot("node_screen") + "key Esc\nkey Esc\nkey Esc\n"
                             "key Ctrl+Z\ntext 0\n";
  std::ofstream("run.keys") << script;
  std::ostringstream out, err;
  ASSERT_EQ(programs::RunProgram(frame::kPlaneFrame,
                                 {"--headless", "--size", "1024x768", "--keys", "run.keys", "portal.PLK"}, out, err),
            0)
      << err.str();

  const auto moments = [](const char* what) { return CountInDrawing(platform::ReadPng(Shot(what)), kMomentColour); };
  const int caseOne = moments("case_1"), uls = moments("uls"), wl = moments("wl"), envelope = moments("envelope");
  EXPECT_GT(caseOne, 200);
  // Each combination has a diagram of its own, and the envelope draws both extremes.
  EXPECT_NE(platform::ReadPng(Shot("uls")).pixels(), platform::ReadPng(Shot("case_1")).pixels());
  EXPECT_NE(platform::ReadPng(Shot("wl")).pixels(), platform::ReadPng(Shot("uls")).pixels());
  EXPECT_GT(envelope, uls);
  EXPECT_GT(envelope, wl);
}

}  // namespace
