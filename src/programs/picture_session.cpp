#include "programs/picture_session.h"

namespace programs {

PictureSession::PictureSession(const frame::Variant& variant, display::WindowDevice& device, std::int64_t heap_budget,
                               const std::filesystem::path& dir)
    : screen(device, font),
      prompts(screen),
      views(screen, prompts),
      drawing(screen, views.Current(), font, heap_budget, dir),
      model(variant),
      picture(screen, views, drawing.renderer) {
  screen.InitTextScreen();
  views.Initialise();
  objects::InstallStoreHooks(views, drawing.store);
  scheme = frame::MakeSchemeDrawing(model, settings, drawing.buffer, device, [this] { drawing.renderer.DrawShape(); },
                                    views.Pointer().Plane());
  picture.drawObjects = [this] { drawing.store.RedrawObjects(); };
  picture.drawScheme = [this] { scheme->DrawScheme(); };
  picture.Install();
}

void PictureSession::FitAndRedraw() {
  views.FitRectangle(views.hooks.wid_gran());
  views.Redraw();
}

}  // namespace programs
