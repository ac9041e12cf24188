// The pen-plot (PLOT_EXTENSION ".UGF") or coordinate file (".GEO") reader on arbitrary bytes:
// read into an object store, then listed. A refused file must leave the store empty; a file
// taken gives a picture whose coordinate file always reads back.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "display/device/null_graphics_device.h"
#include "display/view/view.h"
#include "exchange/plot_file_import.h"
#include "objects/drawing_kernel.h"
#include "objects/drawing_listing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("fuzz_plot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  display::NullGraphicsDevice device;
  const ui::StrokeFont font;
  ui::TextScreen screen(device, font);
  const display::View view;
  objects::DrawingKernel kernel(screen, view, font, 4'000'000, dir);

  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  base::FileError error;
  const bool ugf = std::string_view(PLOT_EXTENSION) == ".UGF";
  const bool taken = (ugf ? exchange::ImportUgf : exchange::ImportGeo)(kernel.store, in, "in" PLOT_EXTENSION, error);
  std::ostringstream listing;
  objects::ListObjects(kernel.store, listing);
  if (!taken) {
    if (error.file() != "in" PLOT_EXTENSION || listing.str() != "objects 0 highest 0\n") std::abort();
    return 0;
  }

  exchange::PlotFileWriters writers(kernel.renderer, screen, view, [&] { kernel.store.RedrawObjects(); });
  std::ostringstream geo;
  writers.WriteGeo(geo, exchange::kGeoHeader);
  std::istringstream back(geo.str());
  std::vector<exchange::PlotRun> runs;
  if (!exchange::ReadGeo(back, "out.GEO", 15, runs, error)) std::abort();
  return 0;
}
