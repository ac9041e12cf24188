// The DXF reader on arbitrary bytes: the file is read whole and either refused by a base::FileError or
// placed into an object store on a headless screen and listed. Nothing else may escape, and no
// byte outside the input may be read.

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "display/device/window_device.h"
#include "display/view/views.h"
#include "exchange/dxf_import.h"
#include "objects/drawing_kernel.h"
#include "objects/drawing_listing.h"
#include "objects/kinds.h"
#include "platform/headless_window.h"
#include "programs/instant_clock.h"
#include "ui/prompts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  exchange::DxfDrawing dxf;
  try {
    dxf = exchange::ReadCheckedDxf(text, "fuzz.dxf");
  } catch (const base::FileError&) {
    return 0;
  }
  std::ostringstream messages;
  platform::HeadlessWindow window({160, 120}, {}, messages);
  programs::InstantClock clock;
  display::WindowDevice device(window, clock);
  device.CreateMainWindow();
  const ui::StrokeFont font;
  ui::TextScreen screen(device, font);
  screen.InitTextScreen();
  ui::Prompts prompts(screen);
  display::Views views(screen, prompts);
  views.Initialise();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fuzz_read_dxf";
  std::filesystem::create_directories(dir);
  objects::DrawingKernel drawing(screen, views.Current(), font, std::int64_t{16} << 20, dir);
  exchange::DxfImport(drawing.store, objects::kStartTolerance).Place(dxf);
  std::ostringstream listing;
  objects::ListObjects(drawing.store, listing);
  return 0;
}
