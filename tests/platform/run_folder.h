#pragma once
// A fresh folder for one test, made the current directory while it runs: the plane frame's
// overflow file "MAT.TMP" lands there.

#include <unistd.h>

#include <filesystem>
#include <string>

class RunFolder {
 public:
  explicit RunFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (Flat(name) + "_" + std::to_string(::getpid()))),
        prior_(std::filesystem::current_path()) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~RunFolder() {
    std::filesystem::current_path(prior_);
    std::filesystem::remove_all(path_);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  // A parameterised test's name holds a "/", which would make a folder inside a folder that
  // the clean-up leaves behind.
  static std::string Flat(std::string name) {
    for (char& c : name)
      if (c == '/') c = '_';
    return name;
  }

  std::filesystem::path path_, prior_;
};
