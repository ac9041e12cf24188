#pragma once
// The display options of the programs' command line; every other argument is passed through in
// order for the program to interpret (a model file name, its own options).

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

struct ProgramOptions {
  bool headless = false;                  // --headless: no window, pixels only in memory
  std::optional<std::string> keys;        // --keys FILE: input from a key script
  std::optional<Size> size;               // --size WxH: client size instead of maximised
  std::optional<std::string> screenshot;  // --screenshot FILE.png: the picture at exit
  std::vector<std::string> rest;          // everything else, as given
};

class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// args without the program name. Throws OptionsError with a message fit for the user.
ProgramOptions ParseProgramOptions(const std::vector<std::string>& args);

}  // namespace platform
