#pragma once
// The picture of the main window: the drawing objects, then the scheme with its results. It is
// redrawn whole on WID_RIS, measured for WID_GRAN, and on every paint of the window (after a
// resize, say) the whole screen is drawn again: picture, aids and the text area's content.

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

  // The empty screen of the current layout, the objects, the scheme: WID_RIS of the main window.
  void Repaint();
  // The objects and the scheme in the renderer's current output mode, on the screen as it is.
  void Draw();
  // The whole screen again, for the window's size of now. A picture that fitted its window and
  // would leave the new one is fitted again.
  void Paint();
  // The window's paint routine := Paint; WID_GRAN := the extent of Draw.
  void Install();

 private:
  ui::TextScreen& screen_;
  display::Views& views_;
  objects::ShapeRenderer& renderer_;
};

}  // namespace frame
