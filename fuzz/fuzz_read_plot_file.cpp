// The pen-plot (PLOT_EXTENSION ".UGF") or coordinate file (".GEO") reader on arbitrary bytes,
// as the drawing batch runs it: read into the object store, then listed, then the picture
// written as a coordinate file. A file is taken or refused; nothing else may happen.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "programs/drawing_batch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("fuzz_plot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / ("in" PLOT_EXTENSION)).string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  programs::DrawingOptions options;
  options.files = {file};
  options.list = true;
  options.geo = (dir / "out.GEO").string();
  options.heapBudget = 4'000'000;
  std::ostringstream out, err;
  const int status = programs::RunDrawing(frame::kSpaceFrame, options, out, err);
  if (status != 0 && status != 2) std::abort();
  // A refused file names itself and lists an empty store.
  if (status == 2 && (err.str().rfind(file, 0) != 0 || out.str() != "objects 0 highest 0\n")) std::abort();
  return 0;
}
