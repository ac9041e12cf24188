// Start-up and exit of the real programs: every iteration spawns the program on a small bundled
// model (or drawing) and waits for it to end, its output thrown away, so the wall time is what a
// script calling it many times pays. The programs of an earlier build run beside this build's:
//
//   startup_bench [--benchmark_... flags] [--baseline=DIR]   (DIR holding that build's sfk and plk)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Mode {
  const char* name;
  const char* program;
  std::vector<std::string> args;
};

// The batch modes, with --help as bare start-up and exit and a picture, which loads the window,
// printing and PNG module, for comparison.
const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes{
      {"sfk_help", "sfk", {"--help"}},
      {"sfk_calc", "sfk", {"--calc", "frame3d.SFK", "-o", "/dev/null", "--quiet"}},
      {"sfk_calc_json", "sfk", {"--calc", "frame3d.SFK", "-o", "/dev/null", "--json", "/dev/null", "--quiet"}},
      {"plk_calc", "plk", {"--calc", "portal.PLK", "-o", "/dev/null", "--quiet"}},
      {"plk_drawing_list", "plk", {"--drawing", "PLAN.SGA", "--list"}},
      {"sfk_picture", "sfk", {"--picture", "/dev/null", "frame3d.SFK"}},
  };
  return modes;
}

// Runs the program to its end with its output going nowhere; false when it could not be run or
// failed.
bool RunOnce(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunMode(benchmark::State& state, const fs::path& programs, const Mode& mode) {
  const std::string program = (programs / mode.program).string();
  for (auto _ : state)
    if (!RunOnce(program, mode.args)) {
      state.SkipWithError(("failed: " + program + " " + mode.args.front()).c_str());
      return;
    }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::pair<std::string, fs::path>> builds{{"built", PROGRAMS_DIR}};
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a.starts_with("--baseline="))
      builds.emplace_back("baseline", fs::absolute(a.substr(11)));
    else
      rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  // A folder of its own holds the models and takes the scratch files.
  const fs::path folder = fs::temp_directory_path() / ("startup_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const char* file : {"frame3d.SFK", "portal.PLK", "PLAN.SGA"})
    fs::copy_file(fs::path(EXAMPLES_DIR) / file, folder / file, fs::copy_options::overwrite_existing);
  fs::current_path(folder);
  for (const Mode& mode : Modes())
    for (const auto& [label, programs] : builds)
      benchmark::RegisterBenchmark(("Startup/" + std::string(mode.name) + "/" + label).c_str(), RunMode, programs,
                                   mode)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
}
