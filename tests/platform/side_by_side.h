#pragma once
// Runs of one test side by side, each in a process of its own.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace platform_test {

// Forks one process a run; process r exits with failures(r). Gives each run's count of
// failures, or -1 for a run that did not start or did not exit.
inline std::vector<int> RunSideBySide(int runs, const std::function<int(int run)>& failures) {
  std::vector<pid_t> children;
  for (int r = 0; r < runs; ++r) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(std::min(failures(r), 255));
    children.push_back(pid);
  }
  std::vector<int> counts;
  for (const pid_t pid : children) {
    int status = 0;
    const bool exited = pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status);
    counts.push_back(exited ? WEXITSTATUS(status) : -1);
  }
  return counts;
}

}  // namespace platform_test
