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

void Picture::Install() {
  views_.hooks.wid_ris = [this] { Repaint(); };
  screen_.Device().SetPaintHook([this] { Repaint(); });
  views_.hooks.wid_gran = [this] { return renderer_.PictureExtent([this] { Draw(); }); };
}

}  // namespace frame
