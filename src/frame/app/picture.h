#pragma once
// The picture of the main window: the drawing objects, then the scheme with its results. It is
// redrawn whole on WID_RIS and on every paint of the window, and measured for WID_GRAN.

#include <functional>

#include "display/view/views.h"
#include "objects/shape_renderer.h"
#include "ui/text_screen.h"

namespace frame {

class Picture {
 public:
  Picture(ui::TextScreen& screen, display::Views& views, objects::ShapeRenderer& renderer);

  // The drawing objects (RedrawPicture); nothing until the object store exists.
  std::function<void()> drawObjects;
  // The scheme with its loads, supports and results (DrawScheme); nothing until installed.
  std::function<void()> drawScheme;

  // The empty screen of the current layout, the objects, the scheme.
  void Repaint();
  // The objects and the scheme in the renderer's current output mode, on the screen as it is.
  void Draw();
  // WID_RIS and the window's paint routine := Repaint; WID_GRAN := the extent of Draw.
  void Install();

 private:
  ui::TextScreen& screen_;
  display::Views& views_;
  objects::ShapeRenderer& renderer_;
};

}  // namespace frame
