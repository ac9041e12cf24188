#pragma once
// Pictures without a display: the main window as it shows a model once it is read and fitted,
// drawn on the headless window and written as a PNG file, for reports and tests.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "frame/model/variant.h"
#include "platform/window.h"

namespace programs {

struct PictureOptions {
  std::filesystem::path output;      // the PNG file
  std::optional<platform::Size> size;  // the client area; the headless window's by default
  int view = 0;                      // a standard view 1..9, 0 for the front view the program starts in
  int windows = 1;                   // 1, 2 or 4 drawing windows
};

// Exit status: 0 written; 2 the model could not be read or the picture not written.
int RunPicture(const frame::Variant& variant, const std::filesystem::path& model, const PictureOptions& options,
               std::int64_t heapBudget, std::ostream& out, std::ostream& err);

}  // namespace programs
