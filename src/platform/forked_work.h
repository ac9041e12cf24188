#pragma once
// Work done in a child process of its own, its result handed back as bytes: a library that
// keeps its state in globals (a random sequence, say) runs several times at once that way, each
// run as if it were alone.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace platform {

class ForkedWork {
 public:
  // Starts work() in a child process; the child ends when it returns. Only the result comes
  // back: what work() changes in memory stays in the child.
  explicit ForkedWork(const std::function<std::string()>& work);
  // Waits for the child when its result was not taken.
  ~ForkedWork();
  ForkedWork(const ForkedWork&) = delete;
  ForkedWork& operator=(const ForkedWork&) = delete;

  // Waits for the child's result; none when no child could be started, or the work threw or the
  // child died. Once only.
  std::optional<std::string> Result();

 private:
  pid_t child_ = -1;
  int pipe_ = -1;
};

}  // namespace platform
