/*
 * Binds the functions that open the window, write PNG files and make documents into one constant
 * table.
 */
#include "platform/media/media_table.h"

#include "platform/media/png_file.h"
#include "platform/media/sdl_window.h"

namespace platform {
namespace {

std::unique_ptr<Window> OpenSdlWindow(std::optional<Size> client, std::optional<KeyScript> script,
                                      std::ostream& messages) {
  return std::make_unique<SdlWindow>(client, std::move(script), messages);
}

}  // namespace

const MediaModule& MediaTable() {
  // The initialisers go by position, so their order must match the fields of MediaModule.
  static const MediaModule table{OpenSdlWindow, WritePng, MakePdfDocument, MakeCupsSpooler, MakeCairoReport};
  return table;
}

}  // namespace platform
