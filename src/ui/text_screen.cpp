/*
 * Draws text, messages and fills for the text area and remembers what it shows. DrawText passes
 * through DrawTextAlong, which sends the pen steps of LayOutText to the device. Drawing lands in
 * the viewport selected last: ClearTextArea leaves the text area selected, while ShowMessage and
 * RepaintTextArea end on the drawing interior. The painter and the messages are kept in content_,
 * from which RepaintTextArea builds the area again.
 */
#include "ui/text_screen.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/message_host.h"
#include "ui/key_codes.h"
#include "ui/keyboard_maps.h"
#include "ui/message_lines.h"

namespace ui {
namespace {

// Held at the 16-bit limits because a plain cast would wrap: 40000 would become -25536 and throw
// the line to the other side.
int16_t ToDevice(int v) {
  return static_cast<int16_t>(std::clamp<int>(v, std::numeric_limits<int16_t>::min(),
                                              std::numeric_limits<int16_t>::max()));
}

// The one window over the drawing area, as the single-window layout has it.
DrawingWindow SingleWindow(const ScreenMetrics& m) {
  return {0, 0, m.clientWidth, static_cast<int16_t>(m.textAreaTop - 1)};
}

}  // namespace

// The device and the font are held by reference and must outlive the screen. metrics_ is declared
// before window_, which is computed from it.
TextScreen::TextScreen(display::GraphicsDevice& device, const StrokeFont& font)
    : device_(device),
      font_(font),
      metrics_(ComputeMetrics(device.ClientWidth(), device.ClientHeight())),
      window_(SingleWindow(metrics_)) {
  device_.SetCommandKeyMap(MapCyrillicToLatin);
  hooks.viewCommand = [this](uint8_t) { base::ReportMissing(*this, "ViewCommand"); };
  hooks.cursorKey = [this](uint8_t) { base::ReportMissing(*this, "CursorKeyCommand"); };
  hooks.gridStep = [this] { base::ReportMissing(*this, "GridStepCommand"); };
  // Reads metrics_ when called, not when installed, so a layout chosen after a resize gets the new
  // size.
  hooks.selectLayout = [this](int) { window_ = SingleWindow(metrics_); };
}

void TextScreen::DrawTextAlong(std::string_view text, int x0, int y0, int x1, int y1, int x2,
                               int y2, int font) {
  const TextPlacement at{{x0, y0}, {x1, y1}, {x2, y2}};
  for (const PenStep& step : LayOutText(font_, text, at, font, markers_)) {
    if (step.draw)
      device_.LineTo(ToDevice(step.to.x), ToDevice(step.to.y));
    else
      device_.MoveTo(ToDevice(step.to.x), ToDevice(step.to.y));
  }
}

// The baseline is as long as the characters that will be drawn, cut at the same limit as the
// layout, so each one advances by exactly `width`.
void TextScreen::DrawText(std::string_view text, int x, int y, int height, int width) {
  const int length = static_cast<int>(std::min(text.size(), kMaxTextLength));
  DrawTextAlong(text, x, y, x + width * length, y, x, y - height, 0);
}

void TextScreen::ShowMessage(int row, text::Cp866View text) {
  row = std::clamp(row, 0, 3);
  if (row == 0)
    ClearTextArea();
  else
    SelectTextArea();
  // Stored after the clearing for row 0, which empties the list. The row kept is the one asked
  // for, not the one it moves to, because DrawMessage works out the shift again on a repaint.
  content_.messages.emplace_back(row, std::string(text));
  DrawMessage(row, text);
  SelectDrawingInterior();
}

void TextScreen::AlertWholeKey(text::Cp866View text, int row) {
  ShowMessage(row, text);
  ReadWholeKey();
}

bool TextScreen::AskYes(text::Cp866View question, int row) {
  ShowMessage(row, question);
  return key::IsYes(device_.ReadKey());
}

// In an 800 by 600 client the columns are 244 wide and characters 7, so a line holds 731 / 7 = 104
// characters. The lower limit of 1 keeps a tiny window from giving no columns.
void TextScreen::DrawMessage(int row, std::string_view text) {
  device_.SetColour(scheme_.text);
  // The rows left of the key pad; a longer message goes on below, and the rows asked for after
  // it move down with it.
  const auto columns = static_cast<std::size_t>(std::max(1, (3 * metrics_.columnWidth - 1) / metrics_.charWidth));
  const std::vector<std::string> lines = MessageLines(text, columns);
  // After a three-line message on row 0, wrappedRows_ is 2 and a message for row 1 starts on row
  // 3. Lines that would fall below row 3 are not drawn.
  int at = std::min(row + wrappedRows_, 3);
  for (const std::string& line : lines) {
    DrawText(line, 1, metrics_.RowBaseline(at), metrics_.charHeight, metrics_.charWidth);
    if (at == 3) break;
    ++at;
  }
  wrappedRows_ += static_cast<int>(lines.size()) - 1;
}

void TextScreen::ClearTextArea() {
  content_ = {};
  PaintTextAreaBackground();
}

void TextScreen::PaintTextAreaBackground() {
  // The shift is counted afresh as messages are drawn again; a leftover count would push them
  // further down at every repaint.
  wrappedRows_ = 0;
  SelectTextArea();
  device_.ClearViewport();
  FillRect(0, 0, metrics_.clientWidth, metrics_.textAreaHeight);
}

void TextScreen::RepaintTextArea() {
  PaintTextAreaBackground();
  if (content_.painter) {
    // The painter may be a prompt's, which clears nothing it did not draw.
    const std::function<void()> painter = content_.painter;
    // Called through the copy, so a painter that replaces or clears the stored one does not
    // destroy the function it is running in.
    painter();
    // The painter may have left another viewport selected.
    SelectTextArea();
  }
  // Uses DrawMessage, as ShowMessage would add to the list being walked and clear the area for row
  // 0. The order matters, since each long message moves those after it.
  for (const auto& [row, text] : content_.messages) DrawMessage(row, text);
  SelectDrawingInterior();
}

void TextScreen::FillRect(int x1, int y1, int x2, int y2) {
  const std::array<display::DevicePoint, 4> corners = {{{ToDevice(x1), ToDevice(y1)},
                                                        {ToDevice(x2), ToDevice(y1)},
                                                        {ToDevice(x2), ToDevice(y2)},
                                                        {ToDevice(x1), ToDevice(y2)}}};
  // The text colour is left set at the end, so text can follow a fill directly.
  device_.SetColour(scheme_.background);
  device_.SolidPolygon(corners);
  device_.SetColour(scheme_.text);
}

// From here on y = 0 is the top of the text area, which is what RowBaseline counts from.
void TextScreen::SelectTextArea() {
  device_.SetViewport(0, metrics_.textAreaTop, metrics_.clientWidth, metrics_.clientHeight);
}

void TextScreen::SelectDrawingViewport() {
  device_.SetViewport(window_.left, window_.top, ToDevice(window_.left + window_.width),
                      ToDevice(window_.top + window_.height));
}

void TextScreen::SelectDrawingInterior() {
  // The border runs along x = 1 and x = width - 1, y = 1 and y = height - 2 of the window.
  device_.SetViewport(ToDevice(window_.left + 2), ToDevice(window_.top + 2),
                      ToDevice(window_.left + window_.width - 1),
                      ToDevice(window_.top + window_.height - 2));
}

void TextScreen::SetMenuItem(int index, std::string_view text) { items_.Set(index, text); }

void TextScreen::SetMenuItemValue(int index, std::string_view text, double value, int width,
                                  int decimals) {
  // On a wide screen the column holds more than an item may: align within the 50 characters,
  // or the cut would take the number away.
  const int length = std::min<int>(metrics_.columnWidth / metrics_.charWidth - 3,
                                   static_cast<int>(MenuItems::kMaxLength));
  // In an 800 by 600 client the length is 244 / 7 - 3 = 31; at 1920 by 1080 it would be 57 and is
  // held at 50.
  items_.SetWithValue(index, text, value, width, decimals, length);
}

}  // namespace ui
