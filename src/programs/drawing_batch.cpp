#include "programs/drawing_batch.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/exit_status.h"
#include "base/file_error_report.h"
#include "base/io_cause.h"
#include "base/io_error.h"
#include "display/device/window_device.h"
#include "display/view/views.h"
#include "exchange/dxf_import.h"
#include "exchange/plot_file_import.h"
#include "objects/kinds.h"
#include "objects/drawing_import.h"
#include "objects/drawing_kernel.h"
#include "objects/drawing_listing.h"
#include "platform/headless_window.h"
#include "platform/media_module.h"
#include "platform/program_end.h"
#include "platform/replace_file.h"
#include "programs/instant_clock.h"
#include "programs/main_window.h"

namespace programs {
namespace {

bool HasExtension(const std::string& file, std::string_view extension) {
  std::string e = std::filesystem::path(file).extension().string();
  for (char& c : e) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return e == extension;
}

// A DXF drawing read whole before anything is made of it.
void ImportDxfFile(std::istream& in, const std::string& file, objects::ObjectStore& store) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const exchange::DxfDrawing dxf = exchange::ReadCheckedDxf(text, file);
  // A full store asks for a key, which a batch run has not: what was placed is taken back.
  const objects::StoreCounters before = store.Counters();
  try {
    exchange::DxfImport(store, objects::kStartTolerance).Place(dxf);
  } catch (const platform::ProgramEnd&) {
    const std::int32_t placed = store.Counters().count - before.count;
    store.RestoreCounters(before);
    throw base::FileError(file, 0, "в хранилище объектов нет места, прочитано объектов: " + std::to_string(placed) +
                                       "; файл не добавлен");
  }
}

// False when the file was refused.
bool ReadOne(const std::string& file, objects::ObjectStore& store, display::Views& views, std::ostream& err) {
  const bool dxf = HasExtension(file, ".DXF"), ugf = HasExtension(file, ".UGF"), geo = HasExtension(file, ".GEO");
  if (!dxf && !ugf && !geo && !HasExtension(file, ".SGA")) {
    err << file << ": ожидался файл рисунка .SGA, .DXF, .UGF или .GEO\n";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err << file << ": файл не открывается: " << base::IoCause(errno) << "\n";
    return false;
  }
  if (ugf || geo) {
    base::FileError error;
    if ((ugf ? exchange::ImportUgf : exchange::ImportGeo)(store, in, file, error)) return true;
    base::ReportFileError(err, error);
    return false;
  }
  const auto before = store.Counters().count;
  try {
    if (dxf)
      ImportDxfFile(in, file, store);
    else
      objects::ReadDrawingFile(in, file, store, views);
  } catch (const base::FileError& e) {
    // Refused before anything was added.
    base::ReportFileError(err, e);
    return false;
  } catch (const base::IoError& e) {
    // A store without scratch space before the first object refuses the file; one that failed
    // half way leaves a store that is no drawing's, and the run ends with nothing listed or written.
    if (store.Counters().count != before) throw;
    err << e.what() << '\n';
    return false;
  }
  return true;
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
  int status = base::exit_status::kDone;
  try {
    device.CreateMainWindow();
    // An empty scheme: only the drawing objects show.
    const frame::FrameModel model(variant);
    MainWindow main(device, model, options.heapBudget, std::filesystem::current_path());
    display::Views& views = main.views;
    objects::DrawingKernel& drawing = main.drawing;
    views.FitRectangle({0, -50, 1000, 1050});
    for (const std::string& file : options.files)
      if (!ReadOne(file, drawing.store, views, err)) status = base::exit_status::kFileOrUsage;
    if (options.list) {
      // Listed whole or not at all: a store that fails half way (no scratch space) prints nothing.
      std::ostringstream listing;
      objects::ListObjects(drawing.store, listing);
      out << listing.str();
    }
    if (options.picture) {
      views.Redraw();
      platform::Media().writePng(window.Pixels(), *options.picture);
    }
    exchange::PlotFileWriters writers(drawing.renderer, main.screen, views.Current(), [&views] { views.hooks.wid_ris(); });
    if (options.geo && !WritePlotFile(*options.geo, [&](std::ostream& o) { writers.WriteGeo(o, exchange::kGeoHeader); }, err))
      status = base::exit_status::kFileOrUsage;
    if (options.ugf && !WritePlotFile(*options.ugf, [&](std::ostream& o) { writers.WriteUgf(o, exchange::kUgfHeader); }, err))
      status = base::exit_status::kFileOrUsage;
  } catch (const platform::ProgramEnd&) {
    err << variant.name << ": рисунок ждал нажатия клавиши\n";
    return base::exit_status::kFileOrUsage;
  } catch (const std::exception& e) {
    err << variant.name << ": " << e.what() << '\n';
    return base::exit_status::kFileOrUsage;
  }
  return status;
}

}  // namespace programs
