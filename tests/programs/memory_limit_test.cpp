// Under an address-space limit a calculation ends, within seconds, either with its results or
// with a message and exit status 1, the model untouched: never a hang while a library's threads
// wait for memory that is not given.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "frame/model/model_file.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct LimitedRun {
  bool ended = false;  // false: still running after the wait, killed
  int status = -1;     // the exit status when it ended by exiting
  std::string output;  // standard output and error together
};

// Runs the program on the arguments with its address space limited to limitBytes and the
// given number of BLAS threads (so that what the run starts with does not depend on the
// machine's processors), waiting at most kWait for it to end: a hang detector, not a measure
// of speed.
LimitedRun RunLimited(const char* program, const std::vector<std::string>& args, rlim_t limitBytes,
                      const char* blasThreads, const fs::path& outputFile) {
  constexpr auto kWait = std::chrono::seconds(60);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit limit{limitBytes, limitBytes};
    const int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::setenv("OPENBLAS_NUM_THREADS", blasThreads, 1) != 0 || ::setrlimit(RLIMIT_AS, &limit) != 0 ||
        ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0)
      ::_exit(127);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program, argv.data());
    ::_exit(127);
  }
  LimitedRun run;
  if (pid < 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      run.output = Bytes(outputFile);
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  run.ended = true;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.output = Bytes(outputFile);
  return run;
}

// A plane grid of columns and beams, nx wide and ny high, its feet fixed and every node pushed
// sideways and down: beyond the matrix store, so the sparse path calculates it.
void WriteGrid(const fs::path& file, int nx, int ny) {
  frame::FrameModel m(frame::kPlaneFrame);
  const auto at = [&](int i, int j) { return 1 + i + nx * j; };
  m.Reserve(nx * ny, (nx - 1) * ny + nx * (ny - 1), 0, 3 * nx, 1, 1);
  m.nn = nx * ny;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      m.node(at(i, j)) = {6.0f * static_cast<float>(i), 3.5f * static_cast<float>(j), 0};
      m.load(1, frame::EquationNumber(3, at(i, j), 1)) = 2;
      m.load(1, frame::EquationNumber(3, at(i, j), 2)) = -20;
    }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (i + 1 < nx) m.bar(++m.nb) = frame::Bar{at(i, j), at(i + 1, j), 1, 0, 60, 0, 8000, 0};
      if (j + 1 < ny) m.bar(++m.nb) = frame::Bar{at(i, j), at(i, j + 1), 1, 0, 90, 0, 20000, 0};
    }
  for (int i = 0; i < nx; ++i)
    for (int d = 1; d <= 3; ++d) m.support(++m.ns).equation = frame::EquationNumber(3, at(i, 0), d);
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(file, m, m.title, message)) << message;
}

struct LimitCase {
  const char* name;
  const char* program;
  std::function<void(const fs::path&)> write;  // the model
  const char* extension;
  rlim_t limitBytes;
  const char* blasThreads;
  int status;
  const char* output;  // a fragment of what the run prints
};

class MemoryLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MemoryLimit, TheRunEndsWithItsVerdict) {
  const LimitCase& c = GetParam();
  RunFolder folder(std::string("memory_limit_") + c.name);
  const fs::path model = folder.path() / (std::string("model") + c.extension);
  c.write(model);
  const std::string before = Bytes(model);
  const LimitedRun run = RunLimited(c.program, {"--calc", model.string()}, c.limitBytes, c.blasThreads, folder.path() / "out.txt");
  ASSERT_TRUE(run.ended) << "still running after a minute: " << run.output;
  EXPECT_EQ(run.status, c.status) << run.output;
  EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
  EXPECT_EQ(Bytes(model) != before, c.status == 0);
}

const LimitCase kLimits[] = {
    {"bundled_space_frame", SFK_PROGRAM,
     [](const fs::path& to) { fs::copy_file(fs::path(EXAMPLES_DIR) / "frame3d.SFK", to); }, ".SFK",
     400 * rlim_t{1 << 20}, "4", 0, "Результаты записаны"},
    {"grid_beyond_the_limit", PLK_PROGRAM, [](const fs::path& to) { WriteGrid(to, 200, 215); }, ".PLK",
     320 * rlim_t{1 << 20}, "1", 1, "не хватило памяти"},
};

INSTANTIATE_TEST_SUITE_P(Runs, MemoryLimit, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
