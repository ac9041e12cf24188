// A printout through a scheduler of our own: cupsd on a private socket, with a default queue
// whose backend writes every job to a folder. The set-up menu prints a drawing of two sheets;
// the job must arrive as one document of two pages of the queue's paper.

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "frame/model/model_file.h"
#include "base/code_page.h"
#include "pdf_probe.h"
#include "platform/program_end.h"
#include "programs/command_line.h"
#include "print_scene.h"
#include "wide_frame.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;

class PrivateCups : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string command =
        std::string("'") + PRIVATE_CUPS + "' start '" + folder_.string() + "' 2>'" + Log().string() + "'";
    if (std::system(command.c_str()) != 0) {
      std::ifstream log(Log());
      std::stringstream why;
      why << log.rdbuf();
      FAIL() << "the test's own cupsd did not start: " << why.str();
    }
    ::setenv("CUPS_SERVER", (folder_ / "cups.sock").c_str(), 1);
    started_ = true;
  }
  void TearDown() override {
    if (started_) std::system((std::string("'") + PRIVATE_CUPS + "' stop '" + folder_.string() + "'").c_str());
    fs::remove_all(folder_);
    fs::remove(Log());
  }
  fs::path Log() const { return fs::temp_directory_path() / ("cups_start_" + std::to_string(::getpid()) + ".log"); }

  // The first job the queue's backend wrote, once it is complete.
  std::optional<fs::path> WaitForJob() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
      if (std::system("lpstat -o cap 2>/dev/null | grep -q .") != 0)  // nothing left in the queue
        for (const auto& entry : fs::directory_iterator(folder_ / "out"))
          if (entry.path().filename().string().starts_with("job-")) return entry.path();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
  }

  fs::path folder_ = fs::temp_directory_path() / ("cups_" + std::to_string(::getpid()));
  bool started_ = false;
};

TEST_F(PrivateCups, TwoSheetsReachTheDefaultQueueAsOneJobOfTwoA4Pages) {
  const std::unique_ptr<platform::PrintSpooler> cups = platform::MakeCupsSpooler();
  // 300 mm across at scale 1 needs two sheets of 203.2 mm.
  testing::PrintScene scene(std::string("text 9\n") + std::string(testing::kPenDefaults), *cups,
                            {{0, 0, 300, 100}});
  scene.printer.Print();
  EXPECT_FALSE(fs::exists(scene.PdfFile())) << "the printout went to the file instead of the queue";
  const std::optional<fs::path> job = WaitForJob();
  ASSERT_TRUE(job) << "no job reached the queue's backend";
  const auto pages = testing::PdfPages(*job);
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    EXPECT_NEAR(page.width, 210, 0.1);
    EXPECT_NEAR(page.length, 297, 0.1);
  }
  // The queue states no resolution: the printer's dots stay 600 to the inch.
  EXPECT_TRUE(scene.shapes.s.screen.MenuItem(0).ends_with(" 600"));
  testing::WritePagePictures(*job, SCREENS_DIR, "print_cups_job", 40);
}

TEST(UnreachableCups, TheSheetsGoToThePdfFileAndTheMessageNamesIt) {
  ::setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
  const std::unique_ptr<platform::PrintSpooler> cups = platform::MakeCupsSpooler();
  testing::PrintScene scene(std::string("text 9\n") + std::string(testing::kPenDefaults), *cups, {{0, 0, 300, 100}});
  try {
    scene.printer.Print();
    FAIL() << "no message waited for its key";
  } catch (const platform::ProgramEnd&) {
  }
  const auto pages = testing::PdfPages(scene.PdfFile());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NEAR(pages[0].width, 203.2, 0.05);
  // The second row names the file; the first says why there is no printer, in Russian.
  std::string why;
  ASSERT_FALSE(cups->DefaultPrinter(why));
  EXPECT_EQ(why, "не задан принтер по умолчанию");
  EXPECT_TRUE(scene.TextAreaShows({text::Utf8ToCp866("Принтера нет: " + why),
                                   text::Utf8ToCp866("Листы записаны в файл " + scene.PdfFile().string())}));
}

TEST_F(PrivateCups, TheProgramPrintsItsSchemeFromTheFileMenu) {
  frame::FrameModel m = testing::WideFrame();
  const fs::path run = folder_ / "run";
  fs::create_directories(run);
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(run / "WIDE.PLK", m, "wide", message)) << message;
  // Start message; main menu 4: File; 5: the plotter menu; 1: the printer; 9: print; the pen
  // set-up with its defaults.
  std::ofstream(run / "print.keys") << "key enter\ntext 4\ntext 5\ntext 1\ntext 9\nkey esc\nkey esc\n";
  const fs::path prior = fs::current_path();
  fs::current_path(run);
  std::ostringstream out, err;
  const int status = programs::RunProgram(
      frame::kPlaneFrame, {"--headless", "--keys", (run / "print.keys").string(), (run / "WIDE").string()}, out, err);
  fs::current_path(prior);
  EXPECT_EQ(status, 3) << err.str();  // the script ran out in the plotter menu
  EXPECT_FALSE(fs::exists(run / "PRINT.PDF")) << "the printout went to the file instead of the queue";
  const std::optional<fs::path> job = WaitForJob();
  ASSERT_TRUE(job) << "no job reached the queue's backend";
  const auto pages = testing::PdfPages(*job);
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    EXPECT_NEAR(page.width, 210, 0.1);
    EXPECT_NEAR(page.length, 297, 0.1);
  }
  testing::WritePagePictures(*job, SCREENS_DIR, "print_cups_scheme", 40);
}

}  // namespace
}  // namespace exchange
