#include "platform/forked_work.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

// Moves size bytes by move(done, left), a read or a write, across interruptions and short counts.
template <class Move>
bool Whole(std::size_t size, Move move) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = move(done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  return Whole(size, [&](std::size_t done, std::size_t left) { return write(fd, data + done, left); });
}

bool ReadAll(int fd, char* data, std::size_t size) {
  return Whole(size, [&](std::size_t done, std::size_t left) { return read(fd, data + done, left); });
}

}  // namespace

ForkedWork::ForkedWork(const std::function<std::string()>& work) {
  int ends[2];
  if (pipe(ends) != 0) return;
  child_ = fork();
  if (child_ < 0) {
    close(ends[0]);
    close(ends[1]);
    return;
  }
  if (child_ == 0) {
    close(ends[0]);
    // The length first, so that a child that dies halfway is told from one that finished.
    bool done = false;
    try {
      const std::string result = work();
      const std::uint64_t size = result.size();
      done = WriteAll(ends[1], reinterpret_cast<const char*>(&size), sizeof size) &&
             WriteAll(ends[1], result.data(), result.size());
    } catch (...) {
    }
    // Neither the parent's exit handlers nor its buffered output belong to the child.
    _exit(done ? 0 : 1);
  }
  close(ends[1]);
  pipe_ = ends[0];
}

ForkedWork::~ForkedWork() { Result(); }

std::optional<std::string> ForkedWork::Result() {
  if (child_ <= 0) return std::nullopt;
  std::optional<std::string> result;
  std::uint64_t size = 0;
  if (ReadAll(pipe_, reinterpret_cast<char*>(&size), sizeof size)) {
    std::string bytes(size, '\0');
    if (ReadAll(pipe_, bytes.data(), bytes.size())) result = std::move(bytes);
  }
  close(pipe_);
  int status = 0;
  while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
  return result;
}

}  // namespace platform
