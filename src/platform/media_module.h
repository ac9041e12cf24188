#pragma once
// The window, the printing and the PNG writer, with the libraries they bring (SDL2, cairo, CUPS,
// libpng), live in a module of their own. The programs load it beside their executable only in
// the modes that show or write pictures, so that the batch calculation and the drawing list
// start without those libraries. Everything else reaches the module's parts through Media().

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/framebuffer.h"
#include "platform/key_script.h"
#include "platform/print_sheets.h"
#include "platform/report_document.h"
#include "platform/window.h"

namespace platform {

struct MediaModule {
  // The SDL window, at the client size or maximised, fed by the script if there is one.
  // Throws std::runtime_error when no display can be opened.
  std::unique_ptr<Window> (*openWindow)(std::optional<Size> client, std::optional<KeyScript> script,
                                         std::ostream& messages);
  // Throws base::IoError when the file cannot be written.
  void (*writePng)(const Framebuffer& pixels, const std::string& path);
  std::unique_ptr<PlotDocument> (*makePlotDocument)(const PageGeometry& page);
  std::unique_ptr<PrintSpooler> (*makeSpooler)();
  std::unique_ptr<ReportDocument> (*makeReportDocument)();
};

// The module could not be loaded: its file is missing, or a library it needs.
class MediaModuleMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The module, loaded on first use and kept to the end of the run. Throws MediaModuleMissing.
const MediaModule& Media();

}  // namespace platform
