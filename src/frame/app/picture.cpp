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

bool Picture::InWindow() {
  const display::ViewExtent e = views_.hooks.wid_gran();
  if (!(e.umin < e.umax || e.vmin < e.vmax)) return true;  // nothing, or one point: no size to fit
  const display::View& view = views_.Current();
  return view.InWindow(view.ProjectPlanar(e.umin, e.vmin)) && view.InWindow(view.ProjectPlanar(e.umax, e.vmax));
}

void Picture::Paint() {
  const bool fitted = InWindow();
  screen_.ResetScreen(views_.Layout());  // the drawing window of the new size
  if (fitted && !InWindow()) {
    views_.FitRectangle(views_.hooks.wid_gran());
    views_.StoreView(display::ViewStoreKind::kWindow, views_.Layout());
  }
  views_.Redraw();
  screen_.RepaintTextArea();
}

void Picture::Install() {
  views_.hooks.wid_ris = [this] { Repaint(); };
  screen_.Device().SetPaintHook([this] { Paint(); });
  views_.hooks.wid_gran = [this] { return renderer_.PictureExtent([this] { Draw(); }); };
}

}  // namespace frame
