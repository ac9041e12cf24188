// The batch modes start and end without the window, printing and PNG libraries: the dynamic
// loader's own record of every file it maps in a real run of each program names none of them,
// while the modes that draw load them through the media module found beside the program, and
// say so, changing no file, when it is missing.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../platform/run_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// What the window, the printing and the PNG writer bring, the module itself among them.
const char* const kMediaFiles[] = {"libSDL2", "libcairo", "libcups", "libpng", MEDIA_MODULE_FILE};

std::string Text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct RecordedRun {
  int status = -1;
  std::string output;            // standard output and error together
  std::set<std::string> loaded;  // every file the loader mapped, at start-up or later
};

// Runs the program in the current folder with the loader writing down each file it maps.
RecordedRun RunRecorded(const fs::path& program, const std::vector<std::string>& args) {
  const fs::path record = fs::current_path() / "loader";
  std::vector<std::string> env{"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + record.string()};
  for (char** e = environ; *e; ++e)
    if (!std::string(*e).starts_with("LD_DEBUG")) env.emplace_back(*e);
  std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  RecordedRun run;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.output = Text("output");
  // The loader writes one file a process, "loader.<pid>", lines like
  // "  123:	file=libc.so.6 [0];  needed by ./sfk [0]".
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
    if (!entry.path().filename().string().starts_with("loader.")) continue;
    const std::string lines = Text(entry.path());
    for (std::size_t at = lines.find("file="); at != std::string::npos; at = lines.find("file=", at)) {
      at += 5;
      run.loaded.insert(lines.substr(at, lines.find_first_of(" \n", at) - at));
    }
    fs::remove(entry.path());
  }
  return run;
}

std::vector<std::string> MediaFilesAmong(const std::set<std::string>& loaded) {
  std::vector<std::string> found;
  for (const std::string& file : loaded)
    for (const char* media : kMediaFiles)
      if (fs::path(file).filename().string().starts_with(media)) found.push_back(file);
  return found;
}

struct BatchRun {
  const char* name;
  const char* program;
  std::vector<std::string> args;  // MODEL stands for the program's bundled model
};

std::string ProgramPath(const char* program) { return program == std::string("sfk") ? SFK_PROGRAM : PLK_PROGRAM; }

std::vector<std::string> WithModel(const BatchRun& run) {
  const std::string model = run.program == std::string("sfk") ? "frame3d.SFK" : "portal.PLK";
  fs::copy_file(fs::path(EXAMPLES_DIR) / model, model);
  std::vector<std::string> args;
  for (const std::string& a : run.args) args.push_back(a == "MODEL" ? model : a);
  return args;
}

void PrintTo(const BatchRun& run, std::ostream* out) { *out << run.name; }

class BatchLibraries : public ::testing::TestWithParam<BatchRun> {};

TEST_P(BatchLibraries, NoneOfTheWindowPrintingOrPngLibrariesIsLoaded) {
  const BatchRun& batch = GetParam();
  RunFolder folder(std::string("batch_libraries_") + batch.name);
  const RecordedRun run = RunRecorded(ProgramPath(batch.program), WithModel(batch));
  ASSERT_EQ(run.status, 0) << run.output;
  // The record is there: the C library at least.
  ASSERT_TRUE(std::any_of(run.loaded.begin(), run.loaded.end(),
                          [](const std::string& f) { return f.find("libc.so") != std::string::npos; }))
      << run.output;
  EXPECT_EQ(MediaFilesAmong(run.loaded), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, BatchLibraries,
    ::testing::Values(BatchRun{"SpaceCalculation", "sfk", {"--calc", "MODEL", "-o", "out.SFK", "--quiet"}},
                      BatchRun{"SpaceJson", "sfk", {"--calc", "MODEL", "--json", "out.json"}},
                      BatchRun{"PlaneCalculation", "plk", {"--calc", "MODEL", "-o", "out.PLK"}},
                      BatchRun{"PlaneJson", "plk", {"--calc", "MODEL", "-o", "out.PLK", "--json", "out.json"}},
                      BatchRun{"SpaceDrawing", "sfk",
                               {"--drawing", EXAMPLES_DIR "/PLAN.SGA", "--list", "--geo", "out.GEO", "--ugf", "out.UGF"}},
                      BatchRun{"PlaneDrawing", "plk", {"--drawing", EXAMPLES_DIR "/floor_plan.DXF", "--list"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MediaModule, APictureLoadsTheModuleAndItsLibraries) {
  RunFolder folder("media_module_picture");
  const RecordedRun run =
      RunRecorded(SFK_PROGRAM, WithModel({"", "sfk", {"--picture", "out.png", "--calc", "MODEL", "-o", "out.SFK"}}));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists("out.png"));
  const std::vector<std::string> media = MediaFilesAmong(run.loaded);
  for (const char* expected : {"libSDL2", "libpng", MEDIA_MODULE_FILE})
    EXPECT_TRUE(std::any_of(media.begin(), media.end(),
                            [expected](const std::string& f) { return f.find(expected) != std::string::npos; }))
        << expected;
}

struct WithoutModule {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  bool unloadable;     // a file of the module's name is there, but it is no library
  int status;
  const char* reason;  // after the module's name; nullptr: the run needs no module
  const char* untouched;  // a file the run must not have written, if any
};

void PrintTo(const WithoutModule& run, std::ostream* out) { *out << run.name; }

class MissingModule : public ::testing::TestWithParam<WithoutModule> {};

// The program copied into a folder of its own, without the module beside it.
TEST_P(MissingModule, OnlyTheModesThatDrawNeedIt) {
  const WithoutModule& c = GetParam();
  RunFolder folder(std::string("missing_module_") + c.name);
  fs::copy_file(ProgramPath(c.program), c.program);
  if (c.unloadable) std::ofstream(MEDIA_MODULE_FILE) << "not a library\n";
  const RecordedRun run = RunRecorded(fs::current_path() / c.program, WithModel({c.name, c.program, c.args}));
  EXPECT_EQ(run.status, c.status) << run.output;
  const std::string module = "модуль окна, печати и рисунков PNG " + (fs::current_path() / MEDIA_MODULE_FILE).string();
  if (c.reason)
    EXPECT_NE(run.output.find(module + c.reason), std::string::npos) << run.output;
  else
    EXPECT_EQ(run.output.find(module), std::string::npos) << run.output;
  if (c.untouched) {
    EXPECT_FALSE(fs::exists(c.untouched));
  }
}

constexpr const char* kNotFound = " не найден";

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, MissingModule,
    ::testing::Values(
        WithoutModule{"SpaceCalculation", "sfk", {"--calc", "MODEL", "-o", "out.SFK"}, false, 0, nullptr, nullptr},
        WithoutModule{"DrawingList", "plk", {"--drawing", EXAMPLES_DIR "/PLAN.SGA", "--list"}, true, 0, nullptr,
                      nullptr},
        WithoutModule{"CalculationWithPicture", "sfk", {"--picture", "out.png", "--calc", "MODEL", "-o", "out.SFK"},
                      false, 2, kNotFound, "out.SFK"},
        WithoutModule{"PlanePicture", "plk", {"--picture", "out.png", "MODEL"}, false, 2, kNotFound, "out.png"},
        WithoutModule{"DrawingPicture", "plk",
                      {"--drawing", EXAMPLES_DIR "/PLAN.SGA", "--geo", "out.GEO", "--picture", "out.png"}, false, 2,
                      kNotFound, "out.GEO"},
        WithoutModule{"Pdf", "sfk", {"--pdf", "out.pdf", "MODEL"}, false, 2, kNotFound, "out.pdf"},
        WithoutModule{"CalculationWithReport", "plk", {"--calc", "MODEL", "-o", "out.PLK", "--report", "out.pdf"},
                      false, 2, kNotFound, "out.PLK"},
        WithoutModule{"HeadlessWindow", "plk", {"--headless", "--screenshot", "out.png", "MODEL"}, false, 2,
                      kNotFound, "out.png"},
        WithoutModule{"UnloadableModule", "sfk", {"--picture", "out.png", "MODEL"}, true, 2, " не загружается: ",
                      "out.png"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
