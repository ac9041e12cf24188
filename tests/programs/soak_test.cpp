// Random keys, clicks, resizes and close requests on each program's headless window with a
// model loaded. Every run must end by itself, either through the program's own exit or when
// its script runs out, never by an error. The environment's SOAK_EVENTS sets the number of
// events per program (the build's default otherwise), SOAK_SEED the first seed. A failing
// script is kept as soak_failed.keys in the build folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "programs/interactive_program.h"
#include "../platform/run_folder.h"
#include "screen_fixture.h"
#include "storage/matrix_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEventsPerRun = 1000;

long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text ? std::strtol(text, nullptr, 10) : fallback;
}

// One event a line, drawn from what a user can do in any menu, but Tab (Ctrl-I): in the
// chooser it lists the directories, and a random walk through them would write files all
// over the disk.
class ScriptWriter {
 public:
  explicit ScriptWriter(unsigned seed) : rng_(seed) {}

  std::string Script(int events) {
    std::string script;
    for (int i = 0; i < events; ++i) script += Event() + '\n';
    return script;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string Event() {
    static const std::vector<std::string> kKeys = {
        "Enter", "Enter", "Esc", "Esc", "Space", "Backspace", "Up", "Down", "Left", "Right", "PgUp", "PgDn",
        "Home", "End", "Delete", "Ctrl+Left", "Ctrl+Right", "Ctrl+Up", "Ctrl+Down", "Shift+Left", "Shift+Up",
        "Ctrl+Home", "Ctrl+End", "Ctrl+A", "Ctrl+B", "Ctrl+D", "Ctrl+E", "Ctrl+N", "Ctrl+Q", "Ctrl+R",
        "Ctrl+V", "Ctrl+Z"};
    static const std::string kTyped = "0123456789012345678912345[]]]YyNnXxBbRrVvZzEeKkDdPpLlAaMmCcTtUuQqSs;+-.,!$@ ";
    static const std::vector<std::string> kCyrillic = {"Д", "н", "Я", "ё"};
    const int kind = Pick(100);
    if (kind < 45) return "key " + kKeys[static_cast<std::size_t>(Pick(static_cast<int>(kKeys.size())))];
    if (kind < 80) return "text " + std::string(1, kTyped[static_cast<std::size_t>(Pick(static_cast<int>(kTyped.size())))]);
    if (kind < 82) return "text " + kCyrillic[static_cast<std::size_t>(Pick(4))];
    if (kind < 94) {
      static const char* const kButtons[] = {"move", "left", "right"};
      return std::string("mouse ") + kButtons[Pick(3)] + " " + std::to_string(Pick(width_ + 20)) + " " +
             std::to_string(Pick(height_ + 20));
    }
    if (kind < 99) {
      // Small windows mostly: every event may repaint the whole window.
      static const int kSizes[][2] = {{640, 480}, {800, 600}, {320, 200}, {100, 80}, {1280, 720}};
      const int s = Pick(10);
      width_ = s < 5 ? kSizes[s][0] : 1 + Pick(640);
      height_ = s < 5 ? kSizes[s][1] : 1 + Pick(480);
      return "resize " + std::to_string(width_) + "x" + std::to_string(height_);
    }
    return Pick(4) == 0 ? "close yes" : "close no";
  }

  std::mt19937 rng_;
  int width_ = 640, height_ = 480;
};

struct Program {
  const frame::Variant* variant;
  const char* example;
};

class Soak : public ::testing::TestWithParam<Program> {};

TEST_P(Soak, RandomInputNeverBreaksTheProgram) {
  const Program& p = GetParam();
  // Random keys reach "Вывод на принтер": no real printer gets the sheets, they go to the file.
  ::setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
  RunFolder folder("soak_" + std::string(p.variant->name));
  fs::copy_file(fs::path(EXAMPLES_DIR) / p.example, folder.path() / p.example);
  const long wanted = EnvironmentNumber("SOAK_EVENTS", SOAK_EVENTS);
  unsigned seed = static_cast<unsigned>(EnvironmentNumber("SOAK_SEED", 1));
  long played = 0;
  int runs = 0;
  while (played < wanted) {
    const std::string script = ScriptWriter(seed).Script(kEventsPerRun);
    std::ofstream(folder.path() / "soak.keys") << script;
    fs::current_path(folder.path());
    platform::ProgramOptions options;
    options.headless = true;
    options.keys = (folder.path() / "soak.keys").string();
    options.rest = {p.example};
    std::ostringstream out, err;
    ui::testing::ManualClock clock;
    const int status = programs::RunInteractive(*p.variant, options, storage::kDefaultHeapBudget, out, err, clock);
    if (status != 0 && status != 3) {
      fs::copy_file(folder.path() / "soak.keys", fs::path(SOAK_FAILED_DIR) / "soak_failed.keys",
                    fs::copy_options::overwrite_existing);
      FAIL() << p.variant->name << " seed " << seed << ": status " << status << ": " << err.str();
    }
    // A run that ended through the program's own exit may have left keys unplayed.
    if (status == 3) played += kEventsPerRun;
    ++runs;
    ++seed;
    // Back to the bundled model for the next run: the menus may have written over it.
    fs::copy_file(fs::path(EXAMPLES_DIR) / p.example, folder.path() / p.example, fs::copy_options::overwrite_existing);
  }
  RecordProperty("runs", runs);
  EXPECT_GE(played, wanted);
}

INSTANTIATE_TEST_SUITE_P(Programs, Soak,
                         ::testing::Values(Program{&frame::kSpaceFrame, "frame3d.SFK"},
                                           Program{&frame::kPlaneFrame, "portal.PLK"}),
                         [](const auto& info) { return std::string(info.param.variant->name); });

}  // namespace
