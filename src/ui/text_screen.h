#pragma once
// The text area under the drawing: stroke-font text, the four message rows, the numbered menu
// with its on-screen buttons, and the command-key reader through which every menu loop passes
// so that the view can be changed inside any menu.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/message_host.h"
#include "display/device/graphics_device.h"
#include "ui/button_table.h"
#include "ui/colour_scheme.h"
#include "ui/menu_items.h"
#include "ui/screen_metrics.h"
#include "ui/stroke_font/stroke_font.h"

namespace ui {

enum class KeyboardMode { kLatin, kCyrillic };

// A drawing window in client pixels.
struct DrawingWindow {
  int16_t left = 0;
  int16_t top = 0;
  int16_t width = 0;
  int16_t height = 0;
};

// What the view code does for the text screen. Each starts as a routine that names itself on
// message row 0 and waits for a key, except select_layout, which starts as the single window
// over the whole drawing area.
// What the text area shows, kept so that a repaint of the window can draw it again: the menu or
// a prompt (drawn by its painter, which assumes a cleared text area), and the messages shown
// over it, each with its row, in the order shown (a long one moves the later ones down).
struct TextAreaContent {
  std::function<void()> painter;
  std::vector<std::pair<int, std::string>> messages;
};

struct ViewHooks {
  std::function<void(uint8_t key)> viewCommand;  // a key of the view-command set
  std::function<void(uint8_t code)> cursorKey;   // the code after 0: zoom, pan or rotate,
                                                  // then store the view and redraw
  std::function<void()> gridStep;                // "X"
  std::function<void(int layout)> selectLayout;  // calls SetDrawingWindow
};

// The message rows of the screen are the message host of the layers below.
class TextScreen : public base::MessageHost {
 public:
  // Installs the Cyrillic-to-Latin map as the device's command-key map.
  TextScreen(display::GraphicsDevice& device, const StrokeFont& font);
  TextScreen(const TextScreen&) = delete;
  TextScreen& operator=(const TextScreen&) = delete;

  ViewHooks hooks;

  display::GraphicsDevice& Device() { return device_; }
  const ScreenMetrics& Metrics() const { return metrics_; }
  const ColourScheme& Scheme() const { return scheme_; }
  void SetScheme(const ColourScheme& scheme) { scheme_ = scheme; }
  void ToggleColourScheme() { scheme_ = Toggled(scheme_); }

  MarkerMode Markers() const { return markers_; }
  void SetMarkers(MarkerMode mode) { markers_ = mode; }
  KeyboardMode Keyboard() const { return keyboard_; }
  void SetKeyboard(KeyboardMode mode) { keyboard_ = mode; }

  // The colour and level new drawing objects get, shown by the status box.
  int16_t DrawingColour() const { return drawingColour_; }
  void SetDrawingColour(int16_t colour) { drawingColour_ = colour; }
  int16_t Level() const { return level_; }
  void SetLevel(int16_t level) { level_ = level; }

  const DrawingWindow& Window() const { return window_; }
  void SetDrawingWindow(const DrawingWindow& window) { window_ = window; }

  // --- Text, in the current viewport and colour ---

  // (x0, y0)-(x1, y1) is the baseline of the whole text, (x0, y0)-(x2, y2) the up vector of
  // one character; font 0 or 1.
  void DrawTextAlong(std::string_view text, int x0, int y0, int x1, int y1, int x2, int y2,
                     int font);
  // Horizontal text in font 0 with the first baseline-left corner at (x, y).
  void DrawText(std::string_view text, int x, int y, int height, int width);

  // Row 0 clears the text area first; rows 1..3 write over what is there. Rows outside 0..3
  // are taken as the nearest one. A text longer than its row goes on over the rows below (see
  // MessageLines), and the rows of the next messages move down as far.
  void ShowMessage(int row, text::Cp866View text) override;
  // One key from the device, unmapped codes included.
  void WaitForKey() override { device_.ReadKey(); }
  // Alert for a screen where a cursor or page key is read whole, its code taken along, so that
  // the code does not reach the next read as a key of its own.
  void AlertWholeKey(text::Cp866View text, int row = 0);
  // Shows a (Y/N) question on a row and reads its answer: true for Y.
  bool AskYes(text::Cp866View question, int row = 0);
  // Also forgets what the text area showed.
  void ClearTextArea();
  // Background colour, then back to the text colour; text-area coordinates.
  void FillRect(int x1, int y1, int x2, int y2);

  void SelectTextArea();
  void SelectDrawingViewport();
  // The drawing window inside its one-pixel border.
  void SelectDrawingInterior();

  // --- What the text area shows ---

  // The painter draws the text area's content (a prompt with what has been typed) on a
  // cleared text area; it stays until the text area is cleared or the painter replaced.
  void SetTextAreaPainter(std::function<void()> painter) { content_.painter = std::move(painter); }
  const TextAreaContent& Content() const { return content_; }
  // Takes back content kept from before (what a question drew over), to be drawn again by the
  // next RepaintTextArea.
  void KeepContent(TextAreaContent content) { content_ = std::move(content); }
  // The cleared text area, the painter and the message rows, as they were last shown.
  void RepaintTextArea();

  // --- The numbered menu ---

  // 0 is the title, 1..9 the items.
  void SetMenuItem(int index, std::string_view text);
  // The value right-aligned to the menu column (see MenuItems::SetWithValue).
  void SetMenuItemValue(int index, std::string_view text, double value, int width,
                        int decimals);
  const std::string& MenuItem(int index) const { return items_.Get(index); }

  void LayOutButtons() { ui::LayOutButtons(metrics_, buttons_); }
  const ButtonTable& Buttons() const { return buttons_; }
  // The title, the first `count` items, the buttons and the pad.
  void DrawMenu(int count);
  // Shows the menu of `count` items and returns the chosen key: an item digit 1..count or any
  // key that is no digit; the view commands are carried out meanwhile.
  uint8_t RunMenu(int count);

  // One key with the view commands carried out: "0" after a view command (Ctrl-Z stays 26),
  // 0 after a cursor or page key, otherwise the key, a click on a button giving its key.
  uint8_t ReadCommandKey();
  // ReadCommandKey when a key is already waiting; nothing otherwise.
  std::optional<uint8_t> PollCommandKey();
  // One key from the device; after the extended prefix 0 the code that follows is taken too.
  uint8_t ReadWholeKey();

  // --- Lifecycle ---

  // Start-up: the device, the metrics, the empty screen, colour 15, level 0, Latin keys, dark
  // scheme.
  void InitTextScreen();
  // Lays the screen out anew for the current client size and the given window layout.
  void ResetScreen(int layout);
  // The current drawing colour and level in the top-left corner of the current viewport.
  void StatusBox();

 private:
  void PaintTextAreaBackground();
  // A message from its row on, wrapped onto the rows below.
  void DrawMessage(int row, std::string_view text);
  void PaintMenu(int count);
  void DrawButton(const Button& button);
  void DrawArrowheads();
  void DrawBorder(int x1, int y1, int x2, int y2);
  void PaintBlock(int x, int y, int width, int height, int colour);

  display::GraphicsDevice& device_;
  const StrokeFont& font_;
  ScreenMetrics metrics_;
  ColourScheme scheme_ = ColourScheme::Dark();
  MarkerMode markers_ = MarkerMode::kHidden;
  KeyboardMode keyboard_ = KeyboardMode::kLatin;
  int16_t drawingColour_ = 15;
  int16_t level_ = 0;
  int wrappedRows_ = 0;  // rows the messages since the last row 0 ran on below their own
  DrawingWindow window_;
  MenuItems items_;
  ButtonTable buttons_;
  TextAreaContent content_;
};

}  // namespace ui
