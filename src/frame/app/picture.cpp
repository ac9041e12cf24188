#include "frame/app/picture.h"

namespace frame {

Picture::Picture(ui::TextScreen& screen, display::Views& views, objects::ShapeRenderer& renderer)
    : drawObjects([] {}), drawScheme([] {}), screen_(screen), views_(views), renderer_(renderer) {}

void Picture::Repaint() {
  screen_.ResetScreen(views_.Layout());
  Draw();
}

void Picture::Draw() {
  drawObjects();
  drawScheme();
}

namespace {

// Whether the extent lies wholly in the view's window; nothing, or one point, has no size to fit.
bool Inside(const display::View& view, const display::ViewExtent& e) {
  if (!(e.umin < e.umax || e.vmin < e.vmax)) return true;
  return view.InWindow(view.ProjectPlanar(e.umin, e.vmin)) && view.InWindow(view.ProjectPlanar(e.umax, e.vmax));
}

}  // namespace

void Picture::Paint() {
  const display::View before = views_.Current();
  screen_.ResetScreen(views_.Layout());  // the drawing window of the new size
  const display::View& now = views_.Current();
  if (now.window.width != before.window.width || now.window.height != before.window.height) {
    const display::ViewExtent extent = views_.hooks.wid_gran();
    if (Inside(before, extent) && !Inside(now, extent)) {
      views_.FitRectangle(display::WithMargin(extent));  // as B fits
      views_.StoreView(display::ViewStoreKind::kWindow, views_.Layout());
    }
  }
  views_.Redraw();
  screen_.RepaintTextArea();
}

void Picture::Install() {
  screen_.Device().SetPaintHook([this] { Paint(); });
  views_.hooks.wid_gran = [this] { return renderer_.PictureExtent([this] { Draw(); }); };
}

}  // namespace frame
