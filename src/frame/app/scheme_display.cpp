/*
 * Joins the model's drawing to the screen. Shapes go into the buffer, the renderer draws them, and
 * the same DrawScheme pass serves both the repaint and the measuring of the picture's extent.
 */
#include "frame/app/scheme_display.h"

namespace frame {

// The members are built in the order they are declared, and each needs the earlier ones: the
// buffer uses the host, the renderer the buffer, the drawing both.
SchemeDisplay::SchemeDisplay(const FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen,
                             display::Views& views, const ui::StrokeFont& font, const std::filesystem::path& scratch)
    : screen_(screen),
      views_(views),
      host_(screen),
      buffer_(host_, [&screen] { return screen.Device().CurrentColour(); }, scratch),
      renderer_(screen, views.Current(), buffer_, font),
      drawing_(MakeSchemeDrawing(model, settings, buffer_, screen.Device(), [this] { renderer_.DrawShape(); },
                                 views.Pointer().Plane())) {}

void SchemeDisplay::Repaint() {
  screen_.ResetScreen(views_.Layout());
  drawing_->DrawScheme();
}

display::ViewExtent SchemeDisplay::Extent() {
  return renderer_.PictureExtent([this] { drawing_->DrawScheme(); });
}

void SchemeDisplay::Install() {
  views_.hooks.wid_ris = [this] { Repaint(); };
  views_.hooks.wid_gran = [this] { return Extent(); };
  // The paint hook goes through wid_ris instead of calling Repaint, so a later replacement of that
  // hook is followed here too.
  screen_.Device().SetPaintHook([this] { views_.hooks.wid_ris(); });
}

}  // namespace frame
