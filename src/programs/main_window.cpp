#include "programs/main_window.h"

#include <functional>

#include "frame/app/scale_fit.h"

namespace programs {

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
  objects::InstallStoreHooks(views, drawing.store);
  picture.drawObjects = [this] { drawing.store.RedrawObjects(); };
  picture.drawScheme = [this] { scheme->DrawScheme(); };
}

frame::SchemePainter MainWindow::Painter() {
  frame::SchemePainter painter;
  painter.node = [this](int node) { scheme->DrawNode(node); };
  painter.bar = [this](int bar) { scheme->DrawBar(bar); };
  painter.panel = [this](int panel) { scheme->DrawPanel(panel); };
  painter.support = [this](int support) { scheme->DrawSupport(support); };
  return painter;
}

frame::SchemePainter MainWindow::EditorPainter() {
  frame::SchemePainter painter = Painter();
  const auto fitting = [this](std::function<void(int)> draw) {
    return [this, draw](int item) {
      if (frame::FitScales(model, settings))
        views.Redraw();
      else
        draw(item);
    };
  };
  painter.node = fitting(painter.node);
  painter.support = fitting(painter.support);
  return painter;
}

}  // namespace programs
