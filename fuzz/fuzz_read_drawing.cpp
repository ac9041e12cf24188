// The drawing-file reader on arbitrary bytes: read, list, compact, list again. A refused file
// must leave the store empty; a file that was read must list the same before and after the
// compaction, which only drops stored geometry.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "base/file_error.h"
#include "objects/drawing_import.h"
#include "objects/drawing_listing.h"
#include "objects/headless_drawing.h"
#include "programs/instant_clock.h"

namespace {

std::string List(objects::ObjectStore& store) {
  std::ostringstream out;
  objects::ListObjects(store, out);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  programs::InstantClock clock;
  objects::HeadlessDrawing headless(clock, {320, 240}, std::int64_t{16} << 20, std::filesystem::current_path());
  objects::ObjectStore& store = headless.drawing.store;
  const std::string empty = List(store);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    objects::ReadDrawingFile(in, "fuzz.sga", store, headless.views);
  } catch (const base::FileError&) {
    if (List(store) != empty || store.End() != 1) std::abort();
    return 0;
  }
  const std::string read = List(store);
  store.CompactStore();
  if (List(store) != read) std::abort();
  store.RebuildStore();
  if (List(store) != read) std::abort();
  return 0;
}
