#include "programs/picture_session.h"

namespace programs {

PictureSession::PictureSession(const frame::Variant& variant, display::WindowDevice& device, std::int64_t heap_budget,
                               const std::filesystem::path& dir)
    : model(variant), window(device, model, heap_budget, dir) {
  window.picture.Install();
}

void PictureSession::FitAndRedraw() {
  window.views.FitRectangle(window.views.hooks.wid_gran());
  window.views.Redraw();
}

}  // namespace programs
