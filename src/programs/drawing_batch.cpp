#include "programs/drawing_batch.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/io_error.h"
#include "display/device/window_device.h"
#include "display/view/views.h"
#include "exchange/plot_file_import.h"
#include "objects/drawing_import.h"
#include "objects/drawing_kernel.h"
#include "objects/drawing_listing.h"
#include "platform/headless_window.h"
#include "platform/png_file.h"
#include "platform/program_end.h"
#include "platform/replace_file.h"
#include "ui/prompts.h"

namespace programs {
namespace {

// Notices pause no one here: time moves only when something waits.
class InstantClock : public platform::Clock {
 public:
  platform::TimeOfDay Now() override {
    const long cs = elapsed_ms_ / 10;
    return {static_cast<int>(cs / 360000 % 24), static_cast<int>(cs / 6000 % 60), static_cast<int>(cs / 100 % 60),
            static_cast<int>(cs % 100)};
  }
  void Sleep(int milliseconds) override { elapsed_ms_ += milliseconds; }

 private:
  long elapsed_ms_ = 0;
};

bool HasExtension(const std::string& file, std::string_view extension) {
  std::string e = std::filesystem::path(file).extension().string();
  for (char& c : e) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return e == extension;
}

bool ReadSga(std::istream& in, const std::string& file, objects::ObjectStore& store, display::Views& views,
             std::ostream& err) {
  try {
    objects::ReadDrawingFile(in, file, store, views);
  } catch (const base::IoError& e) {
    err << e.what() << '\n';
    return false;
  }
  return true;
}

// False when the file was refused.
bool ReadOne(const std::string& file, objects::ObjectStore& store, display::Views& views, std::ostream& err) {
  const bool sga = HasExtension(file, ".SGA"), ugf = HasExtension(file, ".UGF"), geo = HasExtension(file, ".GEO");
  if (!sga && !ugf && !geo) {
    err << file << ": expected a drawing file ending in .SGA, .UGF or .GEO\n";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err << file << ": cannot be opened\n";
    return false;
  }
  if (sga) return ReadSga(in, file, store, views, err);
  std::string message;
  if ((ugf ? exchange::ImportUgf : exchange::ImportGeo)(store, in, file, message)) return true;
  err << message << '\n';
  return false;
}

// The picture into a plot or coordinate file, whole or not at all; false when it failed.
template <class Write>
bool WritePlotFile(const std::string& file, Write write, std::ostream& err) {
  std::ostringstream text;
  write(text);
  std::string message;
  if (platform::ReplaceFile(file, text.str(), message)) return true;
  err << file << ": " << message << '\n';
  return false;
}

}  // namespace

int RunDrawing(const frame::Variant& variant, const DrawingOptions& options, std::ostream& out, std::ostream& err) {
  std::ostringstream messages;
  platform::HeadlessWindow window(options.size.value_or(platform::kHeadlessClientSize), {}, messages);
  InstantClock clock;
  display::WindowDevice device(window, clock);
  int status = 0;
  try {
    device.CreateMainWindow();
    const ui::StrokeFont font;
    ui::TextScreen screen(device, font);
    screen.InitTextScreen();
    ui::Prompts prompts(screen);
    display::Views views(screen, prompts);
    views.Initialise();
    objects::DrawingKernel drawing(screen, views.Current(), font, options.heapBudget,
                                   std::filesystem::current_path());
    objects::InstallStoreHooks(views, drawing.store);
    views.FitRectangle({0, -50, 1000, 1050});
    for (const std::string& file : options.files)
      if (!ReadOne(file, drawing.store, views, err)) status = 2;
    if (options.list) objects::ListObjects(drawing.store, out);
    if (options.picture) {
      views.Redraw();
      platform::WritePng(window.Pixels(), *options.picture);
    }
    exchange::PlotFileWriters writers(drawing.renderer, screen, views.Current(), [&views] { views.hooks.wid_ris(); });
    if (options.geo && !WritePlotFile(*options.geo, [&](std::ostream& o) { writers.WriteGeo(o, exchange::kGeoHeader); }, err))
      status = 2;
    if (options.ugf && !WritePlotFile(*options.ugf, [&](std::ostream& o) { writers.WriteUgf(o, exchange::kUgfHeader); }, err))
      status = 2;
  } catch (const platform::ProgramEnd&) {
    err << variant.name << ": a drawing asked for a key\n";
    return 2;
  } catch (const std::exception& e) {
    err << variant.name << ": " << e.what() << '\n';
    return 2;
  }
  return status;
}

}  // namespace programs
