/*
 * Sets the screen up at start and lays it out again for a new size or layout, and draws the border
 * and the status box. Both set-up routines take the metrics first, since the window and the text
 * area depend on them. They then clear and frame the whole drawing window, and narrow the viewport
 * to its interior for the status box.
 */
#include <string>

#include "ui/text_screen.h"

namespace ui {

void TextScreen::InitTextScreen() {
  device_.InitGraphics();
  metrics_ = ComputeMetrics(device_.ClientWidth(), device_.ClientHeight());
  scheme_ = ColourScheme::Dark();
  drawingColour_ = 15;
  level_ = 0;
  keyboard_ = KeyboardMode::kLatin;
  window_ = {0, 0, metrics_.clientWidth, metrics_.textAreaTop};
  SelectDrawingViewport();
  device_.SetBackgroundMode(0);
  device_.ClearViewport();
  DrawBorder(0, 0, window_.width - 2, window_.height - 3);
  ClearTextArea();
  // ClearTextArea leaves the text area selected, and the status box is drawn in the current
  // viewport.
  SelectDrawingInterior();
  StatusBox();
}

// The metrics are renewed before the hook runs, because the default layout builds its window from
// them. Scheme, colour and level stay as they were, and the text area is not repainted here.
void TextScreen::ResetScreen(int layout) {
  metrics_ = ComputeMetrics(device_.ClientWidth(), device_.ClientHeight());
  hooks.selectLayout(layout);
  SelectDrawingViewport();
  device_.SetBackgroundMode(0);
  device_.ClearViewport();
  DrawBorder(1, 1, window_.width - 1, window_.height - 2);
  SelectDrawingInterior();
  StatusBox();
}

void TextScreen::DrawBorder(int x1, int y1, int x2, int y2) {
  device_.SetColour(scheme_.frame);
  device_.SetLineStyle(false, 0, 1);
  device_.MoveTo(static_cast<int16_t>(x1), static_cast<int16_t>(y1));
  device_.LineTo(static_cast<int16_t>(x2), static_cast<int16_t>(y1));
  device_.LineTo(static_cast<int16_t>(x2), static_cast<int16_t>(y2));
  device_.LineTo(static_cast<int16_t>(x1), static_cast<int16_t>(y2));
  device_.LineTo(static_cast<int16_t>(x1), static_cast<int16_t>(y1));
}

void TextScreen::PaintBlock(int x, int y, int width, int height, int colour) {
  device_.SetColour(colour);
  for (int row = y; row < y + height; ++row) {
    device_.MoveTo(static_cast<int16_t>(x), static_cast<int16_t>(row));
    device_.LineTo(static_cast<int16_t>(x + width - 1), static_cast<int16_t>(row));
  }
}

// The black block wipes the old number before the colour swatch and the level go on top. The
// caller's colour is put back at the end.
void TextScreen::StatusBox() {
  const int previous = device_.CurrentColour();
  PaintBlock(2, 2, 24, 9, 0);
  PaintBlock(2, 2, 7, 8, drawingColour_);
  device_.SetColour(15);
  const int at = metrics_.charHeight + 2;
  DrawText(std::to_string(level_), at, at, metrics_.charHeight, metrics_.charHeight);
  device_.SetColour(previous);
}

}  // namespace ui
