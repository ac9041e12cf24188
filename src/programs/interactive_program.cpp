/*
 * Opens the program window, builds the main window's parts around one frame model and runs the
 * main menu until it asks to end. Run joins the menus, file menu, editors and pickers by callbacks
 * that capture its own locals, so these must live as long as the menu loop. The model is read and
 * its scales fitted before the menus are built. What goes wrong outside the menu loop leaves Run
 * as an exception, which RunInteractive turns into an exit status.
 */
#include "programs/interactive_program.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/code_page.h"
#include "base/exit_status.h"
#include "base/file_error_report.h"
#include "base/fixed_width.h"
#include "base/io_error.h"
#include "base/message_host.h"
#include "display/view/views.h"
#include "exchange/dxf_import.h"
#include "exchange/file_menu.h"
#include "exchange/import_report.h"
#include "exchange/plot_file_import.h"
#include "exchange/printer_output.h"
#include "display/device/window_device.h"
#include "frame/model/frame_model.h"
#include "frame/app/banner.h"
#include "frame/app/eigen_menu.h"
#include "frame/app/main_menu.h"
#include "frame/app/model_file_hooks.h"
#include "frame/app/node_bar_picker.h"
#include "frame/app/result_sets_menu.h"
#include "frame/app/results_browser.h"
#include "frame/app/scale_fit.h"
#include "frame/app/scheme_editor.h"
#include "frame/app/start_file.h"
#include "frame/app/start_up.h"
#include "objects/drawing_import.h"
#include "platform/clock.h"
#include "platform/file_search.h"
#include "objects/point_picker.h"
#include "objects/store_snapping.h"
#include "platform/media_module.h"
#include "platform/program_window.h"
#include "programs/main_window.h"
#include "objects/drawing_kernel.h"
#include "storage/matrix_store.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace programs {
namespace {

// A run-time failure reaches the main loop, which shows it and goes on with the model intact.
void ShowFailure(ui::TextScreen& screen, const std::runtime_error& e) {
  // The prefix is CP866 already through its literal suffix, while place() and what() are converted
  // from UTF-8; mixing the two in one string would garble the Cyrillic on the screen. An IoError
  // adds its place and code between the two.
  std::string message(" Ошибка ввода-вывода: "_cp);
  if (const auto* io = dynamic_cast<const base::IoError*>(&e))
    message += text::Utf8ToCp866(io->place()) + " " + text::FormatInt(io->code(), 0) + " ";
  base::Alert(screen, text::Cp866View(message + text::Utf8ToCp866(e.what())));
}

constexpr double kVersion = 2.2;
constexpr int kYear = 2005;

void Run(const frame::Variant& variant, const platform::ProgramOptions& options, std::int64_t heapBudget,
         display::WindowDevice& device, std::ostream& out, const std::vector<frame::Combination>& combinations) {
  frame::FrameModel model(variant);
  MainWindow window(device, model, heapBudget, std::filesystem::current_path());
  ui::TextScreen& screen = window.screen;
  ui::Prompts& prompts = window.prompts;
  display::Views& views = window.views;
  objects::DrawingKernel& drawing = window.drawing;
  storage::MatrixStore store(variant.store, heapBudget);
  store.Allocate();

  const frame::BannerText banner{variant.programTitle, kVersion, kYear};
  device.SetPaintHook([&screen, &banner] { frame::DrawBanner(screen, banner); });
  frame::ShowBanner(screen, banner);
  // The key that ends the start message is not lost: it becomes the argument of the first menu.Run
  // below.
  std::uint8_t key = frame::ShowStartMessage(screen, variant, store.NodeCapacity());
  if (options.rest.empty()) frame::ShowKeyHelp(screen);
  views.SetAxesIcon(true);
  views.Pointer().SetPlaneFollowsView(false);
  views.Pointer().SetPlaneFrameOn(false);
  views.SetArrowMode(variant.arrowsPan ? display::ArrowMode::kPan : display::ArrowMode::kRotate);
  views.Pointer().SetGridStep(100);
  window.picture.Install();
  // Ctrl-Z reaches the menus, which open the File menu themselves.
  views.hooks.ctrl_z = [] {};
  platform::FileSearch listing;
  exchange::FileMenu fileMenu(screen, listing, prompts, model.title, std::string(variant.extension),
                              [&views] { views.Redraw(); });
  frame::SavedModelText saved;
  frame::InstallModelFileHooks(fileMenu, model, saved, [&model, &window] {
    window.settings.shown.reset();
    frame::FitScales(model, window.settings);
  });
  exchange::PlotFileWriters plotFiles(drawing.renderer, screen, views.Current(), [&views] { views.hooks.wid_ris(); });
  exchange::InstallPlotFileOutputs(fileMenu, plotFiles);
  // The printer is given a reference to the spooler, so the spooler is declared first and is
  // destroyed after it.
  const std::unique_ptr<platform::PrintSpooler> spooler = platform::Media().makeSpooler();
  exchange::PrinterOutput printer(screen, drawing.renderer, *spooler,
                                  {[&views] { views.Redraw(); }, [&views] { return views.hooks.wid_gran(); }},
                                  exchange::kPrinterFallbackFile);
  fileMenu.printerOutput = [&printer] { printer.Print(); };
  // The file names arrive without an extension, so .SGA and .DXF are put back here before the
  // readers get them. All four readers fill the one object store of the window.
  const exchange::DrawingImports imports{
      .sga = [&drawing, &views](std::istream& file, const std::string& name) {
        objects::ImportDrawingFile(file, text::Cp866ToUtf8(name + ".SGA"), drawing.store, views);
      },
      .dxf = [&drawing](std::istream& file, const std::string& name) {
        exchange::ImportDXF(drawing.store, file, name + ".DXF");
      },
      .ugf = exchange::UgfMenuImport(drawing.store),
      .geo = exchange::GeoMenuImport(drawing.store)};
  exchange::InstallImportReports(fileMenu, imports, drawing.store, [&views] { views.FitAll(); });
  views.FitRectangle({0, -50, 1000, 1050});
  if (options.rest.empty()) {
    frame::ReadStartFile();
  } else {
    // When no name comes back the file menu keeps the one it has; the scales and the view are
    // fitted either way.
    if (const auto name = frame::LoadCommandLineModel(options.rest, model, screen)) fileMenu.SetFileName(*name);
    frame::FitScales(model, window.settings);
    views.FitPicture();
  }
  // The merge comes after the reading, which supplies the model's own combinations, and before
  // Remember, so the remembered state is taken with the merged ones in place.
  frame::MergeCombinations(model.combinations, combinations);
  saved.Remember(model);
  device.SetCloseHook([&] { return frame::MayLeave(screen, saved, model, [&fileMenu] { return fileMenu.WriteItem(); }); });
  views.Redraw();
  views.Redraw();

  // The menu reaches the other screens through callbacks to objects built after it, so each of
  // them is set before the loop first calls Run.
  frame::MainMenu menu(model, window.settings, store, screen, out);
  menu.fileMenu = [&fileMenu](std::uint8_t k) { return fileMenu.Run(k); };
  const auto redraw = [&views] { views.Redraw(); };
  menu.redraw = redraw;
  objects::PointPicker points(views, screen, prompts);
  objects::InstallStoreSnapping(points, drawing.store);
  frame::NodeBarPicker picker(model, views, points);
  // The editor gets the painter that may refit the scales as nodes and supports are made; the
  // results browser further down gets the plain one, which draws a single item and leaves the
  // scales alone.
  const frame::SchemePainter editorPainter = window.EditorPainter();
  frame::SchemeEditor editor(model, screen, prompts, picker, editorPainter);
  const frame::SchemePainter painter = window.Painter();
  editor.redraw = redraw;
  frame::ResultsBrowser browser(model, window.settings, screen, prompts, picker, painter);
  browser.redraw = redraw;
  menu.schemeEditor = [&editor] { return editor.Run(); };
  menu.resultsBrowser = [&browser] { return browser.Run(); };
  frame::ResultSetsMenu resultSets(model, window.settings, screen, prompts);
  resultSets.redraw = redraw;
  menu.resultSets = [&resultSets] { return resultSets.Run(); };
  frame::EigenMenu eigen(model, window.settings, screen, prompts, out);
  eigen.redraw = redraw;
  menu.eigenAnalyses = [&eigen] { return eigen.Run(); };
  for (;;) {
    try {
      // Only a std::runtime_error is survived here. Others, such as std::bad_alloc or
      // std::logic_error, leave Run and end the program with the status RunInteractive chooses.
      if (menu.Run(key) == frame::kEndProgram) break;
    } catch (const std::runtime_error& e) {
      ShowFailure(screen, e);
    }
    // The start-up key counts for one round only; every later round, after a failure or a plain
    // return, enters the menu with this one instead of repeating the first choice.
    key = ']';
  }
  // The close hook captures locals of this function by reference, so it is taken out before they
  // are destroyed; a close arriving later would otherwise call into dead objects.
  device.SetCloseHook({});
  device.CloseGraphics();
}

}  // namespace

int RunInteractive(const frame::Variant& variant, const platform::ProgramOptions& options,
                   std::int64_t heapBudget, std::ostream& out, std::ostream& err,
                   const std::vector<frame::Combination>& combinations) {
  platform::SystemClock clock;
  return RunInteractive(variant, options, heapBudget, out, err, clock, combinations);
}

int RunInteractive(const frame::Variant& variant, const platform::ProgramOptions& options,
                   std::int64_t heapBudget, std::ostream& out, std::ostream& err, platform::Clock& clock,
                   const std::vector<frame::Combination>& combinations) {
  // Declared outside the try blocks because the device refers to it and the ProgramEnd handler
  // still needs it once Run has unwound.
  std::unique_ptr<platform::Window> window;
  try {
    window = platform::OpenProgramWindow(options, err);
  } catch (const base::FileError& e) {
    // Handlers are tried in order, so the specific one stands before std::exception; both give the
    // same status and differ in the text printed.
    err << variant.name << ": ";
    base::ReportFileError(err, e);
    return base::exit_status::kFileOrUsage;
  } catch (const std::exception& e) {
    err << variant.name << ": " << e.what() << '\n';
    return base::exit_status::kFileOrUsage;
  }
  display::WindowDevice device(*window, clock);
  try {
    device.CreateMainWindow();
    Run(variant, options, heapBudget, device, out, combinations);
  } catch (const platform::ProgramEnd& end) {
    // ProgramEnd ends the program from any depth by unwinding. By this point Run's locals are
    // gone, but the window is still alive for FinishRun, which supplies the exit status.
    return platform::FinishRun(end, *window, options, err);
  } catch (const std::exception& e) {
    err << variant.name << ": " << e.what() << '\n';
    return base::exit_status::kFileOrUsage;
  }
  return base::exit_status::kDone;
}

}  // namespace programs
