/*
 * Builds the headless set-up in member order, with two steps slipped into the initialisers.
 */
#include "objects/headless_drawing.h"

namespace objects {
namespace {

display::WindowDevice& Created(display::WindowDevice& device) {
  // The window must exist before the text screen is constructed on its device.
  device.CreateMainWindow();
  return device;
}

}  // namespace

HeadlessDrawing::HeadlessDrawing(platform::Clock& clock, platform::Size size, std::int64_t heapBudget,
                                 const std::filesystem::path& dir)
    : window(size, {}, messages),
      device(window, clock),
      screen(Created(device), font),
      prompts(screen),
      views((screen.InitTextScreen(), screen), prompts),
      drawing(screen, views.Current(), font, heapBudget, dir) {
  views.Initialise();
  // The hooks refer to the store, so they are set once the kernel exists.
  InstallStoreHooks(views, drawing.store);
}

}  // namespace objects
