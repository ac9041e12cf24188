/*
 * Renders a model's main window off screen and saves its pixels as a PNG. RunPicture loads the
 * model, picks the view, lets ShowWindows arrange the drawing windows through the same commands a
 * user would give, draws the menu and writes the image last. The order matters, because each step
 * works on the state the one before left in the window.
 */
#include "programs/picture_run.h"

#include <exception>
#include <ostream>
#include <sstream>

#include "base/exit_status.h"
#include "base/file_error_report.h"
#include "display/device/window_device.h"
#include "display/view/standard_views.h"
#include "frame/app/main_menu.h"
#include "frame/model/model_file.h"
#include "platform/headless_window.h"
#include "platform/media_module.h"
#include "programs/instant_clock.h"
#include "programs/picture_session.h"

namespace programs {
namespace {

constexpr int kAxonometricView = 4;
constexpr int kFrontView = 1;

// The window layouts as the view commands make them, every window fitted to the picture.
void ShowWindows(display::Views& views, int windows) {
  using display::ViewStoreKind;
  // Values other than 2 and 4 change no layout and go straight to the final fit.
  if (windows == 2) {
    // The chosen view on the left, the axonometric one beside it (the front beside that one).
    views.StoreView(ViewStoreKind::kWindow, 2);
    // The current view is recognised by its matrix, so the two windows do not show the same
    // picture: if it equals standard view 4, the second window gets view 1, otherwise view 4. The
    // current view is stored as window 2 first, because LoadView replaces it.
    const bool axonometric = views.Current().matrix == *display::StandardView(kAxonometricView);
    views.LoadView(ViewStoreKind::kStandard, axonometric ? kFrontView : kAxonometricView);
    views.StoreView(ViewStoreKind::kWindow, 3);
    // Sent once windows 2 and 3 are both stored.
    views.ViewCommand('@');
  } else if (windows == 4) {
    views.ViewCommand('$');
  }
  // Ctrl-B: every window of the group fitted and redrawn.
  views.ViewCommand(2);
}

}  // namespace

int RunPicture(const frame::Variant& variant, const std::filesystem::path& modelFile, const PictureOptions& options,
               std::int64_t heapBudget, std::ostream& out, std::ostream& err) {
  try {
    std::ostringstream messages;
    platform::HeadlessWindow window(options.size.value_or(platform::kHeadlessClientSize),
                                    platform::KeyScript{"--picture", {}}, messages);
    InstantClock clock;
    display::WindowDevice device(window, clock);
    device.CreateMainWindow();
    device.PumpMessages();
    PictureSession session(variant, device, heapBudget, std::filesystem::current_path());
    base::FileError error;
    if (!session.Load(modelFile, error)) {
      err << variant.name << ": ";
      base::ReportFileError(err, error);
      return base::exit_status::kFileOrUsage;
    }
    MainWindow& main = session.window;
    main.views.Pointer().SetGridStep(100);
    // Must come before ShowWindows, which stores the current view as the left window. View 0 keeps
    // the one the session already has.
    if (options.view != 0) main.views.LoadView(display::ViewStoreKind::kStandard, options.view);
    ShowWindows(main.views, options.windows);
    frame::SetMainMenuItems(main.screen, variant, main.settings);
    main.screen.DrawMenu(frame::kMainMenuItems);
    // The PNG takes whatever the window holds now, so anything drawn after this call would be
    // missing from it.
    platform::Media().writePng(window.Pixels(), options.output.string());
  } catch (const std::exception& e) {
    err << variant.name << ": " << e.what() << '\n';
    return base::exit_status::kFileOrUsage;
  }
  // Reached only when nothing above threw or returned early, so a failed run never announces a
  // picture.
  out << "рисунок: " << options.output.string() << '\n';
  return base::exit_status::kDone;
}

}  // namespace programs
