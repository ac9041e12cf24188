#pragma once
// Drawings read, listed and drawn without a display: every file into one object store, in
// order, as the File menu's import items read them, with no prompts.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/model/variant.h"
#include "platform/window.h"

namespace programs {

struct DrawingOptions {
  std::vector<std::string> files;
  bool list = false;                   // the store as text on `out`
  std::optional<std::string> picture;  // the main window's picture as PNG
  std::optional<platform::Size> size;  // of the picture
  std::optional<std::string> geo;      // the coordinate file of the picture
  std::optional<std::string> ugf;      // the pen-plot file of the picture, in the current view
  std::int64_t heapBudget = 0;
};

// A file that is refused is reported as "FILE:LINE: what was expected" on `err` and adds
// nothing; the later files are still read. Returns 0, or 2 when any file was refused or the
// picture or a plot file could not be written.
int RunDrawing(const frame::Variant& variant, const DrawingOptions& options, std::ostream& out, std::ostream& err);

}  // namespace programs
