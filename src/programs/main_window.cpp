/*
 * Builds the main window's parts, each from those before it, then joins them through callbacks
 * that hold this. The painters hold it too, so neither may be used once the MainWindow is gone.
 */
#include "programs/main_window.h"

#include <functional>

#include "frame/app/scale_fit.h"

namespace programs {

// Construction follows the member order in the struct, not this list: settings, views and drawing
// must stay ahead of scheme, which is made from them.
MainWindow::MainWindow(display::GraphicsDevice& device, const frame::FrameModel& model, std::int64_t heapBudget,
                       const std::filesystem::path& scratch)
    : model(model),
      screen(device, font),
      prompts(screen),
      views(screen, prompts),
      drawing(screen, views.Current(), font, heapBudget, scratch),
      scheme(frame::MakeSchemeDrawing(model, settings, drawing.buffer, device, [this] { drawing.renderer.DrawShape(); },
                                      views.Pointer().Plane())),
      picture(screen, views, drawing.renderer) {
  views.Initialise();
  objects::InstallStoreCommands(views, drawing.store);
  picture.drawObjects = [this] { drawing.store.RedrawObjects(); };
  picture.drawScheme = [this] { scheme->DrawScheme(); };
  // Before a model is read its scheme draws nothing, so this is the objects' redraw until then.
  views.hooks.wid_ris = [this] { picture.Repaint(); };
}

frame::SchemePainter MainWindow::Painter() {
  return {.node = [this](int node) { scheme->DrawNode(node); },
          .bar = [this](int bar) { scheme->DrawBar(bar); },
          .panel = [this](int panel) { scheme->DrawPanel(panel); },
          .support = [this](int support) { scheme->DrawSupport(support); }};
}

frame::SchemePainter MainWindow::EditorPainter() {
  const auto fitting = [this](std::function<void(int)> draw) {
    return [this, draw](int item) {
      // A changed scale alters the whole picture, so the full redraw replaces the single draw.
      // Bars and panels are drawn without this check.
      if (frame::FitScales(model, settings))
        views.Redraw();
      else
        draw(item);
    };
  };
  const frame::SchemePainter plain = Painter();
  return {.node = fitting(plain.node), .bar = plain.bar, .panel = plain.panel, .support = fitting(plain.support)};
}

}  // namespace programs
