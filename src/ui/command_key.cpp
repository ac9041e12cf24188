/*
 * Reads a key or click and carries out what is common to the menus through the hooks, passing the
 * rest back. A result of 0 means a cursor key was dealt with, and RunMenu reads again; '0' means a
 * command was run, and RunMenu redraws.
 */
#include <algorithm>
#include <array>

#include "ui/key_codes.h"
#include "ui/text_screen.h"

namespace ui {
namespace {

// The keys the view code carries out in every menu.
constexpr std::array<uint8_t, 28> kViewCommands = {2,  4,  9,  14, 17, 18, 22, 26, 33, 36,
                                                   44, 46, 59, 60, 62, 64, 66, 69, 71, 82,
                                                   86, 90, 98, 101, 103, 114, 118, 122};
constexpr uint8_t kCtrlZ = 26;
constexpr uint8_t kToggleScheme = ';';

bool IsViewCommand(uint8_t key) {
  return std::find(kViewCommands.begin(), kViewCommands.end(), key) != kViewCommands.end();
}

}  // namespace

uint8_t TextScreen::ReadCommandKey() {
  device_.ShowPointer();
  uint8_t key = device_.ReadKey();
  uint8_t extended = 0;
  // A left click arrives as a space; code 5 is tested the same way.
  if (key == ' ' || key == 5) {
    display::MouseState mouse;
    device_.LastMouseEvent(mouse);
    // A click on no button leaves the key as it was.
    if (const Button* hit = buttons_.HitTest(mouse.x, mouse.y)) {
      key = hit->key;
      extended = hit->extended;
    }
  }
  device_.HidePointer();

  if (key == 0) {
    // A pad arrow brings its code from the table, such as 75; a real cursor key has its second
    // code still waiting in the device.
    hooks.cursorKey(extended != 0 ? extended : device_.ReadRawKey());
    return 0;
  }
  if (key == kToggleScheme) {
    ToggleColourScheme();
    return '0';
  }
  if (IsViewCommand(key)) {
    hooks.viewCommand(key);
    // Ctrl-Z is both carried out and reported to the caller.
    return key == kCtrlZ ? kCtrlZ : static_cast<uint8_t>('0');
  }
  if (key == 'X' || key == 'x') {
    hooks.gridStep();
    return '0';
  }
  return key;
}

uint8_t TextScreen::ReadWholeKey() {
  const uint8_t key = device_.ReadKey();
  // Takes the second code off the input, so that it is not read as the next key.
  if (key == key::kExtended) device_.ReadRawKey();
  return key;
}

std::optional<uint8_t> TextScreen::PollCommandKey() {
  if (!device_.KeyWaiting()) return std::nullopt;
  return ReadCommandKey();
}

}  // namespace ui
