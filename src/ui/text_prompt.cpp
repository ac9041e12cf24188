/*
 * Edits one line of text on row 0, with a cursor mark below it and the keyboard mode under that.
 * EditText is the loop behind both public prompts, which differ only in whether Esc cancels. Each
 * edit erases the entry by drawing it in the background colour, changes the string or the cursor,
 * and draws it again. The caller's string is changed directly while typing goes on, and the
 * keyboard mode is kept in the screen, so it outlasts the prompt.
 */
#include <string>

#include "base/code_page.h"
#include "ui/key_codes.h"
#include "ui/keyboard_maps.h"
#include "ui/prompts.h"

namespace ui {
namespace {

// The shifted digit keys as the indicator lists them; in Cyrillic mode each stands for what
// it types there.
constexpr std::string_view kShiftedDigits = "      ! @ # $ % ^ & * ( )";

std::string CyrillicShiftedDigits() {
  std::string shown(kShiftedDigits);
  for (char& c : shown) c = static_cast<char>(LatinToCyrillic(static_cast<uint8_t>(c)));
  return shown;
}

}  // namespace

// What is drawn depends on the current mode, so erasing works only while the mode is still the one
// it was drawn in.
void Prompts::KeyboardIndicator(int colour) {
  const ScreenMetrics& m = screen_.Metrics();
  const int y = 3 * m.rowStep + 1;
  const bool cyrillic = screen_.Keyboard() == KeyboardMode::kCyrillic;
  device_.SetColour(colour);
  screen_.DrawText(cyrillic ? "Рус.  Ctrl-A - Lat"_cp : "Lat.  Ctrl-A - Рус"_cp, 5, y,
                   m.charHeight, m.charWidth);
  screen_.DrawText(cyrillic ? CyrillicShiftedDigits() : std::string(kShiftedDigits), 325, y,
                   m.charHeight, m.charWidth);
  screen_.DrawText("Shift 1 2 3 4 5 6 7 8 9 0", 325, y + m.rowStep, m.charHeight,
                   m.charWidth);
}

void Prompts::PromptText(std::string_view title, std::string& text) { EditText(title, text, false); }

bool Prompts::PromptTextOrCancel(std::string_view title, std::string& text) { return EditText(title, text, true); }

bool Prompts::EditText(std::string_view title, std::string& text, bool cancellable) {
  // Copied before the cut to 255 characters, so a cancel gives back even a longer text whole.
  const std::string before = text;
  const ScreenMetrics& m = screen_.Metrics();
  const ColourScheme& colours = screen_.Scheme();
  // With the markers shown, each character fills one column and the cursor stays under the right
  // one; hidden ones would shift the text.
  screen_.SetMarkers(MarkerMode::kShown);
  const int savedColour = device_.CurrentColour();
  screen_.ClearTextArea();
  if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);

  const int titleLength = static_cast<int>(title.size());
  std::size_t cursor = text.size();  // 0-based: the cursor stands under text[cursor]
  // Character i stands at column titleLength + 6 + i. With a 4-character title, charWidth 7 and
  // the cursor at 3, the mark is at x = 91.
  const auto drawEntry = [&](int colour) {
    DrawRow0(text, (titleLength + 6) * m.charWidth, colour);
    device_.SetColour(colour);
    screen_.DrawText("-", (titleLength + 6 + static_cast<int>(cursor)) * m.charWidth,
                     2 * m.rowStep + 1, m.charHeight, m.charWidth);
  };
  const auto drawPrompt = [&] {
    DrawRow0(std::string(title) + "    :", 5, colours.text);
    KeyboardIndicator(colours.text);
    drawEntry(colours.text);
  };
  // Set after ClearTextArea, which would drop it. It refers to locals and to `text`, so it must be
  // removed before the return.
  screen_.SetTextAreaPainter(drawPrompt);
  drawPrompt();

  bool entered = true;
  for (;;) {
    const uint8_t k = device_.ReadRawKey();
    screen_.SelectTextArea();  // a paint while waiting may have moved the viewport
    if (k == key::kEnter) break;
    if (cancellable && k == key::kEscape) {
      text = before;
      entered = false;
      break;
    }
    if (k == key::kCtrlA) {
      // The old mode line is erased before the switch, as the new mode would draw other
      // characters.
      KeyboardIndicator(colours.background);
      screen_.SetKeyboard(screen_.Keyboard() == KeyboardMode::kLatin ? KeyboardMode::kCyrillic
                                                                     : KeyboardMode::kLatin);
      KeyboardIndicator(colours.text);
      continue;
    }
    // Must come before any change to the text or cursor, since the erasing strokes have to match
    // the drawn ones.
    drawEntry(colours.background);
    if (k == key::kExtended) {
      // The code is taken even when it is not one of the three handled, so that it is not typed as
      // a character.
      const uint8_t code = device_.ReadRawKey();
      if (code == key::kLeft && cursor > 0) --cursor;
      else if (code == key::kRight && cursor < text.size()) ++cursor;
      else if (code == key::kDelete && cursor < text.size()) text.erase(cursor, 1);
    } else if (k == key::kBackspace) {
      // Removes the character left of the cursor, while Delete removes the one above the mark and
      // leaves the cursor in place.
      if (cursor > 0) text.erase(--cursor, 1);
    } else if (text.size() < kMaxTextLength) {
      const uint8_t typed = screen_.Keyboard() == KeyboardMode::kCyrillic ? LatinToCyrillic(k) : k;
      text.insert(cursor++, 1, static_cast<char>(typed));
    }
    drawEntry(colours.text);
  }

  screen_.SetTextAreaPainter({});
  DrawRow0(text, (titleLength + 9 + static_cast<int>(cursor)) * m.charWidth, colours.text);
  device_.Delay(100);
  device_.SetColour(savedColour);
  screen_.SetMarkers(MarkerMode::kHidden);
  screen_.SelectDrawingInterior();
  return entered;
}

}  // namespace ui
