#pragma once
// The window's options of the programs' command line.

#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

struct ProgramOptions {
  bool headless = false;                  // --headless: no window, pixels only in memory
  std::optional<std::string> keys;        // --keys FILE: input from a key script
  std::optional<Size> size;               // --size WxH: client size instead of maximised
  std::optional<std::string> screenshot;  // --screenshot FILE.png: the picture at exit
  std::vector<std::string> rest;          // the model named, if any
};

}  // namespace platform
