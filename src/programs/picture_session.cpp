/*
 * Ties a model to the main window that draws it; Load comes first, then FitAndRedraw.
 */
#include "programs/picture_session.h"

#include "frame/app/scale_fit.h"

namespace programs {

// window is built over model, so model must stay declared before it in the class.
PictureSession::PictureSession(const frame::Variant& variant, display::WindowDevice& device, std::int64_t heapBudget,
                               const std::filesystem::path& dir)
    : model(variant), window(device, model, heapBudget, dir) {
  window.picture.Install();
}

bool PictureSession::Load(const std::filesystem::path& file, base::FileError& error) {
  // A failed read returns before the scales are touched.
  if (!frame::LoadModelFile(file, model, error)) return false;
  frame::FitScales(model, window.settings);
  return true;
}

void PictureSession::FitAndRedraw() {
  window.views.FitPicture();
  window.views.Redraw();
}

}  // namespace programs
